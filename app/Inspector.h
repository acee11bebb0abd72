// The flowchart inspector: `latchkey --inspect FILE` prints every flowchart of a scene or prefab
// file as the editor's block view would show it: the flowchart's object and variables, each block
// with its event handler, and each command's index (indented by its if/else depth), display name,
// summary and button colour. In a terminal the colour is drawn as an ANSI swatch; with
// --inspect-html OUT the same goes to an HTML page. Load mistakes go to the log as usual.
//
//   Flowchart "Logic" (2 variables, 1 block)
//     variable Tries: integer = 0
//     block "Open"  handler Object Clicked: Door
//       0  If            Tries >= 3             (253, 253, 150, 255)
//       1    Set Active  Door = false           (235, 191, 217, 255)
#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Math.h"

namespace app {

struct InspectedCommand {
    int index = 0;
    int indent = 0;  // if/else depth
    std::string name;
    std::string summary;
    engine::Color colour;
    bool enabled = true;
};

struct InspectedBlock {
    std::string name;
    std::string description;
    std::string handler;         // display name, empty without one
    std::string handlerSummary;  // what the handler watches
    std::vector<InspectedCommand> commands;
};

struct InspectedFlowchart {
    std::string object;                  // path of its object in the file ("Level/Logic")
    std::vector<std::string> variables;  // "Tries: integer = 0"
    std::vector<InspectedBlock> blocks;
};

// Reads a scene or prefab file (in the current engine); false when it could not be read at all.
bool InspectFile(const std::string& file, std::vector<InspectedFlowchart>* out);

std::string FormatInspection(const std::vector<InspectedFlowchart>& flowcharts, bool ansiColour);
std::string FormatInspectionHtml(const std::vector<InspectedFlowchart>& flowcharts, const std::string& title);

// The --inspect run: prints (and writes the page when asked); the exit code.
int RunInspect(const Options& options);

}  // namespace app
