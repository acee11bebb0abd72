/*
 * Gives scripts a few stateless helpers over the engine's resources, images, type registry and
 * native bridge. Bad input ends quietly: a null image is skipped, and a path that gives no prefab
 * yields null. The toast is the one helper whose work finishes elsewhere, in a runnable handed to
 * the platform's UI thread.
 */
#include "game/core/VantorTool.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/platform/NativeBridge.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace {

void Fade(engine::Image& image, bool showColor, bool showRaycast) {
    image.color = showColor ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
    // Set apart from the colour, so an image can be transparent and still take the pointer.
    image.raycastTarget = showRaycast;
}

}  // namespace

engine::GameObject* VantorTool::InstantiateGO(std::string_view path) {
    std::shared_ptr<engine::Asset> asset = engine::Resources::LoadAny(path);
    if (!asset) {
        engine::Debug::LogError(engine::Str("无法加载资源，路径为: ", path));
        return nullptr;
    }
    // Only a prefab makes a scene object; a text or an atlas at the path gives nothing.
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset);
    // The cast gives null for an asset of another kind; that case returns null without a log line.
    return prefab ? prefab->Instantiate() : nullptr;
}

void VantorTool::ShowToast(const std::string& context) {
    constexpr const char* kPlayer = "com.latchkey.player.PlayerActivity";
    constexpr const char* kToast = "android.widget.Toast";
    using engine::NativeBridge;
    using engine::NativeValue;
    NativeValue activity = NativeBridge::CallStatic(kPlayer, "currentActivity");
    if (activity.isNull()) return;  // the bridge has logged what is missing
    NativeValue appContext = NativeBridge::Call(activity, "getApplicationContext");
    // The runnable touches only the values captured for it, as it runs on the UI thread.
    auto runnable = std::make_shared<engine::NativeProxy>("java.lang.Runnable");
    // Both captures are copies, because the runnable may run after ShowToast has returned and its
    // context reference has ended.
    runnable->Method("run", {}, [appContext, context](const engine::NativeArgs&) {
        NativeValue duration = NativeBridge::CallStatic(kToast, "LENGTH_LONG");
        NativeValue toast = NativeBridge::CallStatic(kToast, "makeText", {appContext, context, duration});
        if (!toast.isNull()) NativeBridge::Call(toast, "show");
        return NativeValue();
    });
    // Android expects toasts to be made on a thread with a looper, hence the hop to the UI thread.
    NativeBridge::Call(activity, "runOnUiThread", {runnable});
}

void VantorTool::FadeImgIncludeChilds(engine::Image* img, bool showColor, bool showRaycast) {
    // The search starts from the image's object, so an image without one has nothing to fade.
    if (!img || !img->gameObject()) return;
    for (engine::Image* image : img->gameObject()->GetComponentsInChildren<engine::Image>()) {
        Fade(*image, showColor, showRaycast);
    }
}

void VantorTool::FadeImg(engine::Image* m, bool show) {
    if (m) Fade(*m, show, show);
}

const engine::TypeInfo* VantorTool::GetTypeByName(std::string_view name) {
    return engine::TypeRegistry::FindByName(name);
}
