#pragma once

#include "engine/Layer.h"

#include <vector>

namespace lib::tool::text {

class TextInfo;
class TextSpriteSimple;

// The layout of a glyph list: scaling every glyph and lining the group up on a position.
class TextSpriteHandler : public engine::Layer {
public:
    static TextSpriteHandler* create();

    // Sets every glyph's horizontal and vertical scale.
    void setFontScale(engine::Vec2 scale, const std::vector<TextSpriteSimple*>& glyphs) const;
    // Measures the text (stored in the info) and places each glyph at
    // (base x * scale x + p.x + lag, base y * scale y + p.y).
    void changeCenterPosition(engine::Vec2 p, TextInfo* info,
                              const std::vector<TextSpriteSimple*>& glyphs) const;
    // Sum of the glyphs' scaled widths.
    float calcTextWidth(const std::vector<TextSpriteSimple*>& glyphs) const;
    // How far the centred group moves for the alignment: half the width to the right for left
    // alignment, to the left for right alignment.
    float calcCenterLag(const TextInfo* info, float textWidth) const;
};

} // namespace lib::tool::text
