// engine::Text: a line or block of text drawn in its rectangle with the game's font at a pixel
// size, colour and alignment. The renderer lays the text out and draws it from the font cache;
// the text itself has no mesh, but takes the pointer over its rectangle like any graphic.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;

    const std::string& get_text() const { return text; }
    void set_text(const std::string& value) { text = value; }

    static void Reflect(TypeBuilder<Text>& type);

protected:
    void OnPopulateMesh(VertexHelper& vertices) override { vertices.Clear(); }
};

}  // namespace engine
