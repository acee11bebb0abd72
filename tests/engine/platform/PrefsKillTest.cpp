// A writer killed at any moment leaves a prefs file that parses and holds either the value before
// or the value after the change being written, never a torn or empty file. A child process writes
// in a tight loop and is killed with SIGKILL at random moments (fixed seed, bounded time).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/PlatformServices.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsStore.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Long values: each write takes several kilobytes, so a kill lands inside one often.
std::string ValueFor(int counter) {
    return std::string(16 * 1024, counter % 2 ? 'o' : 'e');
}

// Runs in the child until it is killed: each round goes on from the counter the last one left.
[[noreturn]] void WriteForever() {
    int counter = Prefs::GetInt("counter");
    for (;;) {
        ++counter;
        Prefs::SetInt("counter", counter);
        Prefs::SetString("value", ValueFor(counter));
    }
}

TEST(PrefsDurability, AKilledWriterNeverLeavesATornFile) {
    World world;
    const std::filesystem::path file = world.dataDir() / "prefs.json";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMs(1, 25);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);

    int lastCounter = 0;
    bool sawValue = false;
    int rounds = 0;
    for (; rounds < 20 && (rounds < 5 || std::chrono::steady_clock::now() < deadline); ++rounds) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) WriteForever();
        // On a loaded machine the first writer may need a while to get going: let it write once.
        const auto firstWriteDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < firstWriteDeadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << rounds;

        if (!std::filesystem::exists(file)) continue;  // killed before its first write
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
        ASSERT_TRUE(root.is_object()) << "round " << rounds << ": the file does not parse:\n"
                                      << text.str().substr(0, 200);
        ASSERT_TRUE(root.contains("counter") && root["counter"].is_number_integer()) << "round " << rounds;
        int counter = root["counter"].get<int>();
        EXPECT_GE(counter, lastCounter) << "round " << rounds << ": the counter went back";
        lastCounter = counter;
        // The counter is written first, so the value is the one for this counter or the one before.
        if (root.contains("value")) {
            ASSERT_TRUE(root["value"].is_string()) << "round " << rounds;
            std::string value = root["value"].get<std::string>();
            EXPECT_TRUE(value == ValueFor(counter) || value == ValueFor(counter - 1))
                << "round " << rounds << ": a value of " << value.size() << " bytes";
            sawValue = true;
        } else {
            // Only possible while no writer has got as far as its first value: a writer killed
            // between the two writes leaves the counter alone, and the next one goes on from it.
            EXPECT_FALSE(sawValue) << "round " << rounds << ": the value went missing";
        }

        // The store itself loads it without complaint.
        Debug::Capture log;
        PrefsStore store(file);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "round " << rounds;
    }
    EXPECT_GE(rounds, 5);
    EXPECT_GT(lastCounter, 0) << "the writer never got to write";
}

}  // namespace
}  // namespace engine::testing
