// The SDK facade's start-up, ad calls, rewarded videos and per-frame work; see ZvSdk.h.
#include "game/sdk/ZvSdk.h"

#include <algorithm>
#include <any>
#include <span>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameFacade.h"
#include "game/core/panels/AD_Panel.h"
#include "game/framework/SaveHelper.h"
#include "game/framework/ZVEncrypt.h"
#include "game/framework/ZVEventManager.h"
#include "game/framework/ZVSchedule.h"
#include "game/hints/TiShi_Mall_Panel.h"
#include "game/hints/TipMgr.h"
#include "game/levels/Level.h"
#include "game/presentation/ScreenMgr.h"
#include "game/sdk/AdsUtils.h"
#include "game/sdk/ChannelManager.h"
#include "game/sdk/EXADSManager.h"
#include "game/sdk/EXAnalysis.h"
#include "game/sdk/EXAnalysisAdpater.h"
#include "game/sdk/ZVAdsToEXAdsAdpater.h"
#include "game/sdk/ZVPluginSDKMgr.h"

namespace {

using ZVPluginSDK::ZVPluginSDKMgr;

// The deciphered text of a configuration asset, or nothing (with a warning that names the asset
// only) when it does not decipher with the key or is not JSON; nothing, silently, when it is missing.
std::optional<std::string> ReadConfig(const char* asset) {
    std::filesystem::path file;
    // A build without the asset simply has no such service.
    if (!engine::Resources::FindFile(asset, {".bytes", ""}, &file)) return std::nullopt;
    std::shared_ptr<engine::TextAsset> text = engine::Resources::LoadText(asset);
    if (!text) return std::nullopt;
    const std::string& bytes = text->bytes();
    std::optional<std::string> plain = Zelvo::ZVEncrypt::DecryptToString(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), ZvSdk::m_Key);
    // The asset is kept enciphered in memory too: once handed over, the plain text is dropped.
    engine::Resources::Unload(asset);
    if (!plain) {
        engine::Debug::LogWarning(
            engine::Str("ZvSdk: the configuration \"", asset,
                        "\" does not decipher with the build's key; its service is skipped"));
        return std::nullopt;
    }
    // Parsed only as a check: the result is dropped and the caller gets the original text, since
    // the services take their configuration as a string.
    engine::JsonValue parsed;
    std::string error;
    if (!engine::JsonValue::Parse(*plain, &parsed, &error)) {
        engine::Debug::LogWarning(
            engine::Str("ZvSdk: the configuration \"", asset, "\" is not JSON; its service is skipped"));
        return std::nullopt;
    }
    return plain;
}

}  // namespace

const std::string_view ZvSdk::key = Zelvo::SaveHelper::mKey;
// Empty until Init copies the key into it; ReadConfig deciphers with it, so no configuration can
// be read before that.
std::vector<std::uint8_t> ZvSdk::m_Key;

// The registered names are plain strings, so renaming a member in C++ leaves its registered name
// unchanged until the string is edited too.
void ZvSdk::Reflect(engine::TypeBuilder<ZvSdk>& type) {
    type.Base<engine::Behaviour>()
        .Field("IsInitAd", &ZvSdk::IsInitAd)
        .Field("OpenTestMode_RewardeAd", &ZvSdk::OpenTestMode_RewardeAd)
        .Method("ShowBannerAd", &ZvSdk::ShowBannerAd)
        .Method("HideBannerAd", &ZvSdk::HideBannerAd)
        .Method("ShowCubeAd", &ZvSdk::ShowCubeAd)
        .Method("HideCubeAd", &ZvSdk::HideCubeAd)
        .Method("LoadCubeAd", &ZvSdk::LoadCubeAd)
        .Method("ShowIntertertalAd", &ZvSdk::ShowIntertertalAd)
        .Method("OnWatchAd_ByGetTextTipBtn", &ZvSdk::OnWatchAd_ByGetTextTipBtn)
        .Method("OnWatchAd_ByGetAnswerTipBtn", &ZvSdk::OnWatchAd_ByGetAnswerTipBtn)
        .Method("OnWatchAd_ByOpenTishiPanelAndTextTip", &ZvSdk::OnWatchAd_ByOpenTishiPanelAndTextTip);
}

