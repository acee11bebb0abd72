#include "game/sdk/ZvSdk.h"

#include "engine/reflect/TypeBuilder.h"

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

bool ZvSdk::Request(const char* what) {
    adRequests_.emplace_back(what);
    // The ad units and their manager are not part of this build; with ads on the request would be
    // handed to them here.
    return IsInitAd;
}

void ZvSdk::ShowBannerAd() {
    Request("ShowBannerAd");
}
void ZvSdk::HideBannerAd() {
    Request("HideBannerAd");
}
void ZvSdk::ShowCubeAd() {
    Request("ShowCubeAd");
}
void ZvSdk::HideCubeAd() {
    Request("HideCubeAd");
}
void ZvSdk::LoadCubeAd() {
    Request("LoadCubeAd");
}
void ZvSdk::ShowIntertertalAd() {
    Request("ShowIntertertalAd");
}
void ZvSdk::OnWatchAd_ByGetTextTipBtn() {
    Request("OnWatchAd_ByGetTextTipBtn");
}
void ZvSdk::OnWatchAd_ByGetAnswerTipBtn() {
    Request("OnWatchAd_ByGetAnswerTipBtn");
}
void ZvSdk::OnWatchAd_ByOpenTishiPanelAndTextTip() {
    Request("OnWatchAd_ByOpenTishiPanelAndTextTip");
}
