// Text registration (layout and drawing live in the renderer).
#include "engine/ui/Text.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Method("SetText", &Text::set_text);
}

}  // namespace engine