// The match is exact and case-sensitive: "oppo" and "meizu" share one table, while "OPPO", an
// unknown channel or an empty name falls through to the default table.
const char* ZvSdk::ChannelConfigPath(std::string_view channelName) {
    struct Entry {
        std::string_view channel;
        const char* path;
    };
    static constexpr Entry kTables[] = {
        {"appstore", "Configs/ChannelAppStoreCfg"}, {"googleplay", "Configs/ChannelGooglePlayCfg"},
        {"taptap", "Configs/ChannelTapTapCfg"},     {"oppo", "Configs/ChannelOppoCfg"},
        {"meizu", "Configs/ChannelOppoCfg"},        {"vivo", "Configs/ChannelVivoCfg"},
        {"m4399", "Configs/ChannelM4399Cfg"},       {"review", "Configs/ChannelReviewNoAdsCfg"},
    };
    for (const Entry& entry : kTables) {
        if (entry.channel == channelName) return entry.path;
    }
    return "Configs/ChannelDefualtCfg";
}

void ZvSdk::Awake() {
    MonoSingleton<ZvSdk>::Awake();
    OnSingletonInit();
}

// The channel comes second because its name is asked of the plugin, over the connection that Init
// makes. Asked earlier, the name would be empty and the default table would be chosen.
void ZvSdk::OnSingletonInit() {
    Init();
    _initChannel();
}

void ZvSdk::Init() {
    // Made on first access; components that registered before this keep their registrations.
    Zelvo::ZVEventManager::SP();
    Zelvo::ZVSchedule::SP();
    // Must precede the _init calls below and delayInitADS, which decipher their configurations
    // with this key.
    m_Key.assign(key.begin(), key.end());
    // A new run starts from the plain identifiers (the ad adapter may suffix them once).
    if (EXADSManager::Adapter() == nullptr) EXADSManager::ResetForRun();
    // Connects before any service starts: InitOtherSDK and InitAnalysis check the connection and
    // would get no object without it.
    ZVPluginSDKMgr::Init();
    _initOtherSDKCfg();
    _initAnalytics();
    StartRoutine(delayInitADS());
}

void ZvSdk::_initOtherSDKCfg() {
    if (std::optional<std::string> text = ReadConfig("ZVOtherSDKCfg")) ZVPluginSDKMgr::InitOtherSDK(*text);
}

void ZvSdk::_initAnalytics() {
    std::optional<std::string> text = ReadConfig("ZVAnalyticsCfg");
    if (!text) return;
    ZVPluginSDKMgr::InitAnalysis(*text);
    // Reached whenever the configuration was readable, even if the plugin gave no analytics object
    // back, so the adapter cannot take ZVAnalysisPlugin() to be non-null.
    EXAnalysis::Init(std::make_shared<EXAnalysisAdpater>());
}

// Runs as a routine, so Init returns before ads exist. adsStarted_ turns true only at the very
// end, and stays false when the configuration is missing or unreadable.
engine::Routine ZvSdk::delayInitADS() {
    co_await engine::Seconds{0.1};
    std::optional<std::string> text = ReadConfig("ZVADSCfg");
    if (!text) co_return;
    const float uiScale = game::ScreenMgr::Instance ? game::ScreenMgr::Instance->UIScale() : 1.0f;
    const bool isZhAds = engine::Application::platform() != engine::RuntimePlatform::Android;
    auto adapter = std::make_shared<ZVAdsToEXAdsAdpater>();
    // The adapter gets the inverse of the UI scale: a scale of 2 gives 0.5. A missing ScreenMgr or
    // a scale of zero or less gives 1, which also avoids a division by zero.
    adapter->Init(*text, uiScale > 0 ? 1.0f / uiScale : 1.0f, isZhAds);
    EXADSManager::Init(adapter);
    adsStarted_ = true;
}

void ZvSdk::_initChannel() {
    ZVChannel::ChannelManager::SP().Init(ChannelConfigPath(ZVPluginSDKMgr::ChannelName()));
}

// As in the other ad calls, Note comes before the IsInitAd test, so the request is noted even with
// ads off.
void ZvSdk::ShowBannerAd() {
    Note("ShowBannerAd");
    if (IsInitAd) StartRoutine(_showBannerAd());
}

