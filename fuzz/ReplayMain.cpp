// fuzz_smoke: the fuzz targets in the ordinary sanitizer build, where there is no libFuzzer. It
// runs one target on every seed file, then on seeds changed at random (bits flipped, bytes set, put in,
// cut, repeated, brackets and quotes added) until the time is up, with a fixed random seed, so
// ctest runs each target for a few seconds on every build and a target that no longer builds or
// breaks on its own seeds is seen at once. The search that follows coverage is libFuzzer's, in
// the clang build of scripts/fuzz.
//
//   fuzz_smoke TARGET SEED_FOLDER SECONDS
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/ReplayTargets.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Mutate(Bytes& bytes, std::mt19937& random) {
    auto below = [&random](size_t n) {
        return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random);
    };
    static const char kTokens[] = "[]{}\",:\\0-1e9.";
    const int changes = 1 + static_cast<int>(below(4));
    for (int i = 0; i < changes; ++i) {
        const size_t at = below(bytes.size() + 1);
        switch (below(6)) {
            case 0:
                if (at < bytes.size()) bytes[at] ^= static_cast<uint8_t>(1u << below(8));
                break;
            case 1:
                if (at < bytes.size()) bytes[at] = static_cast<uint8_t>(below(256));
                break;
            case 2:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             static_cast<uint8_t>(kTokens[below(sizeof kTokens - 1)]));
                break;
            case 3: {
                const size_t length = std::min(bytes.size() - std::min(at, bytes.size()), below(64) + 1);
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, bytes.size())),
                            bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, bytes.size()) + length));
                break;
            }
            case 4: {
                if (at >= bytes.size()) break;
                const size_t length = std::min(bytes.size() - at, below(256) + 1);
                const Bytes piece(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(below(bytes.size() + 1)),
                             piece.begin(), piece.end());
                break;
            }
            case 5:
                bytes.resize(std::min(bytes.size(), at));
                break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const ReplayTarget* target = nullptr;
    for (const ReplayTarget& t : ReplayTargets()) {
        if (argc == 4 && t.name == argv[1]) target = &t;
    }
    if (!target) {
        std::fprintf(stderr, "usage: %s TARGET SEED_FOLDER SECONDS; the targets:", argv[0]);
        for (const ReplayTarget& t : ReplayTargets())
            std::fprintf(stderr, " %.*s", static_cast<int>(t.name.size()), t.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<Bytes> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
        if (entry.is_regular_file()) seeds.push_back(Read(entry.path()));
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "%s: no seeds in %s\n", argv[1], argv[2]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(std::atof(argv[3]));
    long runs = 0;
    for (const Bytes& seed : seeds) {
        target->run(seed.data(), seed.size());
        ++runs;
    }
    std::mt19937 random(1);
    while (std::chrono::steady_clock::now() < end) {
        Bytes input = seeds[std::uniform_int_distribution<size_t>(0, seeds.size() - 1)(random)];
        Mutate(input, random);
        target->run(input.data(), input.size());
        ++runs;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %ld runs in %.1f s (%zu seeds, then changed seeds)\n", argv[1], runs, seconds,
                seeds.size());
    return 0;
}
