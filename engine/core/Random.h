// engine::Random: the one seedable generator of the engine (xoshiro128**), so that a run with the
// same --seed replays the same choices on every machine. Range(float) includes both ends;
// Range(int) includes min and excludes max, as level scripts expect.
#pragma once

#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0x1a7c4e5ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    float Range(float min, float max);
    int Range(int min, int max);
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint32_t s_[4];
};

// Static shorthands on the current engine's generator.
class Random {
public:
    static float Range(float min, float max);
    static int Range(int min, int max);
    static float value();
    static void InitState(uint64_t seed);
};

}  // namespace engine
