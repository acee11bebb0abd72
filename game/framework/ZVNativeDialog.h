// Zelvo::ZVNativeDialog: one dialog shown through ZVDialogManager: its texts, the id the dialog
// plugin gave it (-1 until shown) and the handler that learns how it was closed (true: confirmed,
// false: closed or cancelled). The handler runs at most once.
#pragma once

#include <functional>
#include <string>

namespace Zelvo {

class ZVNativeDialog {
public:
    using Handler = std::function<void(bool)>;

    ZVNativeDialog(std::string title, std::string msg, std::string ok, std::string close, Handler handle);

    // Runs the handler, if there still is one, and forgets it.
    void onClose(bool b);
    // Closes the dialog from the game side, if it was shown.
    void Destroy();

    int ID = -1;
    std::string Title;
    std::string Msg;
    std::string Close;
    std::string Ok;  // kept for callers that read it; the plugin is never given it from here
    Handler Handle;
};

}  // namespace Zelvo