void ZvSdk::HideBannerAd() {
    Note("HideBannerAd");
    if (IsInitAd) EXADSManager::HideBanner(EXADSManager::BannerAdsID);
}

void ZvSdk::ShowCubeAd() {
    Note("ShowCubeAd");
    if (IsInitAd) StartRoutine(_showRectAd());
}

void ZvSdk::HideCubeAd() {
    Note("HideCubeAd");
    if (IsInitAd) EXADSManager::HideBanner(EXADSManager::RectAdsID);
}

void ZvSdk::ShowIntertertalAd() {
    Note("ShowIntertertalAd");
    if (IsInitAd) EXADSManager::ShowInterstitial();
}

namespace {

// The world position of one of the ad panel's anchors, or nothing when the panel or anchor is gone.
std::optional<engine::Vec2> AnchorPosition(engine::Ref<engine::Transform> AD_Panel::*anchor) {
    GameFacade* facade = GameFacade::Instance();
    AD_Panel* panel = facade ? facade->AdPanel() : nullptr;
    // The pointer to member selects which anchor to read, so the banner and the rect ad share this
    // lookup and its null checks.
    engine::Transform* at = panel ? (panel->*anchor).get() : nullptr;
    if (!at) {
        engine::Debug::LogWarning("ZvSdk: the ad panel or its anchor is missing; the ad is not placed");
        return std::nullopt;
    }
    const engine::Vec3 world = at->position();
    return engine::Vec2{world.x, world.y};
}

}  // namespace

engine::Routine ZvSdk::_showBannerAd() {
    // The anchor is read only at the end of the frame, after this frame's updates have had their
    // chance to move it.
    co_await engine::EndOfFrame{};
    // On this channel the banner is shown by identifier alone, with no position or camera, so a
    // missing ad panel does not stop it.
    if (ZVPluginSDKMgr::ChannelName() == "googleplay") {
        EXADSManager::ShowBanner(EXADSManager::BannerAdsID);
        co_return;
    }
    if (std::optional<engine::Vec2> at = AnchorPosition(&AD_Panel::BanerAd_Tran))
        EXADSManager::ShowBanner(EXADSManager::BannerAdsID, *at, engine::Camera::main());
}

// Unlike the banner, the rect ad needs its anchor on every channel; without it nothing is shown.
engine::Routine ZvSdk::_showRectAd() {
    co_await engine::EndOfFrame{};
    if (std::optional<engine::Vec2> at = AnchorPosition(&AD_Panel::RectAd_Tran))
        EXADSManager::ShowBanner(EXADSManager::RectAdsID, *at, engine::Camera::main());
}

void ZvSdk::OnWatchAd_ByGetTextTipBtn() {
    Note("OnWatchAd_ByGetTextTipBtn");
    WatchAd(RewardType::TextTip);
}

void ZvSdk::OnWatchAd_ByGetAnswerTipBtn() {
    Note("OnWatchAd_ByGetAnswerTipBtn");
    WatchAd(RewardType::AnwserTip);
}

void ZvSdk::OnWatchAd_ByOpenTishiPanelAndTextTip() {
    Note("OnWatchAd_ByOpenTishiPanelAndTextTip");
    WatchAd(RewardType::OpenTishiPanel);
}

namespace {

// Null when there is no hint manager or it has no mall panel, so callers must check.
TiShi_Mall_Panel* HintMall() {
    TipMgr* tips = TipMgr::Instance();
    return tips ? tips->tiShi_Mall_Panel.get() : nullptr;
}

// A mall pushed for its video that will get no reward leaves the stack instead of staying there
// invisible (a mall already showing is left alone).
void NoReward() {
    if (TiShi_Mall_Panel* mall = HintMall()) mall->CloseIfNotShown();
}

}  // namespace

// Starts the video for one kind of reward and leaves the granting to OnCallback. Test mode skips
// the video and grants at once; it is tested before IsInitAd, so it works with ads off as well.
void ZvSdk::WatchAd(RewardType reward) {
    if (OpenTestMode_RewardeAd) {
        mcuRewardType = reward;
        RewardAdResultCallBack(reward);
        return;
    }
    if (!IsInitAd) return;
    // The callback brings only success or failure, so the kind of reward is kept here for
    // OnCallback to read. There is one slot: a later request overwrites it.
    mcuRewardType = reward;
    // Refused at once (the dialog says why): the mall being pushed for it leaves the stack on the
    // next frame, once the push is over.
    if (!AdsUtils::SP().ShowRewardedVideo(Zelvo::ZVEventHandler(this, &ZvSdk::OnCallback)))
        StartRoutine(NoRewardNextFrame());
}

