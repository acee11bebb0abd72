// plugins::DesktopToast: the desktop stand-in of the phone's toast. Behind the native bridge it
// registers the two classes the game's toast call goes through, with the phone's call forms:
//   "com.latchkey.player.PlayerActivity"  static currentActivity() → the activity, whose
//       getApplicationContext() gives the context and runOnUiThread(runnable) runs the proxy's
//       "run" (here at once, on the main thread, which stands in for the UI thread);
//   "android.widget.Toast"  static LENGTH_LONG(), static makeText(context, text, duration) → a
//       toast whose show() puts the text over the game.
// A shown toast is a strip near the bottom of the screen, above every canvas of the game, that
// goes away by itself after 3.5 s (2 s for a short one); its text is logged too.
//
// Objects, for tests and playthroughs: a root "Toast" with "Strip/Label".
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace plugins {

class DesktopToast {
public:
    static constexpr const char* kPlayerClass = "com.latchkey.player.PlayerActivity";
    static constexpr const char* kToastClass = "android.widget.Toast";
    static constexpr const char* kObjectName = "Toast";
    static constexpr int kLengthShort = 0;
    static constexpr int kLengthLong = 1;
    static constexpr int kSortingOrder = 29000;  // above the game, below native dialogs

    static void Install(engine::Engine& engine);

    // Shows the text for the duration's time, replacing a toast still showing.
    void Show(const std::string& text, int duration);
    const std::string& lastText() const { return lastText_; }

private:
    engine::Ref<engine::GameObject> shown_;
    std::string lastText_;
};

}  // namespace plugins
