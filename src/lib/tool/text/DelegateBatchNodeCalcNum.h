#pragma once

#include "engine/Layer.h"

namespace lib::tool {
class TextSprite;
}

namespace lib::tool::text {

class DelegateBatchNodeCommonInfo;

// Turns an integer into glyphs of the selected digit sheet: cells 0-9 for the digits, 10 for
// "+", 11 for "-" and 13 for the thousands separator ",".
class DelegateBatchNodeCalcNum : public engine::Layer {
public:
    static constexpr int CELL_PLUS = 10;
    static constexpr int CELL_MINUS = 11;
    static constexpr int CELL_COMMA = 13;

    static DelegateBatchNodeCalcNum* create(DelegateBatchNodeCommonInfo* info);
    bool init(DelegateBatchNodeCommonInfo* info);

    // Decimal digits of |v|; 1 for 0.
    static int countDigit(long long v);
    // With `withSign`, adds the "+" (value >= 0) or "-" glyph left of `digits` digits. Whether a
    // sign was added.
    bool createSign(TextSprite* sprite, bool withSign, long long value, int digits);
    // Adds `digits` digit glyphs of `absValue` (leading zeros where it has fewer), placed right of
    // `signCount` sign glyphs.
    void createNumImages(TextSprite* sprite, int digits, long long absValue, int signCount);

    // Adds the sign (with `withSign`) and the digits of `value` with a comma between each group of
    // three from the right, the whole centred on x = 0; each comma takes about half a cell (the
    // middle columns of its cell). False, with
    // nothing added, when the sheet has no comma cell.
    bool createGroupedImages(TextSprite* sprite, bool withSign, long long value);

private:
    DelegateBatchNodeCommonInfo* info_ = nullptr; // sibling under the batch-node layer
};

} // namespace lib::tool::text
