// ZVPluginSDK::ZVPluginSDKUtils: where on the phone's screen a world position lies, in the plugin's
// pixels (origin at the top left), for placing banner-like ads over their anchors.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace ZVPluginSDK {

struct ZVPixelPosition {
    int x = 0;
    int y = 0;
    friend bool operator==(ZVPixelPosition, ZVPixelPosition) = default;
};

class ZVPluginSDKUtils {
public:
    // With a camera the position (z = 0) is projected to the screen; without one it is taken as
    // screen pixels, origin bottom-left. Both coordinates are truncated toward zero.
    static ZVPixelPosition GetCustomBannerPosition(engine::Vec2 worldPos, const engine::Camera* camera);
};

}  // namespace ZVPluginSDK
