// plugins::RegisterDesktopPlugins: puts every desktop stand-in of a native plugin behind the
// engine's native bridge, for every engine made from now on (and the current one). Called once at
// start-up with the other registrations; calling it again does nothing.
#pragma once

namespace plugins {

void RegisterDesktopPlugins();

}  // namespace plugins
