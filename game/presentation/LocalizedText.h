// game::LocalizedText: gives the text on its object the language table's wording for `key`
// (LTLocalization), once, when it starts; "{0}" in the wording becomes `arg` (a day's number, say).
// For captions laid out in the scene that have no picture of their own: day cards, titles, lines of
// the tutorial. Without a key it falls back to the older pair of Chinese and English wordings.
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
    std::string key;
    std::string arg;
    std::string zh;
    std::string en;

    // The wording for `key` with "{0}" replaced by `arg`.
    static std::string Format(std::string_view key, std::string_view arg);

    static void Reflect(engine::TypeBuilder<LocalizedText>& type);

protected:
    void Start() override;
};

}  // namespace game
