// FitTextToRect: sets a Text's words and picks the largest font size, at most `maxSize`, at which
// they fit the Text's rectangle (never below `minSize`). The engine's Text does not wrap or
// shrink, and a sentence is longer in one language than in another; texts filled in at run time
// (hints, captions) go through this so no translation runs over its box.
#pragma once

#include <string>

namespace engine {
class Text;
}

void FitTextToRect(engine::Text& text, std::string words, int maxSize, int minSize = 18);
