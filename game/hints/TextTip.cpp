/*
 * Formats a text hint for diagnostics and binds its three fields to the keys of the hint table.
 */
#include "game/hints/TextTip.h"

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"

std::string TextTip::ToString() const {
    return engine::Str("Id: ", Id, ", Level: ", Level, ", UnLock:", UnLock ? "True" : "False");
}

void TextTip::Reflect(engine::TypeBuilder<TextTip>& type) {
    type.Field("Id", &TextTip::Id).Field("Level", &TextTip::Level).Field("UnLock", &TextTip::UnLock);
}
