// A toast drawn with engine UI objects; see DesktopToast.h.
#include "plugins/DesktopToast.h"

#include <memory>

#include "engine/core/Core.h"
#include "engine/platform/NativeBridge.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace plugins {
namespace {

using engine::GameObject;
using engine::NativeArgs;
using engine::NativeObject;
using engine::NativeType;
using engine::NativeValue;
using engine::RectTransform;

DesktopToast& Current() {
    return engine::Engine::Current().Service<DesktopToast>();
}

RectTransform* Rect(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

std::shared_ptr<NativeObject> MakeActivity() {
    auto activity = std::make_shared<NativeObject>(DesktopToast::kPlayerClass);
    auto context = std::make_shared<NativeObject>("android.content.Context");
    activity->Method("getApplicationContext", {},
                     [context](const NativeArgs&) { return NativeValue(context); });
    activity->Method("runOnUiThread", {NativeType::Proxy}, [](const NativeArgs& args) {
        // The runnable runs at once on the calling thread and has finished when runOnUiThread
        // returns. A null proxy is skipped.
        if (auto runnable = args[0].asProxy()) runnable->Invoke("run", {});
        return NativeValue();
    });
    return activity;
}

// Making a toast draws nothing; the text and duration wait in the closure until "show" is called,
// and each further "show" displays them again.
std::shared_ptr<NativeObject> MakeToast(std::string text, int duration) {
    auto toast = std::make_shared<NativeObject>(DesktopToast::kToastClass);
    toast->Method("show", {}, [text = std::move(text), duration](const NativeArgs&) {
        Current().Show(text, duration);
        return NativeValue();
    });
    return toast;
}

}  // namespace

void DesktopToast::Install(engine::Engine& engine) {
    auto& bridge = engine.Service<engine::NativeBridge>();
    // Made once and held by the lambda, so each currentActivity call returns the same object.
    auto activity = MakeActivity();
    bridge.RegisterClass(kPlayerClass).Method("currentActivity", {}, [activity](const NativeArgs&) {
        return NativeValue(activity);
    });
    // LENGTH_LONG is a constant field on Android; here it is registered as a method without
    // arguments, like currentActivity above.
    bridge.RegisterClass(kToastClass)
        .Method("LENGTH_LONG", {}, [](const NativeArgs&) { return NativeValue(kLengthLong); })
        .Method("makeText", {NativeType::Object, NativeType::String, NativeType::Int},
                [](const NativeArgs& args) {
                    // The context in args[0] is not used, since the toast is drawn by the current
                    // engine.
                    return NativeValue(MakeToast(args[1].asString(), args[2].asInt()));
                });
}

void DesktopToast::Show(const std::string& text, int duration) {
    engine::Debug::Log(engine::Str("toast: ", text));
    lastText_ = text;
    // Only one toast shows at a time: a new one replaces the old at once instead of waiting for
    // its end.
    if (GameObject* old = shown_.get()) engine::Object::Destroy(old);

    GameObject* root = GameObject::CreateWith<RectTransform>(kObjectName);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    root->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    canvas->UpdateRootLayout();
    GameObject* strip = GameObject::CreateWith<RectTransform>("Strip", root->transform());
    RectTransform* rect = Rect(strip);
    // Anchored to the middle of the bottom edge: with its centre at 220 and a height of 90, the
    // strip covers 175 to 265 above that edge.
    rect->set_anchorMin({0.5f, 0});
    rect->set_anchorMax({0.5f, 0});
    rect->set_sizeDelta({640, 90});
    rect->set_anchoredPosition({0, 220});
    auto* background = strip->AddComponent<engine::Image>();
    background->color = {0.1f, 0.1f, 0.1f, 0.85f};
    background->raycastTarget = false;  // a toast never takes a touch
    GameObject* labelObject = GameObject::CreateWith<RectTransform>("Label", strip->transform());
    Rect(labelObject)->set_anchorMin({0, 0});
    Rect(labelObject)->set_anchorMax({1, 1});
    // With stretched anchors the size is relative to the parent: the label is 640 - 30 = 610 wide,
    // 15 in from each end, and as high as the strip.
    Rect(labelObject)->set_sizeDelta({-30, 0});
    auto* label = labelObject->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = 30;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = {1, 1, 1, 1};
    label->raycastTarget = false;
    shown_ = root;

    // The timer keeps its own Ref because shown_ may name a newer toast by then. If a toast is
    // replaced after 1 second, its timer finds the Ref empty and the new toast keeps its full
    // time.
    engine::Ref<GameObject> weak = root;
    // Any duration other than kLengthLong gets the shorter time of 2.0.
    engine::Engine::Current().After(duration == kLengthLong ? 3.5 : 2.0, [weak] {
        if (GameObject* alive = weak.get()) engine::Object::Destroy(alive);
    });
}

}  // namespace plugins
