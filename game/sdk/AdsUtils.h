// AdsUtils: runs one rewarded-video request for the SDK facade: checks permission and readiness
// with the ad layer and, when the video cannot be shown, says why in a close-only native dialog
// in the device language; otherwise it waits for "RewardedVideoOverADS" and hands the result to
// the requester's handler once. One per run (ZVSingleton).
#pragma once

#include <string>

#include "game/framework/ZVEventEntry.h"
#include "game/framework/ZVSingleton.h"

class AdsUtils : public Zelvo::ZVSingleton<AdsUtils> {
public:
    // The failure texts for a language code of EXHelpUtils ("zh-cn", "zh-hk", "jp", "ko", other).
    struct Texts {
        const char* noPermission;
        const char* noReady;
        const char* closeBtn;
    };
    static Texts TextsFor(const std::string& languageCode);

    // True when the video was asked for; false when the dialog said why it cannot be.
    bool ShowRewardedVideo(Zelvo::ZVEventHandler handler);
    void Init();
    void onRewardedVideoOverADS(const std::string& tag, const Zelvo::ZVEventArgs& args);

    bool HasPendingHandler() const { return static_cast<bool>(m_Handler); }
    const std::string& NoPermissionText() const { return m_NoPermission; }
    const std::string& NoReadyText() const { return m_NoReady; }
    const std::string& CloseText() const { return m_CloseBtn; }

private:
    bool m_IsInit = false;
    std::string m_NoPermission;
    std::string m_NoReady;
    std::string m_CloseBtn;
    Zelvo::ZVEventHandler m_Handler;
};
