// RandomChildPicker: shows a weighted pick of this object's children when it starts. `datas`
// names the candidates (one character each, the children's names), `weights` their weights;
// RandomController's weighted draw chooses Count of them with a generator seeded from the
// engine's, so a run with the same --seed shows the same ones. Children it chose are shown, the
// other candidates hidden; children that are no candidate are left alone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class RandomChildPicker : public engine::Behaviour {
public:
    int Count = 1;
    std::vector<std::string> datas;
    std::vector<int> weights;
    std::vector<std::string> Picked;  // what the last pick chose

    void Pick();

    static void Reflect(engine::TypeBuilder<RandomChildPicker>& type);

protected:
    void Start() override { Pick(); }
};
