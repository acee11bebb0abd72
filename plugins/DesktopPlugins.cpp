// The list of desktop stand-ins.
#include "plugins/DesktopPlugins.h"

#include "engine/core/Engine.h"
#include "plugins/DesktopDialogs.h"

namespace plugins {

void RegisterDesktopPlugins() { engine::Engine::RegisterModule("plugins.nativeDialog", &DesktopDialogs::Install); }

}  // namespace plugins
