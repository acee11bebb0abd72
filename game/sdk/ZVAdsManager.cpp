// The ad manager's units, lookups and the hand-over of plugin callbacks to the main thread.
#include "game/sdk/ZVAdsManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/framework/ZVEventManager.h"
#include "game/framework/ZVRunLocal.h"
#include "game/sdk/ZVAdsUnit.h"
#include "game/sdk/ZVPluginSDKMgr.h"
#include "game/sdk/ZVPluginSDKUtils.h"

namespace Zelvo {

// m_Self is filled in after make_shared because no shared owner exists yet inside the constructor.
// A manager made any other way keeps it empty, and Deliver then drops its callbacks.
ZVAdsManager& ZVAdsManager::SP() {
    return ZVRunLocal<ZVAdsManager>::Get([] {
        auto made = std::make_shared<ZVAdsManager>();
        made->m_Self = made;
        return made;
    });
}

ZVAdsManager::ZVAdsManager() {
    m_ADSUnits.reserve(4);
    // The last argument marks this manager as the owner of the handler, which is what the
    // destructor's RemoveAllEvent(this) goes by.
    ZVEventManager::SP()->AddEvent(Remove_ADS, ZVEventHandler(this, &ZVAdsManager::onRemoveADS), this);
}

ZVAdsManager::~ZVAdsManager() {
    // The plugin's thread may still call back: from now on the slot sends its calls nowhere.
    if (m_ListenerSlot) m_ListenerSlot->Clear(this);
    if (ZVEventManager* events = ZVEventManager::FindSP()) events->RemoveAllEvent(this);
    // Timers refer to their unit by address, so they are removed while the units still exist; the
    // map destroys them after this body.
    for (auto& [id, unit] : m_ADSUnits) unit->RemoveSchedules();
}

void ZVAdsManager::Init(std::vector<std::unique_ptr<ZVAdsUnit>> units, const std::string& adsConfig,
                        float scaleFactor) {
    // Queue and listener first: the plugin may report the first loads as soon as it starts.
    if (engine::Engine* running = engine::Engine::TryCurrent()) m_Queue = &running->mainThread();
    // Kept so that the destructor can clear the same slot the proxy reads.
    m_ListenerSlot = ZVPluginSDK::ZVPluginSDKMgr::ADSListenerSlot();
    ZVPluginSDK::ZVPluginSDKMgr::set_ADSListener(this);
    ZVPluginSDK::ZVPluginSDKMgr::InitADS(adsConfig, scaleFactor);
    for (std::unique_ptr<ZVAdsUnit>& unit : units) {
        // With m_removeAds set, a list of banner, rect, interstitial and rewarded video leaves
        // only the last. Skipped units are destroyed with the list and never reach the plugin.
        if (!unit || (!unit->IsRewardedVideoAds() && m_removeAds)) continue;
        // Create must precede Load, since it fetches the service that Load uses. A load callback
        // arriving before the unit is in the map only joins the queue; the lookup happens when the
        // queue runs it.
        unit->Create();
        unit->Load();
        std::string id = unit->AdsID();
        // Identifiers should be distinct: a later unit with the same one replaces the earlier.
        m_ADSUnits[id] = std::move(unit);
    }
}

ZVAdsUnit* ZVAdsManager::Find(const std::string& adsID) const {
    auto found = m_ADSUnits.find(adsID);
    return found == m_ADSUnits.end() ? nullptr : found->second.get();
}

// Remembers the unit of the latest game call, or null if the identifier is unknown. Deliver uses
// Find instead, so plugin callbacks do not change that memory.
ZVAdsUnit* ZVAdsManager::Lookup(const std::string& adsID) {
    m_ZVAdsUnit = Find(adsID);
    return m_ZVAdsUnit;
}

ZVAdsCode ZVAdsManager::ShowAds(const std::string& adsID) {
    ZVAdsUnit* unit = Lookup(adsID);
    return unit ? unit->ShowAds() : ZVAdsCode::Null;
}

ZVAdsCode ZVAdsManager::ShowAds(const std::string& adsID, engine::Vec2 worldPos,
                                const engine::Camera* camera) {
    ZVAdsUnit* unit = Lookup(adsID);
    if (!unit) return ZVAdsCode::Null;
    const ZVPluginSDK::ZVPixelPosition at =
        ZVPluginSDK::ZVPluginSDKUtils::GetCustomBannerPosition(worldPos, camera);
    const ZVAdsCode code = unit->ShowAds();
    // The move is sent whatever ShowAds answered, and the caller gets the show's code, not the
    // outcome of the move.
    unit->ForceUpdatePosition(at.x, at.y);
    return code;
}

void ZVAdsManager::HideAds(const std::string& adsID) {
    if (ZVAdsUnit* unit = Lookup(adsID)) unit->HideAds();
}

void ZVAdsManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (ZVAdsUnit* unit = Lookup(adsID)) unit->ForceUpdatePosition(x, y);
}

