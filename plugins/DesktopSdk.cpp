// The entry class of the desktop plugin and its exit question; see DesktopSdk.h.
#include "plugins/DesktopSdk.h"

#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "plugins/DesktopDialogs.h"

namespace plugins {
namespace {

using engine::NativeArgs;
using engine::NativeType;
using engine::NativeValue;

struct ExitTexts {
    const char* title;
    const char* message;
    const char* quit;
    const char* cancel;
};

// Chinese without a stated script gets the simplified texts, and a language not listed gets the
// English ones.
ExitTexts ExitTextsFor(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified:
            return {"退出游戏", "确定要退出游戏吗？", "退出", "取消"};
        case engine::SystemLanguage::ChineseTraditional:
            return {"退出遊戲", "確定要退出遊戲嗎？", "退出", "取消"};
        case engine::SystemLanguage::Japanese:
            return {"ゲームを終了", "ゲームを終了しますか？", "終了", "キャンセル"};
        case engine::SystemLanguage::Korean:
            return {"게임 종료", "게임을 종료하시겠습니까?", "종료", "취소"};
        default:
            return {"Quit the game", "Do you want to quit the game?", "Quit", "Cancel"};
    }
}

}  // namespace

void DesktopSdk::Install(engine::Engine& engine) {
    DesktopAnalytics::InstallRuntimeClasses(engine);
    constexpr NativeType S = NativeType::String;
    // The hook and the methods below keep this pointer, so they act on the engine they were
    // installed for, whichever is current. The service must stay at this address as long as they
    // can be called.
    DesktopSdk* sdk = &engine.Service<DesktopSdk>();
    engine.AddPhaseHook(engine::FramePhase::Input, "plugins.sdk",
                        [sdk] { sdk->ads.Frame(engine::Time::timeAsDouble()); });
    engine.Service<engine::NativeBridge>()
        .RegisterClass(kClassName)
        .Method("InitAds", {S, NativeType::Float, NativeType::Proxy},
                [sdk](const NativeArgs& args) {
                    // The fill setting is read at this call, so a later Configure does not reach
                    // ads that were already started.
                    sdk->ads.Start(args[0].asString(), args[1].asFloat(), args[2].asProxy(),
                                   sdk->settings.fill);
                    return NativeValue(sdk->ads.MakeObject());
                })
        .Method(
            "InitAnalysis", {S},
            [sdk](const NativeArgs& args) { return NativeValue(sdk->analytics.Start(args[0].asString())); })
        .Method("InitOtherSDK", {S},
                [sdk](const NativeArgs&) {
                    // Each call makes a new wrapper, but all of them add to the one list in the
                    // service: the arguments "shop" and "open" are remembered as "shop.open".
                    auto other =
                        std::make_shared<engine::NativeObject>("com.zelvo.zvpluginsdk.ZVOtherSDKWrapper");
                    other->Method("CustomMethod", {S, S}, [sdk](const NativeArgs& args) {
                        std::string call = args[0].asString() + "." + args[1].asString();
                        engine::Debug::Log("desktop plugin: no store SDK on the desktop for " + call);
                        sdk->otherSdkCalls_.push_back(std::move(call));
                        return NativeValue();
                    });
                    return NativeValue(other);
                })
        .Method("GetChannelName", {}, [sdk](const NativeArgs&) { return NativeValue(sdk->settings.channel); })
        .Method("ExiteGame", {}, [sdk](const NativeArgs&) {
            sdk->ExiteGame();
            return NativeValue();
        });
}

void DesktopSdk::Configure(engine::Engine& engine, const DesktopSdkSettings& settings) {
    // Replaces the settings as a whole; to change only the channel, pass the present fill along
    // with it.
    engine.Service<DesktopSdk>().settings = settings;
}

void DesktopSdk::ExiteGame() {
    DesktopDialogs& dialogs = engine::Engine::Current().Service<DesktopDialogs>();
    // The id alone is not enough: if the dialog's object went away without a press, exitDialog_
    // still holds its id. IsOpen then says no, and the question is asked anew.
    if (exitDialog_ >= 0 && dialogs.IsOpen(exitDialog_)) {
        // The back key on the open question is its cancel, as on a phone.
        dialogs.Dismiss(exitDialog_);
        // Reset by hand, because Dismiss drops the handler that would otherwise do it.
        exitDialog_ = -1;
        return;
    }
    const ExitTexts texts = ExitTextsFor(engine::Application::systemLanguage());
    // The handler clears the id for both answers, so the next call asks again after a cancel.
    exitDialog_ = dialogs.ShowOwn(texts.title, texts.message, texts.quit, texts.cancel, [this](bool quit) {
        exitDialog_ = -1;
        if (quit) engine::Application::Quit();
    });
}

}  // namespace plugins
