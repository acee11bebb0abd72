// The shared engine and scratch folder of the fuzz targets.
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace fuzz {
namespace fs = std::filesystem;

namespace {

// Builds one engine and one data folder on first use and keeps both until the process exits.
// Engine and FreshScratch reach them through TheProcess, so either may be called first. The
// scratch folder is emptied between inputs but the engine is not rebuilt, so a target must undo
// what it changes there.
struct Process {
    fs::path data;
    fs::path scratch;
    std::unique_ptr<engine::Engine> engine;

    Process() {
        data = fs::temp_directory_path() / ("latchkey-fuzz-" + std::to_string(::getpid()));
        // Process ids are reused, so a run that ended without its destructor may have left this
        // folder behind.
        fs::remove_all(data);
        fs::create_directories(data);
        scratch = data / "scratch";
        app::Options options;
        options.headless = true;
        options.contentDir = LATCHKEY_SOURCE_DIR "/content";
        options.dataDir = data.string();
        options.language = engine::SystemLanguage::English;
        engine = app::MakeEngine(options);
    }
    ~Process() {
        // Destroys the engine before its data folder goes; as a member it would otherwise outlive
        // this body.
        engine.reset();
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
};

Process& TheProcess() {
    // Destroyed on normal exit only: the abort in Check leaves the folder on disk.
    static Process process;
    return process;
}

}  // namespace

engine::Engine& Engine() {
    return *TheProcess().engine;
}

const fs::path& FreshScratch() {
    const fs::path& scratch = TheProcess().scratch;
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    fs::create_directories(scratch);
    return scratch;
}

std::string_view Text(const uint8_t* data, size_t size) {
    // Borrows the input without copying, so the view must not outlive it.
    return {reinterpret_cast<const char*>(data), size};
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Check(bool ok, std::string_view what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
