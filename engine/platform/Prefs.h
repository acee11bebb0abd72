// engine::Prefs: the player's small persistent settings (volume, first-run flags), typed int,
// float or string, kept in "prefs.json" in the persistent folder of the current engine. Every
// change reaches the disk at once, but for those made while a Batch is alive, which reach it
// together (one write) when the batch ends; Save() only retries a write that failed. A key read as
// another type than it was stored with gives the default.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Several changes made together, such as a first run's defaults, written once at the end of the
    // scope; batches may nest (the outermost one writes).
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace engine
