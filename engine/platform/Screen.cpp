// Static calls on the current engine; with none running the reference size answers.
#include "engine/platform/Screen.h"

#include "engine/platform/PlatformServices.h"

namespace engine {

int Screen::width() {
    PlatformServices* services = PlatformServices::Current();
    return services ? services->screenWidth() : PlatformServices::kDefaultScreenWidth;
}

int Screen::height() {
    PlatformServices* services = PlatformServices::Current();
    return services ? services->screenHeight() : PlatformServices::kDefaultScreenHeight;
}

Rect Screen::safeArea() {
    if (PlatformServices* services = PlatformServices::Current()) return services->safeArea();
    return {0, 0, static_cast<float>(PlatformServices::kDefaultScreenWidth),
            static_cast<float>(PlatformServices::kDefaultScreenHeight)};
}

void Screen::SetSize(int width, int height) {
    if (PlatformServices* services = PlatformServices::Current()) services->SetScreenSize(width, height);
}

void Screen::SetSafeArea(Rect area) {
    if (PlatformServices* services = PlatformServices::Current()) services->SetSafeArea(area);
}

void Screen::ResetSafeArea() {
    if (PlatformServices* services = PlatformServices::Current()) services->SetSafeArea(std::nullopt);
}

}  // namespace engine
