// game::LocalizedText: gives the text on its object the Chinese or the English wording, by the
// same language test as the game's captioned pictures, once, when it starts. For short captions
// laid out in the scene (the day cards' labels) that have no picture of their own.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

namespace game {

class LocalizedText : public engine::Behaviour {
public:
    std::string zh;
    std::string en;

    static void Reflect(engine::TypeBuilder<LocalizedText>& type);

protected:
    void Start() override;
};

}  // namespace game