bool ZVAdsManager::AdsIsReady(const std::string& adsID) {
    ZVAdsUnit* unit = Lookup(adsID);
    return unit && unit->AdsIsReady();
}

bool ZVAdsManager::AdsIsPermission(const std::string& adsID) {
    ZVAdsUnit* unit = Lookup(adsID);
    return unit && unit->IsPermission();
}

// Runs on the plugin's thread, so it touches only the queue pointer and m_Self and leaves the unit
// map alone. The task carries the identifier instead of a unit pointer: if "RemoveADS" erases the
// unit between posting and running, Find gives null and the callback is dropped.
template <typename Call>
void ZVAdsManager::Deliver(const std::string& adsID, Call call) {
    if (m_Queue == nullptr) return;
    m_Queue->Post([self = m_Self, adsID, call = std::move(call)] {
        // The locked pointer keeps the manager alive until the call on the unit returns.
        std::shared_ptr<ZVAdsManager> manager = self.lock();
        if (!manager) return;
        if (ZVAdsUnit* unit = manager->Find(adsID)) call(*unit);
    });
}

void ZVAdsManager::onAdLoaded(const std::string& adsID) {
    Deliver(adsID, [](ZVAdsUnit& unit) { unit.onAdLoaded(); });
}

// The error reason stops here; the unit learns only that the load failed.
void ZVAdsManager::onAdFailedToLoad(const std::string& adsID, const std::string&) {
    Deliver(adsID, [](ZVAdsUnit& unit) { unit.onAdFailedToLoad(); });
}

void ZVAdsManager::onAdStarted(const std::string& adsID) {
    Deliver(adsID, [](ZVAdsUnit& unit) { unit.onAdStarted(); });
}

void ZVAdsManager::onAdOpened(const std::string& adsID) {
    Deliver(adsID, [](ZVAdsUnit& unit) { unit.onAdOpened(); });
}

void ZVAdsManager::onAdClosed(const std::string& adsID) {
    Deliver(adsID, [](ZVAdsUnit& unit) { unit.onAdClosed(); });
}

void ZVAdsManager::onAdLeftApplication(const std::string& adsID) {
    Deliver(adsID, [](ZVAdsUnit& unit) { unit.onAdLeftApplication(); });
}

void ZVAdsManager::onAdRewarded(const std::string& adsID, const std::string& type, float) {
    // The type is captured by value because the reference may be gone by the time the queue runs
    // the task. The amount is not passed on.
    Deliver(adsID, [type](ZVAdsUnit& unit) { unit.onAdRewarded(type); });
}

void ZVAdsManager::onAdCompleted(const std::string& adsID) {
    Deliver(adsID, [](ZVAdsUnit& unit) { unit.onAdCompleted(); });
}

// The flag covers units that a later Init would add, the loop those already registered.
void ZVAdsManager::onRemoveADS(const std::string&, const ZVEventArgs&) {
    m_removeAds = true;
    // The identifiers first, then the erasing: the map is not changed while it is walked.
    std::vector<std::string> dropped;
    for (const auto& [id, unit] : m_ADSUnits) {
        if (!unit->IsRewardedVideoAds()) dropped.push_back(id);
    }
    for (const std::string& id : dropped) {
        auto found = m_ADSUnits.find(id);
        // The order matters: the plugin's ad is released and the timers removed while the unit
        // exists, then m_ZVAdsUnit is reset if it points here, and only then does erase free the
        // unit.
        found->second->Destory();
        found->second->RemoveSchedules();
        if (m_ZVAdsUnit == found->second.get()) m_ZVAdsUnit = nullptr;
        m_ADSUnits.erase(found);
    }
}

}  // namespace Zelvo
