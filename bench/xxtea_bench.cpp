// Enciphering and deciphering 64 KiB with the configuration cipher, the size class of the SDK
// configuration assets read once at start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "game/framework/ZVEncrypt.h"

namespace {

constexpr std::size_t kSize = 64 * 1024;
const std::string kKey = "q7w3e9r1t5y2u8i4";

Zelvo::ZVBytes Data() {
    Zelvo::ZVBytes data(kSize);
    for (std::size_t i = 0; i < kSize; ++i) data[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return data;
}

void BM_XxteaEncrypt(benchmark::State& state) {
    const Zelvo::ZVBytes data = Data();
    for (auto _ : state) benchmark::DoNotOptimize(Zelvo::ZVEncrypt::Encrypt(data, kKey));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(kSize));
}
BENCHMARK(BM_XxteaEncrypt);

void BM_XxteaDecrypt(benchmark::State& state) {
    const Zelvo::ZVBytes cipher = Zelvo::ZVEncrypt::Encrypt(Data(), kKey);
    for (auto _ : state) benchmark::DoNotOptimize(Zelvo::ZVEncrypt::Decrypt(cipher, kKey));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(kSize));
}
BENCHMARK(BM_XxteaDecrypt);

}  // namespace
