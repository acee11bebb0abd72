// RewardType: what a completed rewarded video grants: the day's text hint, its answer pictures, or
// the opening of the hint mall (which then unlocks what the player needs next).
#pragma once

#include <cstdint>

enum class RewardType : std::int32_t {
    TextTip = 0,
    AnwserTip = 1,
    OpenTishiPanel = 2,
};
