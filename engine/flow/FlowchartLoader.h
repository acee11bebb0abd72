// The scene-file form of flowcharts. A flowchart is one component whose blocks, with their event
// handler and their commands, are written inline, in the order they run; the loader makes the
// blocks, handlers and commands components of the flowchart's object (so commands may also have
// per-frame hooks, and references to them work like any other component's):
//
//   { "type": "Flowchart",
//     "variables": [ { "key": "Opened", "type": "boolean", "value": false },
//                    { "key": "Tries",  "type": "integer" },
//                    { "key": "Door",   "type": "object",  "value": "@Room/Door" } ],
//     "blocks": [
//       { "name": "Open",
//         "description": "the player taps the door",
//         "handler": { "type": "ObjectClicked", "clickableObject": "@Room/Door:Clickable2D" },
//         "commands": [
//           { "type": "SetVariable", "variable": "Tries", "operation": "+=", "value": 1 },
//           { "type": "If", "variable": "Tries", "compare": ">=", "value": 3 },
//             { "type": "SetActive", "target": {"variable": "Door"}, "active": false },
//           { "type": "Else" },
//             { "type": "Wait", "_duration": 0.5 },
//           { "type": "End" } ] } ] }
//
// Variable kinds: boolean, integer, float, string, vector3, object, transform, animator, sprite; a
// missing "value" is the kind's zero (false, 0, "", empty reference). A block needs a unique
// "name"; "handler" and "description" are optional. A command or handler is {"type": class name,
// then its fields}; value fields take a literal or {"variable": "Key"} (see FlowCodecs.h), and
// "enabled": false makes the block skip a command. Mistakes are logged with the file, the JSON
// pointer and, in words, the block, the command index and the field; the rest still loads.
#pragma once

namespace engine {

class Flowchart;
template <typename T>
class TypeBuilder;

// Declares the flowchart's "blocks" field, whose reader builds the components described above.
void AddBlocksField(TypeBuilder<Flowchart>& type);

}  // namespace engine
