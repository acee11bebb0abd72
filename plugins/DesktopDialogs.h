// plugins::DesktopDialogs: the desktop stand-in of the native dialog plugin. It registers the
// class "com.dravik.zvnative.dialog.ZVDialogManager" behind the native bridge and honours its four
// calls (ZVShowDialog, ZVShowDialogClose, ZVShowDialogOK, ZVDissmissDialog) with modal dialogs
// drawn by the engine: a full-screen canvas above every other, a dim layer that takes the pointer,
// and a panel with the title, the message and the buttons the call names.
//
// A press takes the dialog down and, like the phone plugin, reports it as the message "OnSubmit"
// (confirm) or "OnCancel" (close) with the id as text to the scene object "ZVDialogManager",
// delivered through the main-thread queue. A dialog without buttons closes with a tap on the dim
// layer, as a cancelable phone dialog does. A dismissal from the game sends nothing back.
//
// Objects, for tests and playthroughs: ObjectName(id) at the root, then "Dim", "Panel",
// "Panel/Title", "Panel/Message", "Panel/OkButton" and "Panel/CloseButton" (each with "Label").
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace plugins {

class DesktopDialogs {
public:
    static constexpr const char* kClassName = "com.dravik.zvnative.dialog.ZVDialogManager";
    static constexpr const char* kReceiver = "ZVDialogManager";
    // Above any canvas the game makes; later dialogs above earlier ones.
    static constexpr int kSortingOrder = 30000;

    // Registers the class on the engine's bridge (the plugin's engine module).
    static void Install(engine::Engine& engine);

    static std::string ObjectName(int id);

    // The calls, with the plugin's own labels where the game gives none.
    int Show(const std::string& title, const std::string& message, const std::string& okLabel,
             const std::string& closeLabel);
    // A dialog another desktop plugin shows for itself (the exit question): a press calls
    // `onPress` (true for confirm) instead of sending a message to the game.
    using PressHandler = std::function<void(bool submitted)>;
    int ShowOwn(const std::string& title, const std::string& message, const std::string& okLabel,
                const std::string& closeLabel, PressHandler onPress);
    void Dismiss(int id);
    bool IsOpen(int id) const;

private:
    void Press(int id, bool submitted);

    int nextId_ = 1;
    std::map<int, engine::Ref<engine::GameObject>> open_;
    std::map<int, PressHandler> own_;
};

}  // namespace plugins
