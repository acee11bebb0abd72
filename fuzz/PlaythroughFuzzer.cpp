// Playthrough scripts as `latchkey --play` runs them, on the small drop-target scene of the test
// fixtures (a key dragged onto a lock) so that each script boots in moments. The script's data
// and screenshot folders are given inside this process's scratch folder, so nothing it names is
// written anywhere else. A script plays or stops at a step with a message and exit code 1;
// nothing may crash.
#include "app/CommandLine.h"
#include "app/Playthrough.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = fuzz::FreshScratch();
    app::Options options;
    options.headless = true;
    options.contentDir = LATCHKEY_SOURCE_DIR "/tests/fixtures/content";
    options.scene = "Scenes/DropTarget";
    options.playScript = (folder / "script.json").string();
    options.dataDir = (folder / "data").string();
    options.screenshotDir = (folder / "screenshots").string();
    fuzz::WriteFile(options.playScript, fuzz::Text(data, size));
    const int exitCode = app::RunPlaythrough(options);
    fuzz::Check(exitCode == 0 || exitCode == 1, "a playthrough passes (0) or fails (1)");
    return 0;
}
