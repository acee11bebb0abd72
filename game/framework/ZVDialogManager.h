// Zelvo::ZVDialogManager: shows the platform's own modal dialogs through the native dialog plugin
// (class kPluginClass behind engine::NativeBridge) and routes the presses back to each dialog's
// handler. It is a component on the scene object "ZVDialogManager", made on first use of SP() and
// kept across scene loads: the plugin reports a press by sending the message "OnSubmit" or
// "OnCancel" with the dialog id as decimal text to that object, on the main thread.
//
// A dialog is open from its show call until a press or a dismissal takes it out of the map; it is
// taken out before its handler runs, so a handler may show or dismiss dialogs itself. Ids that are
// not open, or not whole decimal numbers, are logged as "undefined id:" and otherwise ignored.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/ZVNativeDialog.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

namespace Zelvo {

class ZVDialogManager : public engine::Behaviour {
public:
    static constexpr const char* kPluginClass = "com.dravik.zvnative.dialog.ZVDialogManager";
    using Handler = ZVNativeDialog::Handler;

    // Texts of a rate-this-game dialog in the device language (set when the manager is made).
    std::string DisLable;
    std::string OKLable;
    std::string CancelLable;

    // The manager of the current scene, made on first use.
    static ZVDialogManager& SP();

    // A dialog whose buttons the plugin chooses; one with a close button; one with confirm and close.
    // Without the plugin the dialog keeps ID -1, is not opened and its handler never runs (logged).
    std::shared_ptr<ZVNativeDialog> ShowDialog(const std::string& title, const std::string& msg,
                                               Handler handle);
    std::shared_ptr<ZVNativeDialog> ShowDialogClose(const std::string& title, const std::string& msg,
                                                    const std::string& close, Handler handle);
    std::shared_ptr<ZVNativeDialog> ShowDialogOK(const std::string& title, const std::string& msg,
                                                 const std::string& ok, const std::string& close,
                                                 Handler handle);
    // Closes a dialog from the game side: the plugin takes it down and its handler gets false.
    void DissmissDialog(int id);

    // From the plugin: confirm or close pressed on the dialog with this id.
    void OnSubmit(const std::string& idStr);
    void OnCancel(const std::string& idStr);

    void Init() {}
    // Forgets every open dialog without running a handler. (Not Object::Destroy: the manager stays.)
    void Destroy();

    // The open dialogs by id, for diagnostics and tests.
    const std::map<int, std::shared_ptr<ZVNativeDialog>>& delegates() const { return _delegates; }

    std::string TypeName() const override { return "ZVDialogManager"; }
    static void Reflect(engine::TypeBuilder<ZVDialogManager>& type);

private:
    void _init();
    std::shared_ptr<ZVNativeDialog> Open(std::shared_ptr<ZVNativeDialog> dialog, std::string_view method,
                                         const std::vector<std::string>& texts);
    void Press(const std::string& idStr, bool submitted);
    // Takes the dialog out and runs its handler; false when it is not open.
    bool Close(int id, bool confirmed);

    static engine::Ref<ZVDialogManager> _instance;
    std::map<int, std::shared_ptr<ZVNativeDialog>> _delegates;
};

// Registers the framework's component types with the reflection registry (the dialog manager's
// message methods); safe to call more than once.
void RegisterFrameworkTypes();

}  // namespace Zelvo
