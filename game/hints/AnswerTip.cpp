/*
 * Prints a record as one line of text and binds each field to its key for reflection; renaming a
 * key here would stop existing JSON from matching it.
 */
#include "game/hints/AnswerTip.h"

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"

std::string AnswerTip::ToString() const {
    return engine::Str("Id: ", Id, ", Level: ", Level, ", TipImg: ", TipImg, ",AtlasPath: ", AtlasPath,
                       ", UnLock:", UnLock ? "True" : "False");
}

void AnswerTip::Reflect(engine::TypeBuilder<AnswerTip>& type) {
    type.Field("Id", &AnswerTip::Id)
        .Field("Level", &AnswerTip::Level)
        .Field("TipImg", &AnswerTip::TipImg)
        .Field("AtlasPath", &AnswerTip::AtlasPath)
        .Field("UnLock", &AnswerTip::UnLock);
}
