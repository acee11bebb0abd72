#include "game/presentation/LocalizedText.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/ChineseLanguage.h"

namespace game {

void LocalizedText::Reflect(engine::TypeBuilder<LocalizedText>& type) {
    type.Base<engine::Behaviour>().Field("zh", &LocalizedText::zh).Field("en", &LocalizedText::en);
}

void LocalizedText::Start() {
    auto* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Debug::LogWarning(
            engine::Str("LocalizedText on \"", gameObject()->name(), "\": no Text to set"));
        return;
    }
    text->text = IsChineseSystemLanguage() ? zh : en;
}

}  // namespace game
