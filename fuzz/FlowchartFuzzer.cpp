// Flowcharts in scene and prefab files, as `latchkey --inspect` reads them: the file is loaded (its
// flowcharts' variables, blocks, handlers and commands built from their JSON) and every flowchart
// is summarised as text and as a page. Mistakes are logged; nothing may crash.
#include <vector>

#include "app/Inspector.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = fuzz::Engine();
    const std::filesystem::path file = fuzz::FreshScratch() / "Fuzz.prefab.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    std::vector<app::InspectedFlowchart> flowcharts;
    if (app::InspectFile(file.string(), &flowcharts)) {
        app::FormatInspection(flowcharts, true);
        app::FormatInspectionHtml(flowcharts, "Fuzz");
    }
    engine.scene().Clear();
    return 0;
}
