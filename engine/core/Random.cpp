// xoshiro128** seeded through splitmix64; unbiased integer ranges by rejection.
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
// Spreads one 64-bit seed over four 32-bit state words, advances them one step per draw, and maps
// draws onto float and int ranges. The Random statics forward to the current engine's generator,
// so their callers share one sequence and an extra draw anywhere shifts the results that follow.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
    uint64_t state = seed;
    uint64_t a = SplitMix(state), b = SplitMix(state);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t RandomGenerator::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float RandomGenerator::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps: both ends are reachable.
    float unit = static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow int: -2000000000 to 2000000000 gives
    // 4000000000, which still fits uint32_t.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // A multiple of span; draws at or above it are retried so that every remainder is equally
    // likely. For span 10 the limit is 4294967290.
    uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t value;
    do {
        value = NextU32();
    } while (value >= limit);
    return static_cast<int>(min + static_cast<int64_t>(value % span));
}

float Random::Range(float min, float max) {
    return Engine::Current().random().Range(min, max);
}
int Random::Range(int min, int max) {
    return Engine::Current().random().Range(min, max);
}
float Random::value() {
    return Engine::Current().random().Value();
}
void Random::InitState(uint64_t seed) {
    Engine::Current().random().Seed(seed);
}

}  // namespace engine
