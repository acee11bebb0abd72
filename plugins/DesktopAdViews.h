// plugins::DesktopAdViews: what the desktop ads plugin draws, built from engine UI objects at run
// time. A phone shows a network's ads here; on the desktop the ads are the game's own "house ads"
// (the card album, a day still to play), drawn in the game's colours and always marked "AD".
//
//   banner-like ads: a strip of the asked pixel size, centred on the asked pixel position (origin
//     top left), on a canvas of screen pixels above the game. Objects: root AdObjectName(id) with
//     "Frame", "Frame/Badge", "Frame/Icon", "Frame/Caption".
//   full-screen ads (interstitial, rewarded video): a dim layer over everything and a card with the
//     house ad, a countdown and a button that skips (rewarded) or closes (interstitial). Objects:
//     root AdObjectName(id) with "Dim", "Panel", "Panel/Title", "Panel/Icon", "Panel/Countdown",
//     "Panel/SkipButton" (with "Label").
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace plugins {

enum class AdKind { Banner, Rect, Interstitial, Rewarded };

class DesktopAdViews {
public:
    static constexpr int kBannerSortingOrder = 28000;      // above the game, below toasts
    static constexpr int kFullScreenSortingOrder = 28500;  // below native dialogs

    static std::string AdObjectName(const std::string& adsID);

    static engine::GameObject* MakeStrip(const std::string& adsID, AdKind kind, engine::Vec2 sizePixels);
    // Centres the strip on (x, y), pixels from the top-left corner of the screen.
    static void PlaceStrip(engine::GameObject* root, int x, int y);

    static engine::GameObject* MakeFullScreen(const std::string& adsID, AdKind kind,
                                              std::function<void()> onSkip);
    static void SetCountdown(engine::GameObject* root, AdKind kind, int secondsLeft);
};

}  // namespace plugins
