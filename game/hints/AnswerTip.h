// AnswerTip: one answer picture of the hint table ("Jsons/AnswerTip", persisted as "/AnswerTip.json"):
// the sprite TipImg of the atlas "Atlas/" + AtlasPath, captioned by the language table's text under
// the bare Id. A day may have several; the hint mall pages through them.
#pragma once

#include <string>

namespace engine {
template <typename T>
class TypeBuilder;
}

struct AnswerTip {
    int Id = 0;
    int Level = 0;
    std::string TipImg;
    std::string AtlasPath;
    bool UnLock = false;

    // "Id: 1, Level: 1, TipImg: d1_answer_1,AtlasPath: HintAtlas, UnLock:False" for diagnostics.
    std::string ToString() const;

    // JSON keys are the field names in this order.
    static void Reflect(engine::TypeBuilder<AnswerTip>& type);
};
