#include "game/presentation/TextFit.h"

#include "engine/assets/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void FitTextToRect(engine::Text& text, std::string words, int maxSize, int minSize) {
    text.text = std::move(words);
    text.fontSize = maxSize;
    engine::FontLibrary* fonts = engine::FontLibrary::Default();
    auto* rect = dynamic_cast<engine::RectTransform*>(text.transform());
    if (!fonts || !rect || text.text.empty()) return;
    // Measured at the canvas's own units: the text is drawn at fontSize canvas units per em.
    const engine::Rect box = rect->rect();
    while (text.fontSize > minSize) {
        const engine::TextSize size = fonts->MeasureText(text.text, text.fontSize);
        if (size.width <= box.width && size.height <= box.height) break;
        --text.fontSize;
    }
}
