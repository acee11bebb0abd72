// game::RegisterSdkTypes: registers the SDK facade, the channel marker and the components a channel
// table may attach (and the table's record) with the type registry. Safe to call more than once.
#pragma once

namespace game {

void RegisterSdkTypes();

}  // namespace game
