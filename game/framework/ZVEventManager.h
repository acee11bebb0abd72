// Zelvo::ZVEventManager: the publish/subscribe hub for named events, shared as `SP` (made on first
// access; the SDK facade makes sure of it at start-up, before the scheduler). An owner registers at most one
// handler per tag; raising a tag calls the live handlers of that tag, the latest registration first.
//
// Handlers may register and remove, themselves included, while a tag is being raised: removal only
// marks, and Update purges. Nothing in the frame loop calls Update, so in practice a removed entry
// stays marked until its owner registers the tag again. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/ZVEventEntry.h"

namespace Zelvo {

class ZVEventManager {
public:
    // The shared instance of the run, made on first access (never null), so an owner that
    // registers before the SDK facade starts keeps its registration.
    static ZVEventManager* SP();
    // The shared instance if it exists (never makes one).
    static ZVEventManager* FindSP();
    // Makes a fresh shared instance, dropping any earlier one (never during a dispatch); for tests.
    static ZVEventManager& CreateSP();

    ZVEventManager() = default;
    ZVEventManager(const ZVEventManager&) = delete;
    ZVEventManager& operator=(const ZVEventManager&) = delete;

    // A second handler for a tag the owner already holds is not stored: the first one stays.
    void AddEvent(const std::string& tag, const ZVEventHandler& handler, const void* target);
    void RemoveEvent(const std::string& tag, const void* target);
    void RemoveAllEvent(const void* target);
    void ExecuteEvent(const std::string& tag, const ZVEventArgs& args);
    // Purges marked entries. Asked for during a dispatch, the purge waits for the next call.
    void Update();

    // For diagnostics and tests.
    bool HasTarget(const void* target) const { return m_targetMaps.contains(target); }

private:
    using EntryList = std::vector<ZVEventEntry*>;

    ZVEventEntry* _addListenerMap(const std::string& tag, const ZVEventHandler& handler, const void* target);
    static ZVEventEntry* _findTagToEntry(const EntryList& list, const std::string& tag);
    void markForRemoval(ZVEventEntry& entry);

    std::unordered_map<const void*, EntryList> m_targetMaps;
    // Owns the entries: every entry is in exactly one tag list, and tag lists are never dropped.
    std::unordered_map<std::string, std::vector<std::unique_ptr<ZVEventEntry>>> m_tagMaps;
    EntryList m_removeList;
    bool m_isRemoveDirty = false;
    std::vector<std::unique_ptr<ZVEventEntry>>* _runTagList = nullptr;
    EntryList* _runTargetList = nullptr;
    ZVEventEntry* _runEntry = nullptr;
    int m_dispatchDepth = 0;
};

}  // namespace Zelvo
