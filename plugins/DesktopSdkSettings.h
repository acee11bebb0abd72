// plugins::DesktopSdkSettings: how the desktop stand-in of the ads/analytics/channel plugin behaves,
// chosen on the command line (--ads, --channel) so players and tests can pick a case:
//   fill        every ad loads after a short delay (the default)
//   nofill      no ad ever loads (each load fails after the delay, as with no network)
//   slow        ads load, but only after several seconds
//   fail-first  the first load of each ad fails, every later one fills
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plugins {

enum class AdFill { Fill, NoFill, Slow, FailFirst };

struct DesktopSdkSettings {
    static constexpr const char* kDefaultChannel = "desktop";
    AdFill fill = AdFill::Fill;
    std::string channel = kDefaultChannel;
};

// "fill", "nofill", "slow", "fail-first"; nothing for any other text.
std::optional<AdFill> ParseAdFill(std::string_view text);
const char* AdFillName(AdFill fill);

}  // namespace plugins
