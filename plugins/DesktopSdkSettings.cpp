/*
 * Turns the ad fill modes into their command-line words and back, using one table for both
 * directions so that they cannot disagree.
 */
#include "plugins/DesktopSdkSettings.h"

namespace plugins {

namespace {
// A new mode needs a row here; without one ParseAdFill cannot return it and AdFillName calls it
// "fill".
constexpr std::pair<AdFill, const char*> kNames[] = {{AdFill::Fill, "fill"},
                                                     {AdFill::NoFill, "nofill"},
                                                     {AdFill::Slow, "slow"},
                                                     {AdFill::FailFirst, "fail-first"}};
}

std::optional<AdFill> ParseAdFill(std::string_view text) {
    for (const auto& [fill, name] : kNames) {
        if (text == name) return fill;
    }
    return std::nullopt;
}

const char* AdFillName(AdFill fill) {
    for (const auto& [value, name] : kNames) {
        if (value == fill) return name;
    }
    return "fill";
}

}  // namespace plugins
