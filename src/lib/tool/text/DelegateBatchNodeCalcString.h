#pragma once

#include "engine/Layer.h"

#include <string>

namespace lib::tool {
class TextSprite;
}

namespace lib::tool::text {

class DelegateBatchNodeCommonInfo;

// Turns a short text into glyphs of the selected sheet: a character at index i of the alphabet
// is drawn with cell i; characters the alphabet lacks leave their place empty.
class DelegateBatchNodeCalcString : public engine::Layer {
public:
    // The cell order of the digit sheets.
    static constexpr const char* CHAR_HALF_STRING2 = "0123456789+- ";

    static DelegateBatchNodeCalcString* create(DelegateBatchNodeCommonInfo* info);
    bool init(DelegateBatchNodeCommonInfo* info);

    // (index of the first `c` in the alphabet, 0), or (-999, -999) when it is not there.
    static engine::Vec2 changeStringToPoint(char c, const std::string& alphabet);
    void createStringImages(TextSprite* sprite, const std::string& text);
    void createStringImages(TextSprite* sprite, const std::string& text,
                            const std::string& alphabet);

private:
    DelegateBatchNodeCommonInfo* info_ = nullptr; // sibling under the batch-node layer
};

} // namespace lib::tool::text
