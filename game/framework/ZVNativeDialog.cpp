// A shown dialog's handler and its dismissal.
#include "game/framework/ZVNativeDialog.h"

#include "game/framework/ZVDialogManager.h"

namespace Zelvo {

// The confirm label is not kept: the manager passes it straight to the plugin.
ZVNativeDialog::ZVNativeDialog(std::string title, std::string msg, std::string /*ok*/, std::string close,
                               Handler handle)
    : Title(std::move(title)), Msg(std::move(msg)), Close(std::move(close)), Handle(std::move(handle)) {}

void ZVNativeDialog::onClose(bool b) {
    if (!Handle) return;
    // Cleared before the call, so a handler that closes its own dialog again does not run twice.
    Handler handler = std::move(Handle);
    Handle = nullptr;
    handler(b);
}

void ZVNativeDialog::Destroy() {
    if (ID != -1) ZVDialogManager::SP().DissmissDialog(ID);
}

}  // namespace Zelvo
