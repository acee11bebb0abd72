// The desktop ad network; see DesktopAds.h.
#include "plugins/DesktopAds.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/reflect/JsonValue.h"

namespace plugins {

using engine::NativeArgs;
using engine::NativeType;
using engine::NativeValue;

// Only the start of the identifier counts, and case matters: "rect-zh" is a Rect, while an
// identifier with none of the three prefixes becomes a Banner.
AdKind DesktopAds::KindOf(const std::string& adsID) {
    if (adsID.starts_with("rect")) return AdKind::Rect;
    if (adsID.starts_with("interstitial")) return AdKind::Interstitial;
    if (adsID.starts_with("rewardedvideo")) return AdKind::Rewarded;
    return AdKind::Banner;
}

namespace {

// A number of the configuration, when it is one and positive.
void ReadPositive(const engine::JsonValue& config, const char* key, double* out) {
    // A missing, non-numeric, zero or negative value leaves *out as it was, so the caller's
    // default stands.
    const engine::JsonValue* value = config.Find(key);
    if (value && value->isNumber() && value->asNumber() > 0) *out = value->asNumber();
}

// Takes both numbers or neither: [730, 116] is used, while [730, 0] or a list of three leaves the
// whole default size in place.
void ReadSize(const engine::JsonValue& config, const char* key, engine::Vec2* out) {
    const engine::JsonValue* value = config.Find(key);
    if (!value || !value->isArray() || value->asArray().size() != 2) return;
    const auto& pair = value->asArray();
    if (!pair[0].isNumber() || !pair[1].isNumber() || pair[0].asNumber() <= 0 || pair[1].asNumber() <= 0)
        return;
    *out = {static_cast<float>(pair[0].asNumber()), static_cast<float>(pair[1].asNumber())};
}

}  // namespace

void DesktopAds::Start(const std::string& config, float scaleFactor,
                       std::shared_ptr<engine::NativeProxy> listener, AdFill fill) {
    listener_ = std::move(listener);
    fill_ = fill;
    // The finite test is needed beside the sign test, because infinity is greater than 0 and would
    // make every strip size infinite.
    scaleFactor_ = std::isfinite(scaleFactor) && scaleFactor > 0 ? scaleFactor : 1.0f;
    engine::JsonValue parsed;
    std::string error;
    // The plugin reads its own configuration; a value it cannot use keeps its default.
    if (engine::JsonValue::Parse(config, &parsed, &error) && parsed.isObject()) {
        ReadSize(parsed, "bannerSize", &bannerSize_);
        ReadSize(parsed, "rectSize", &rectSize_);
        ReadPositive(parsed, "interstitialSeconds", &interstitialSeconds_);
        ReadPositive(parsed, "rewardedSeconds", &rewardedSeconds_);
    }
    engine::Debug::Log(engine::Str("desktop ads: started, fill \"", AdFillName(fill_), "\""));
}

// The methods registered here keep a plain pointer to this service, so it has to outlive the
// object and every call made through it.
std::shared_ptr<engine::NativeObject> DesktopAds::MakeObject() {
    constexpr NativeType S = NativeType::String;
    constexpr NativeType I = NativeType::Int;
    auto object = std::make_shared<engine::NativeObject>("com.zelvo.zvpluginsdk.ZVADSWrapper");
    // Wraps a member function that takes only an ad identifier. The inner lambda copies `this` and
    // the member pointer and not the reference to `object`, so it stays valid after MakeObject
    // returns.
    auto simple = [this, &object](const char* name, void (DesktopAds::*call)(const std::string&)) {
        object->Method(name, {S}, [this, call](const NativeArgs& args) {
            (this->*call)(args[0].asString());
            return NativeValue();
        });
    };
    simple("Create", &DesktopAds::Create);
    simple("LoadAds", &DesktopAds::LoadAds);
    simple("ShowAds", &DesktopAds::ShowAds);
    simple("HideAds", &DesktopAds::HideAds);
    simple("Destory", &DesktopAds::Destory);
    object->Method("AdsIsReady", {S},
                   [this](const NativeArgs& args) { return NativeValue(AdsIsReady(args[0].asString())); });
    object->Method("IsPermission", {S},
                   [this](const NativeArgs& args) { return NativeValue(IsPermission(args[0].asString())); });
    object->Method("ForceUpdatePosition", {S, I, I}, [this](const NativeArgs& args) {
        ForceUpdatePosition(args[0].asString(), args[1].asInt(), args[2].asInt());
        return NativeValue();
    });
    // Ads of a size of the game's choosing are not offered on the desktop.
    object->Method("CreateCustom", {S, I, I, I, I}, [this](const NativeArgs& args) {
        // Only the identifier is used; the four numbers are dropped and the size follows from the
        // kind, as with Create.
        Create(args[0].asString());
        return NativeValue();
    });
    return object;
}

// This is the time of the last Frame, 0 before the first, so delays count from that frame and not
// from the moment of the call.
double DesktopAds::Now() const {
    return now_;
}

void DesktopAds::Answer(double delay, std::string method, NativeArgs args) {
    // The queued call holds its own reference, which keeps the listener alive until the answer is
    // made even if Start replaces it meanwhile. Without a listener the answer is dropped.
    std::shared_ptr<engine::NativeProxy> listener = listener_;
    if (!listener) return;
    thread_.Post(Now() + delay, [listener, method = std::move(method), args = std::move(args)] {
        listener->Invoke(method, args);
    });
}

void DesktopAds::Create(const std::string& id) {
    std::lock_guard lock(mutex_);
    // Creating an identifier that exists keeps its state: the entry is reused and its kind comes
    // out the same.
    Ad& ad = ads_[id];
    ad.kind = KindOf(id);
}

void DesktopAds::LoadAds(const std::string& id) {
    bool fails = false;
    {
        std::lock_guard lock(mutex_);
        auto found = ads_.find(id);
        // One load at a time: an unknown ad, or one that is loading, loaded or on screen, ignores
        // the request and no callback follows.
        if (found == ads_.end() || found->second.loading || found->second.loaded || found->second.showing)
            return;
        Ad& ad = found->second;
        ad.loading = true;
        ++ad.loads;
        // With FailFirst, load number 1 of an ad fails and number 2 onwards succeeds. The count
        // lives in the entry, so destroying and creating the ad starts it again.
        fails = fill_ == AdFill::NoFill || (fill_ == AdFill::FailFirst && ad.loads == 1);
    }
    const double delay = fill_ == AdFill::Slow ? kSlowLoadSeconds : kLoadSeconds;
    std::shared_ptr<engine::NativeProxy> listener = listener_;
    if (!listener) return;
    // The outcome is settled on the answering thread, just before the game hears of it.
    thread_.Post(Now() + delay, [this, listener, id, fails] {
        {
            std::lock_guard lock(mutex_);
            // The ad is looked up again because it may have been destroyed during the delay; then
            // neither callback is made.
            auto found = ads_.find(id);
            if (found == ads_.end()) return;
            found->second.loading = false;
            found->second.loaded = !fails;
        }
        // The lock is released before the listener is called. The mutex is not recursive, so a
        // listener that called LoadAds or AdsIsReady from its callback would otherwise block on
        // it.
        if (fails) {
            listener->Invoke("onAdFailedToLoad", {id, std::string("no fill")});
        } else {
            listener->Invoke("onAdLoaded", {id});
        }
    });
}

// Banner-like ads only have a wish recorded here, which Frame carries out. Full-screen ads are
// built at once, and only when loaded and not already showing.
void DesktopAds::ShowAds(const std::string& id) {
    AdKind kind;
    {
        std::lock_guard lock(mutex_);
        auto found = ads_.find(id);
        if (found == ads_.end()) return;
        Ad& ad = found->second;
        kind = ad.kind;
        if (kind == AdKind::Banner || kind == AdKind::Rect) {
            ad.wanted = true;  // drawn as soon as it has loaded
            return;
        }
        if (!ad.loaded || ad.showing) return;
        // Showing uses the load up, so each showing needs a LoadAds of its own.
        ad.loaded = false;
        ad.showing = true;
        // Shown at time 10 with the default lengths, a rewarded video ends at 15 and an
        // interstitial at 13.
        ad.endsAt = Now() + (kind == AdKind::Rewarded ? rewardedSeconds_ : interstitialSeconds_);
    }
    // Built after the lock is released. The skip button copies the identifier, since the reference
    // passed in may be gone by the time it is clicked.
    engine::GameObject* root = DesktopAdViews::MakeFullScreen(id, kind, [this, id] { Finish(id, false); });
    views_[id] = View{root};
    Answer(kAnswerSeconds, "onAdOpened", {id});
    if (kind == AdKind::Rewarded) Answer(kAnswerSeconds, "onAdStarted", {id});
}

void DesktopAds::HideAds(const std::string& id) {
    std::lock_guard lock(mutex_);
    auto found = ads_.find(id);
    // The load is kept, so a later ShowAds brings the strip back without loading again. The strip
    // itself goes in the next Frame; full-screen ads do not look at this flag.
    if (found != ads_.end()) found->second.wanted = false;
}

bool DesktopAds::AdsIsReady(const std::string& id) {
    std::lock_guard lock(mutex_);
    auto found = ads_.find(id);
    return found != ads_.end() && found->second.loaded && !found->second.showing;
}

bool DesktopAds::IsPermission(const std::string& id) {
    std::lock_guard lock(mutex_);
    // True for an identifier that was created and not destroyed; nothing else is consulted.
    return ads_.contains(id);
}

void DesktopAds::ForceUpdatePosition(const std::string& id, int x, int y) {
    std::lock_guard lock(mutex_);
    auto found = ads_.find(id);
    if (found == ads_.end()) return;
    // Only stored here; Frame moves the strip when it sees that the position differs from the one
    // last drawn.
    found->second.x = x;
    found->second.y = y;
}

void DesktopAds::Destory(const std::string& id) {
    std::lock_guard lock(mutex_);
    // The view is left alone, as only Frame and Finish remove views; the next Frame finds no ad
    // for it and takes it down.
    ads_.erase(id);
}

engine::Vec2 DesktopAds::StripSize(AdKind kind) const {
    const engine::Vec2 units = kind == AdKind::Rect ? rectSize_ : bannerSize_;
    // Rounded to whole pixels: 730 by 116 at a scale of 1.5 becomes 1095 by 174.
    return {std::round(units.x * scaleFactor_), std::round(units.y * scaleFactor_)};
}

// Ends a full-screen ad from either side: the skip button passes false, Frame passes true when the
// time is up. The overlay goes first, even if the ad has been destroyed meanwhile.
void DesktopAds::Finish(const std::string& id, bool completed) {
    auto view = views_.find(id);
    if (view != views_.end()) {
        if (engine::GameObject* root = view->second.root.get()) engine::Object::Destroy(root);
        views_.erase(view);
    }
    AdKind kind;
    {
        std::lock_guard lock(mutex_);
        auto found = ads_.find(id);
        // Clearing `showing` under the lock lets only one call answer, so a second click or a
        // timeout after a skip reports nothing more.
        if (found == ads_.end() || !found->second.showing) return;
        found->second.showing = false;
        kind = found->second.kind;
    }
    if (kind == AdKind::Rewarded) {
        // A skipped video still gets onAdRewarded, with "skip" and 0, but no onAdCompleted; a
        // finished one gets both, with "complete" and 1.
        if (completed) Answer(kAnswerSeconds, "onAdCompleted", {id});
        Answer(kAnswerSeconds, "onAdRewarded",
               {id, std::string(completed ? "complete" : "skip"), completed ? 1.0f : 0.0f});
    }
    Answer(kAnswerSeconds, "onAdClosed", {id});
}

void DesktopAds::Frame(double now) {
    now_ = now;
    thread_.SetNow(now);
    // The answering thread waits for the engine's clock, which stands still while no frames come.
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine) engine->WakeAt(thread_.NextDue());
    // A copy of what each ad needs, taken under the lock. The views are then built and removed
    // without it, which matters because Finish takes the same lock and would block if it were
    // still held.
    struct Wanted {
        std::string id;
        AdKind kind;
        bool strip;
        bool show;
        double endsAt;
        int x, y;
    };
    std::vector<Wanted> wanted;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, ad] : ads_) {
            const bool strip = ad.kind == AdKind::Banner || ad.kind == AdKind::Rect;
            // A strip shows once it is both asked for and loaded, in whichever order that
            // happened; a full-screen ad shows while its flag is set.
            wanted.push_back(
                {id, ad.kind, strip, strip ? ad.wanted && ad.loaded : ad.showing, ad.endsAt, ad.x, ad.y});
        }
    }
    // Views whose ad was destroyed go too.
    for (auto it = views_.begin(); it != views_.end();) {
        const bool known =
            std::any_of(wanted.begin(), wanted.end(), [&](const Wanted& w) { return w.id == it->first; });
        if (known) {
            ++it;
            continue;
        }
        if (engine::GameObject* root = it->second.root.get()) engine::Object::Destroy(root);
        it = views_.erase(it);
    }
    for (const Wanted& w : wanted) {
        auto view = views_.find(w.id);
        if (w.strip) {
            if (!w.show) {
                if (view != views_.end()) {
                    if (engine::GameObject* root = view->second.root.get()) engine::Object::Destroy(root);
                    views_.erase(view);
                }
                continue;
            }
            // The reference can be empty while the entry remains, when the object was destroyed
            // elsewhere; the strip is then built anew.
            if (view == views_.end() || !view->second.root) {
                view = views_
                           .insert_or_assign(w.id,
                                             View{DesktopAdViews::MakeStrip(w.id, w.kind, StripSize(w.kind))})
                           .first;
            }
            // A new View starts at (-1, -1), which differs from an ad's initial (0, 0), so a fresh
            // strip is placed in the frame that builds it even if no position was ever given.
            if (view->second.x != w.x || view->second.y != w.y) {
                DesktopAdViews::PlaceStrip(view->second.root.get(), w.x, w.y);
                view->second.x = w.x;
                view->second.y = w.y;
            }
        } else if (w.show && view != views_.end()) {
            const double left = w.endsAt - now;
            if (left <= 0) {
                // Finish may erase this view, which is harmless to the loop: it runs over the
                // copied list and looks each view up afresh.
                Finish(w.id, true);
            } else {
                // Rounded up, so the text reads 1 until the end. With endsAt 15 and now 10.8, 4.2
                // seconds are left and 5 is shown; the wake-up is set for 15 - 4 = 11, when the
                // text turns to 4.
                const double shown = std::ceil(left);
                DesktopAdViews::SetCountdown(view->second.root.get(), w.kind, static_cast<int>(shown));
                // The next frame that matters: the one that counts a second down.
                if (engine) engine->WakeAt(w.endsAt - (shown - 1));
            }
        }
    }
}

}  // namespace plugins
