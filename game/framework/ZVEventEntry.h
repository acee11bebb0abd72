// Zelvo::ZVEventEntry: one registration of the event manager (ZVEventManager): an owner's handler
// for one event tag. An entry marked for removal stays in place, skipped by dispatch, until a purge
// takes it out or its owner registers the same tag again and revives it.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "game/framework/ZVDelegate.h"

namespace Zelvo {

// Passed to every handler exactly as raised; checking count and types is the handler's business.
using ZVEventArgs = std::vector<std::any>;
using ZVEventHandler = ZVDelegate<void(const std::string&, const ZVEventArgs&)>;

class ZVEventEntry {
public:
    void Init(std::string Tag, const void* Target, ZVEventHandler Handler);
    void Execute(const ZVEventArgs& args) const { func(tag, args); }
    void Destory();

    std::string tag;
    const void* target = nullptr;
    ZVEventHandler func;
    bool isDirty = false;
};

}  // namespace Zelvo
