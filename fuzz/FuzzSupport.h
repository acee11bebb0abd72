// What every fuzz target shares: the engine set up as the game sets itself up (every type
// registered, the shipped content, a data folder of this process's own under the temporary
// directory, removed at exit), the input as text, and the check that stops a run with a message
// when a property the code promises does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace fuzz {

// The process's engine, made on the first call, headless and in English. Content errors are logged
// as usual; scripts/fuzz closes the targets' stdout and stderr while fuzzing (-close_fd_mask=3) and
// leaves them open to run a reproducer.
engine::Engine& Engine();

// A folder of this process's own, empty on every call (the data folder's "scratch" child): a
// target that writes files starts each input from nothing, and what an input moved aside is
// gone before the next one.
const std::filesystem::path& FreshScratch();

std::string_view Text(const uint8_t* data, size_t size);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Aborts with `what` when `ok` is false, so libFuzzer keeps the input as a crash.
void Check(bool ok, std::string_view what);

}  // namespace fuzz
