/*
 * Fills the sibling Text once at Start, from the language table or the built-in pair. A later
 * language change does not reach a text already set.
 */
#include "game/presentation/LocalizedText.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/ChineseLanguage.h"
#include "game/presentation/LTLocalization.h"

namespace game {

void LocalizedText::Reflect(engine::TypeBuilder<LocalizedText>& type) {
    type.Base<engine::Behaviour>()
        .Field("key", &LocalizedText::key)
        .Field("arg", &LocalizedText::arg)
        .Field("zh", &LocalizedText::zh)
        .Field("en", &LocalizedText::en);
}

std::string LocalizedText::Format(std::string_view key, std::string_view arg) {
    std::string text = LTLocalization::GetText(key);
    // The search resumes after the inserted `arg`, so an `arg` that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + arg.size())) {
        text.replace(at, 3, arg);
    }
    return text;
}

void LocalizedText::Start() {
    auto* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Debug::LogWarning(
            engine::Str("LocalizedText on \"", gameObject()->name(), "\": no Text to set"));
        return;
    }
    text->text = !key.empty() ? Format(key, arg) : IsChineseSystemLanguage() ? zh : en;
}

}  // namespace game
