// TextTip: one text hint of the hint table ("Jsons/TextTip", persisted as "/TextTip.json"). The hint's
// sentence is the language table's text under "t" + Id; Level is the day it belongs to. UnLock only
// ever goes from false to true (a rewarded video unlocks it) and is saved at once.
#pragma once

#include <string>

namespace engine {
template <typename T>
class TypeBuilder;
}

struct TextTip {
    int Id = 0;
    int Level = 0;
    bool UnLock = false;

    // "Id: 1, Level: 1, UnLock:False" for diagnostics.
    std::string ToString() const;

    // JSON keys are the field names in this order.
    static void Reflect(engine::TypeBuilder<TextTip>& type);
};