engine::Routine ZvSdk::NoRewardNextFrame() {
    co_await engine::NextFrame{};
    NoReward();
}

void ZvSdk::OnCallback(const std::string&, const Zelvo::ZVEventArgs& args) {
    // Only a boolean true is a completed video; anything else (false, nothing, another type) is not.
    const bool* completed = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
    // The pointer form of any_cast gives null for another type instead of throwing, so {true}
    // grants the reward, while {false}, {1} and an empty list all end in NoReward.
    if (completed != nullptr && *completed) {
        RewardAdResultCallBack(mcuRewardType);
    } else {
        NoReward();
    }
}

// Grants a reward for the current day: the tip's record is updated first, and only then is the
// matching click handler called to present it. A path that grants nothing must call NoReward, or a
// mall pushed for the video would stay on the stack unseen.
void ZvSdk::RewardAdResultCallBack(RewardType ty) {
    TipMgr* tips = TipMgr::Instance();
    GameFacade* facade = GameFacade::Instance();
    std::shared_ptr<Level> level = facade ? facade->GetCurrLevel() : nullptr;
    if (!tips || !level) {
        engine::Debug::LogWarning(
            "ZvSdk: a reward came without a hint manager or a current day; nothing is granted");
        NoReward();
        return;
    }
    // The day's Id is the key for all tip records: the Update calls take it, and the search below
    // compares it with each tip's Level.
    const int id = level->Id;
    switch (ty) {
        case RewardType::TextTip:
            tips->UpdateTextTipInfo(id);
            tips->OnClickTipBtn(false);
            return;
        case RewardType::AnwserTip:
            tips->UpdateAnwserTipInfo(id);
            tips->OnClickCheckAnwserTipBtn();
            return;
        // Here the reward is chosen by what the day still has locked. For day 7, a locked text tip
        // is granted first; if that tip is unlocked or absent, the answer tip is taken; with no
        // answer record either, nothing is granted.
        case RewardType::OpenTishiPanel: {
            TiShi_Mall_Panel* mall = tips->tiShi_Mall_Panel.get();
            // Null entries in the lists are skipped, so the iterators found below can be
            // dereferenced once they are known not to be the end.
            auto ofDay = [id](const auto& tip) { return tip && tip->Level == id; };
            auto& texts = tips->TextTips();
            auto text = std::find_if(texts.begin(), texts.end(), ofDay);
            if (text != texts.end() && !(*text)->UnLock) {
                tips->UpdateTextTipInfo(id);
                // The mall is shown before the tip is opened, in both branches. It is optional:
                // without it the tip is still granted and presented.
                if (mall) mall->ShowTishi_MallPanel();
                tips->OnClickTipBtn(false);
                return;
            }
            auto& answers = tips->AnwserTips();
            auto answer = std::find_if(answers.begin(), answers.end(), ofDay);
            if (answer == answers.end()) {
                NoReward();
                return;
            }
            // An answer that is already unlocked is not updated again but is still shown, so the
            // player gets something for the video even when both tips were open.
            if (!(*answer)->UnLock) tips->UpdateAnwserTipInfo(id);
            if (mall) mall->ShowTishi_MallPanel();
            tips->OnClickCheckAnwserTipBtn();
            return;
        }
    }
}

// In pixels, the same height that GetCustomBannerPosition uses to flip y.
int ZvSdk::GetDeviceHeight() const {
    return engine::Screen::height();
}

// The back button is handed to the plugin's exit call; with IsInitAd false a press does nothing
// here.
void ZvSdk::Update() {
    if (IsInitAd && engine::Input::backPressed()) ZVPluginSDKMgr::ExiteGame();
}

// Drives scheduler entries such as ZVInterstitialUnit::interstitialTime, whose count of seconds
// grows by the delta passed here.
void ZvSdk::LateUpdate() {
    // Driven with ads off too: other components' timers live in the same scheduler.
    Zelvo::ZVSchedule::SP()->Update(static_cast<float>(engine::Time::deltaTime()));
}
