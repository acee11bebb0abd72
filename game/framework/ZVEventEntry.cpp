/*
 * Fills in one event registration and later drops its handler, leaving tag and target set.
 */
#include "game/framework/ZVEventEntry.h"

namespace Zelvo {

void ZVEventEntry::Init(std::string Tag, const void* Target, ZVEventHandler Handler) {
    tag = std::move(Tag);
    target = Target;
    func = std::move(Handler);
}

void ZVEventEntry::Destory() {
    isDirty = false;
    func = {};
}

}  // namespace Zelvo
