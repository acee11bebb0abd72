// Showing, pressing and dismissing native dialogs; see ZVDialogManager.h.
#include "game/framework/ZVDialogManager.h"

#include <charconv>

#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/reflect/TypeBuilder.h"

namespace Zelvo {

// SP tests this on each call; while it is empty, the next call builds a new holder object and
// component, whose dialog map starts empty.
engine::Ref<ZVDialogManager> ZVDialogManager::_instance;

void RegisterFrameworkTypes() {
    engine::TypeRegistry::Register<ZVDialogManager>("ZVDialogManager");
}

// The quoted method names must match the messages the plugin sends to the scene object, because a
// press reaches its method only by that name.
void ZVDialogManager::Reflect(engine::TypeBuilder<ZVDialogManager>& type) {
    type.Base<engine::Behaviour>()
        .Method("OnSubmit", &ZVDialogManager::OnSubmit)
        .Method("OnCancel", &ZVDialogManager::OnCancel);
}

ZVDialogManager& ZVDialogManager::SP() {
    if (!_instance) {
        // The plugin's messages find the methods through the registry.
        if (engine::TypeRegistry::Find<ZVDialogManager>() == nullptr) RegisterFrameworkTypes();
        engine::GameObject* holder = engine::GameObject::Create("ZVDialogManager");
        // The plugin's presses find it by name in whatever scene is loaded later.
        engine::Scene::DontDestroyOnLoad(holder);
        _instance = holder->AddComponent<ZVDialogManager>();
        _instance->_init();
    }
    return *_instance;
}

// Both Chinese values listed here select the Chinese texts; any other language value falls through
// to English. These strings are only stored for callers to read: the show methods use just the
// texts passed to them.
void ZVDialogManager::_init() {
    const engine::SystemLanguage language = engine::Application::systemLanguage();
    if (language == engine::SystemLanguage::ChineseSimplified ||
        language == engine::SystemLanguage::Chinese) {
        DisLable = "您喜欢这个游戏吗？请给这款游戏评分吧！";
        OKLable = "立刻评价";
        CancelLable = "残忍拒绝";
    } else {
        DisLable = "Do you like this game？Please rate this game！";
        OKLable = "OK";
        CancelLable = "Cancel";
    }
    _delegates.clear();
}

std::shared_ptr<ZVNativeDialog> ZVDialogManager::ShowDialog(const std::string& title, const std::string& msg,
                                                            Handler handle) {
    return Open(std::make_shared<ZVNativeDialog>(title, msg, "", "", std::move(handle)), "ZVShowDialog",
                {title, msg});
}

std::shared_ptr<ZVNativeDialog> ZVDialogManager::ShowDialogClose(const std::string& title,
                                                                 const std::string& msg,
                                                                 const std::string& close, Handler handle) {
    return Open(std::make_shared<ZVNativeDialog>(title, msg, "", close, std::move(handle)),
                "ZVShowDialogClose", {title, msg, close});
}

std::shared_ptr<ZVNativeDialog> ZVDialogManager::ShowDialogOK(const std::string& title,
                                                              const std::string& msg, const std::string& ok,
                                                              const std::string& close, Handler handle) {
    return Open(std::make_shared<ZVNativeDialog>(title, msg, ok, close, std::move(handle)), "ZVShowDialogOK",
                {title, msg, ok, close});
}

// Shared end of the three show calls. The texts are positional, so their order must match what the
// named plugin method takes. The dialog can be filed only after the call, since the plugin picks
// the id: if it returns 7, ID becomes 7 and a later OnSubmit("7") finds the dialog under that key.
std::shared_ptr<ZVNativeDialog> ZVDialogManager::Open(std::shared_ptr<ZVNativeDialog> dialog,
                                                      std::string_view method,
                                                      const std::vector<std::string>& texts) {
    engine::NativeArgs args(texts.begin(), texts.end());
    const engine::NativeValue id = engine::NativeBridge::CallStatic(kPluginClass, method, args);
    if (!id.is(engine::NativeType::Int)) {
        // The bridge has said why; the dialog never shows, so nothing will ever close it.
        engine::Debug::LogWarning(engine::Str("ZVDialogManager: the dialog \"", dialog->Title,
                                              "\" was not shown (the plugin gave ", id.typeName(),
                                              ", not an id)"));
        return dialog;
    }
    dialog->ID = id.asInt();
    // The map shares ownership, so the dialog and its handler stay alive even if the caller drops
    // the returned pointer. An id that is already present has its earlier dialog replaced.
    _delegates[dialog->ID] = dialog;
    return dialog;
}

// The plugin is told first, whether or not the id is open here; the map only decides whether a
// handler runs or a warning is logged.
void ZVDialogManager::DissmissDialog(int id) {
    engine::NativeBridge::CallStatic(kPluginClass, "ZVDissmissDialog", {id});
    if (!Close(id, false)) engine::Debug::LogWarning(engine::Str("undefined id:", id));
}

void ZVDialogManager::OnSubmit(const std::string& idStr) {
    Press(idStr, true);
}

void ZVDialogManager::OnCancel(const std::string& idStr) {
    Press(idStr, false);
}

// The id counts only if the parse uses up the whole text: "12" closes dialog 12, while "", "12a",
// " 12" and a number too large for int are logged, and Close is not called for them.
void ZVDialogManager::Press(const std::string& idStr, bool submitted) {
    int id = 0;
    const char* end = idStr.data() + idStr.size();
    const auto [stop, error] = std::from_chars(idStr.data(), end, id);
    const bool whole = !idStr.empty() && error == std::errc{} && stop == end;
    if (!whole || !Close(id, submitted)) engine::Debug::LogWarning("undefined id:" + idStr);
}

bool ZVDialogManager::Close(int id, bool confirmed) {
    auto found = _delegates.find(id);
    if (found == _delegates.end()) return false;
    // The local pointer keeps the dialog alive while its handler runs. The iterator is not used
    // after the erase, so the handler may change the map. A second close of the same id, such as a
    // press after a dismissal, returns false.
    std::shared_ptr<ZVNativeDialog> dialog = std::move(found->second);
    _delegates.erase(found);
    dialog->onClose(confirmed);
    return true;
}

// The plugin is not called here, so nothing takes the native dialogs down; a press arriving
// afterwards finds no entry and is logged as an undefined id.
void ZVDialogManager::Destroy() {
    _delegates.clear();
}

}  // namespace Zelvo
