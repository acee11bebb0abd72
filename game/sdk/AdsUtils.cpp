// The rewarded-video request and its failure dialog.
#include "game/sdk/AdsUtils.h"

#include "game/framework/ZVDialogManager.h"
#include "game/framework/ZVEventManager.h"
#include "game/presentation/LTLocalization.h"
#include "game/sdk/EXADSManager.h"
#include "game/sdk/EXHelpUtils.h"

AdsUtils::Texts AdsUtils::TextsFor(const std::string& languageCode) {
    // These codes must match the ones EXHelpUtils::LanguageCode returns, including "jp" for
    // Japanese; its "en" reaches the English texts at the end.
    if (languageCode == "zh-cn")
        return {"没有权限，无法获得广告！", "视频广告未填充！请稍后再试或检查网络。", "关闭"};
    if (languageCode == "zh-hk")
        return {"沒有權限，無法獲得廣告!", "視頻廣告未填充！請稍後再試或檢查網絡.", "關閉"};
    if (languageCode == "jp")
        return {"アクセスできません",
                "CMはまだ準備中です！もう一度試して、ネットワークの状態をチェックしてください。", "とじる"};
    if (languageCode == "ko")
        return {"권한이 없어 광고를 받을 수 없습니다!",
                "리워드드 비디오 없음! 인터넷 연결을 확인하거나 나중에 다시 시도하십시오.", "닫기"};
    return {"No Permission!", "No RewardedVideo! Please try again later or check the network.", "Close"};
}

void AdsUtils::Init() {
    // The words are fetched once and then kept, so a language change after the first call does not
    // alter the dialogs.
    if (m_IsInit) return;
    // The dialog's words come from the language table like every run-time text; a table without
    // them (no language files in this content) falls back to the built-in wording.
    const Texts texts = TextsFor(EXHelpUtils::SystemLanguage());
    auto fromTable = [](const char* key, const std::string& builtIn) {
        std::string text = LTLocalization::GetText(key);
        // The table marks a missing key by a text beginning with "[NoDefine]"; anything else, even
        // an empty text, is used as it is.
        return text.starts_with("[NoDefine]") ? builtIn : text;
    };
    m_NoPermission = fromTable("ad_no_permission", texts.noPermission);
    m_NoReady = fromTable("ad_no_ready", texts.noReady);
    m_CloseBtn = fromTable("ad_close", texts.closeBtn);
    m_IsInit = true;
}

bool AdsUtils::ShowRewardedVideo(Zelvo::ZVEventHandler handler) {
    // Must come before the checks, since both failure dialogs use the texts it fills in. When
    // either check fails, the handler is neither stored nor called.
    Init();
    if (!EXADSManager::AdsIsPermission(EXADSManager::RewardedvideoAdsID)) {
        Zelvo::ZVDialogManager::SP().ShowDialogClose("", m_NoPermission, m_CloseBtn, nullptr);
        return false;
    }
    if (!EXADSManager::AdsIsReady(EXADSManager::RewardedvideoAdsID)) {
        Zelvo::ZVDialogManager::SP().ShowDialogClose("", m_NoReady, m_CloseBtn, nullptr);
        return false;
    }
    // The handler and the subscription are in place before the video is requested, so a result
    // raised during that call is not missed.
    m_Handler = std::move(handler);
    Zelvo::ZVEventManager::SP()->AddEvent(EXADSManager::RewardedVideoOver_ADS,
                                          Zelvo::ZVEventHandler(this, &AdsUtils::onRewardedVideoOverADS),
                                          this);
    EXADSManager::ShowRewardedVideo();
    return true;
}

void AdsUtils::onRewardedVideoOverADS(const std::string& tag, const Zelvo::ZVEventArgs& args) {
    // Unsubscribed before the handler runs: if the handler requests another video, removing the
    // event afterwards would take away the new request's subscription.
    Zelvo::ZVEventManager::SP()->RemoveEvent(EXADSManager::RewardedVideoOver_ADS, this);
    if (!m_Handler) return;
    // Cleared before the call: the handler may ask for the next video at once.
    Zelvo::ZVEventHandler handler = std::move(m_Handler);
    // A moved-from handler need not be empty, so it is reset explicitly; HasPendingHandler relies
    // on that.
    m_Handler = {};
    // Only the first argument is passed on; an event without any gives the handler an empty
    // std::any in its place.
    handler(tag, Zelvo::ZVEventArgs{args.empty() ? std::any() : args[0]});
}
