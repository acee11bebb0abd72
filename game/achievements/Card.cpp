/*
 * Ties the record's fields to the key strings they are loaded and saved under, and formats a
 * record as one line for messages; a key changed here no longer matches the tables already stored.
 */
#include "game/achievements/Card.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"

void Card::Reflect(engine::TypeBuilder<Card>& type) {
    type.Field("ID", &Card::ID)
        .Field("Level", &Card::Level)
        .Field("Path", &Card::Path)
        .Field("Start", &Card::Start)
        .Field("BG_Color", &Card::BG_Color)
        .Field("AtlasPath", &Card::AtlasPath)
        .Field("UnLock", &Card::UnLock);
}

std::string Card::ToString() const {
    return engine::Str("ID: ", ID, ", Level: ", Level, ", Path: ", Path, ",Start: ", Start,
                       ",BG_Color: ", BG_Color, ",AtlasPath: ", AtlasPath,
                       ",UnLock:", UnLock ? "True" : "False");
}
