/*
 * Files each registration twice: under its tag, where the entry is owned and dispatch finds it,
 * and under its owner, where plain pointers serve lookup and removal. AddEvent keeps the two in
 * step. Removal only marks an entry and queues it, and Update later takes queued entries out of
 * both maps once no dispatch is running. The shared instance lives in the slot that ZVRunLocal
 * provides.
 */
#include "game/framework/ZVEventManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "game/framework/ZVRunLocal.h"

namespace Zelvo {
namespace {

std::shared_ptr<ZVEventManager>& Shared() {
    return ZVRunLocal<ZVEventManager>::Slot();
}

// These two overloads let one removal template serve both the owner lists of plain pointers and
// the tag lists of owning pointers.
const ZVEventEntry* Raw(const ZVEventEntry* entry) {
    return entry;
}
const ZVEventEntry* Raw(const std::unique_ptr<ZVEventEntry>& entry) {
    return entry.get();
}

// Removal by moving the last element into the freed slot: cheap, but it changes the order of the
// rest, so after a purge dispatch no longer follows registration order. `len` is the list's own
// length; a list of one is taken to hold just the item.
template <typename List>
void _arrRemoveItem(List& list, const ZVEventEntry* item, std::size_t len) {
    if (len == 1) {
        list.erase(list.begin());
        return;
    }
    auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& element) { return Raw(element) == item; });
    if (found == list.end()) return;
    // In a tag list this assignment, or the pop when the item is last, destroys the entry, so item
    // must not be read afterwards.
    if (found != list.end() - 1) *found = std::move(list.back());
    list.pop_back();
}

}  // namespace

ZVEventManager* ZVEventManager::SP() {
    std::shared_ptr<ZVEventManager>& shared = Shared();
    if (!shared) shared = std::make_shared<ZVEventManager>();
    return shared.get();
}

ZVEventManager* ZVEventManager::FindSP() {
    return ZVRunLocal<ZVEventManager>::Find();
}

ZVEventManager& ZVEventManager::CreateSP() {
    Shared() = std::make_shared<ZVEventManager>();
    return *Shared();
}

void ZVEventManager::AddEvent(const std::string& tag, const ZVEventHandler& handler, const void* target) {
    // Creates the list for a new owner. An empty list has no match, so an entry is always added at
    // once and no owner is left with an empty list.
    EntryList& owned = m_targetMaps[target];
    ZVEventEntry* entry = _findTagToEntry(owned, tag);
    if (entry == nullptr) {
        owned.push_back(_addListenerMap(tag, handler, target));
    } else if (entry->isDirty) {
        // Revived with the handler it was first registered with.
        entry->isDirty = false;
        // Without this the next Update would purge the entry although it is live again.
        std::erase(m_removeList, entry);
    }
}

ZVEventEntry* ZVEventManager::_addListenerMap(const std::string& tag, const ZVEventHandler& handler,
                                              const void* target) {
    auto entry = std::make_unique<ZVEventEntry>();
    entry->Init(tag, target, handler);
    // The entry sits on the heap, so this pointer stays valid when the tag list grows and moves
    // its owning pointers.
    ZVEventEntry* raw = entry.get();
    m_tagMaps[tag].push_back(std::move(entry));
    return raw;
}

ZVEventEntry* ZVEventManager::_findTagToEntry(const EntryList& list, const std::string& tag) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i]->tag == tag) return list[i];
    }
    return nullptr;
}

void ZVEventManager::RemoveEvent(const std::string& tag, const void* target) {
    auto owned = m_targetMaps.find(target);
    if (owned == m_targetMaps.end()) return;
    ZVEventEntry* entry = _findTagToEntry(owned->second, tag);
    if (entry != nullptr && !entry->isDirty) markForRemoval(*entry);
}

void ZVEventManager::RemoveAllEvent(const void* target) {
    auto owned = m_targetMaps.find(target);
    if (owned == m_targetMaps.end()) return;
    const EntryList& list = owned->second;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (!list[i]->isDirty) markForRemoval(*list[i]);
    }
}

// The entry must not be marked already, which both callers check: queued twice, it would be freed
// by the first pass in Update and read again by the second.
void ZVEventManager::markForRemoval(ZVEventEntry& entry) {
    entry.isDirty = true;
    m_removeList.push_back(&entry);
    m_isRemoveDirty = true;
}

void ZVEventManager::ExecuteEvent(const std::string& tag, const ZVEventArgs& args) {
    auto registered = m_tagMaps.find(tag);
    if (registered == m_tagMaps.end()) return;
    // Map nodes stay put, so the list reference survives handlers that register new tags; elements
    // are re-read by index because a registration under this tag may move the list's storage.
    const auto& list = registered->second;
    // A count, not a flag, because a handler may raise another event: the inner dispatch ending
    // must not let Update purge lists the outer one is still walking.
    ++m_dispatchDepth;
    // Counting down from the size at the start leaves out entries appended meanwhile: with three
    // entries the loop visits 2, 1 and 0, and one added at index 3 waits for the next raise.
    for (std::size_t i = list.size(); i-- > 0;) {
        const ZVEventEntry& entry = *list[i];
        if (entry.isDirty) continue;
        // Caught per handler, so one that throws neither stops the rest nor skips the depth
        // decrement below.
        try {
            entry.Execute(args);
        } catch (const std::exception& error) {
            engine::Debug::LogError(
                engine::Str("ZVEventManager: a handler of \"", tag, "\" threw: ", error.what()));
        } catch (...) {
            engine::Debug::LogError(engine::Str("ZVEventManager: a handler of \"", tag, "\" threw"));
        }
    }
    --m_dispatchDepth;
}

void ZVEventManager::Update() {
    // Returning during a dispatch leaves the queue and the flag as they are, so a later call can
    // still do the purge.
    if (!m_isRemoveDirty || m_dispatchDepth > 0) return;
    for (std::size_t i = m_removeList.size(); i-- > 0;) {
        _runEntry = m_removeList[i];
        auto tagged = m_tagMaps.find(_runEntry->tag);
        auto owned = m_targetMaps.find(_runEntry->target);
        if (tagged == m_tagMaps.end() || owned == m_targetMaps.end()) continue;
        _runTagList = &tagged->second;
        _runTargetList = &owned->second;
        const std::size_t ownedCount = _runTargetList->size();
        // The owner's list goes first because it only points at the entry; the tag list owns it
        // and must come last.
        _arrRemoveItem(*_runTargetList, _runEntry, _runTargetList->size());
        // Dropping the emptied list makes HasTarget return false for this owner.
        if (ownedCount == 1) m_targetMaps.erase(owned);
        _runEntry->Destory();
        _arrRemoveItem(*_runTagList, _runEntry, _runTagList->size());  // frees the entry
    }
    m_removeList.clear();
    m_isRemoveDirty = false;
    _runTagList = nullptr;
    _runTargetList = nullptr;
    _runEntry = nullptr;
}

}  // namespace Zelvo
