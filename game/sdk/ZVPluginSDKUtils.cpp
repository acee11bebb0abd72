/*
 * Turns a world or screen position into plugin pixels by flipping y against the screen height: on
 * a screen 1920 pixels high, y 1800.5 becomes 119.
 */
#include "game/sdk/ZVPluginSDKUtils.h"

#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"

namespace ZVPluginSDK {

ZVPixelPosition ZVPluginSDKUtils::GetCustomBannerPosition(engine::Vec2 worldPos,
                                                          const engine::Camera* camera) {
    engine::Vec3 screen{worldPos.x, worldPos.y, 0};
    if (camera != nullptr) screen = camera->WorldToScreenPoint(screen);
    return {static_cast<int>(screen.x),
            static_cast<int>(static_cast<float>(engine::Screen::height()) - screen.y)};
}

}  // namespace ZVPluginSDK
