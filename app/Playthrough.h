// The playthrough runner: `latchkey --play SCRIPT.json` plays a scripted session through the real
// event system, headless (or in a window with --window), and exits 1 at the first expectation that
// fails, naming the step and what it saw. A script:
//
//   { "name": "demo", "scene": "Scenes/Demo", "lang": "zh-CN",   // lang: the device language
//     "ads": "nofill", "channel": "googleplay",   // the desktop plugin's fill and store channel
//     "steps": [
//       { "tap": "UICanvas/Open_Bt" },                 // an object by path, or a point [x, y]
//       { "drag": { "from": "Key", "to": [600, 400], "seconds": 0.5 } },
//       { "drag": { "from": "Slot", "to": "Room/Lock", "offset": [0, -80], "holdFrames": 2 } },
//            // offset: pixels added to "to"; holdFrames: frames the pointer rests at the end before
//            // the release (default 2, so the drop target has seen the object arrive)
//       { "hold": { "at": "UICanvas/Bt", "seconds": 1.2 } },   // "screenshot": "name" takes one
//            // "screenshotAt" seconds into the hold (default halfway)
//       { "back": true },
//       { "wait": 0.5 }, { "waitFrames": 3 },
//       { "seed": 7 },    // the random generator starts afresh from this seed: moves that dodge what
//                         // a mini-game throws at random places then meet the same throws wherever
//                         // the script is played from
//       { "expect": { "active": "UICanvas/Door" } },   // or "inactive"
//       { "expect": { "text": "UICanvas/Title", "equals": "Opened" } },   // or "contains"
//       { "expect": { "prefs": "_Volume", "equals": 1 } },
//       { "expect": { "at": "Room/Key", "screen": [200, 700], "within": 4 } },  // screen place
//       { "expect": { "log": "a line that was logged" } },
//       { "expect": { "file": "/Level.json", "pointer": "/0/isPass", "equals": true } },
//       { "expect": { "sound": "win", "volume": 0.8 } },     // a clip played (volume optional)
//       { "expect": { "language": "zh-CN" } },               // the language the game sees
//       { "expect": { "sprite": "UICanvas/Banner", "equals": "panel" } },  // an image's sprite
//       { "expect": { "quit": true } },    // the game asked to end (after that only expectations)
//       { "screenshot": "after-open" },
//       { "restart": true } ] }
//
// A step spends at most an hour of game time: seconds are 0 to 3600, frame counts 0 to 216000,
// points within a million pixels; anything else stops the run naming the step and the field.
// "name" (default: the script's file name) names the fresh data folder, so it is one plain name.
//
// A script starts from the data folder it is given (--data-dir), or a fresh empty one; in a fresh
// one, "saved": {"/Level.json": [...]} writes each file of saved progress before the start.
// --scene, --lang, --ads and --channel on the command line win over the script's own.
#pragma once

#include "app/CommandLine.h"

namespace app {

int RunPlaythrough(const Options& options);

}  // namespace app
