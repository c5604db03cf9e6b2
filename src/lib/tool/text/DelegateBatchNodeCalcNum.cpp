/*
 * Splits a number into sheet cells and hands each resulting sprite to the text. Plain numbers take
 * two calls, createSign and then createNumImages, which must agree on the digit count and on
 * whether a sign takes a place. Grouped numbers go through one call that works out each glyph's x
 * itself, because commas are narrower than digits.
 */
#include "lib/tool/text/DelegateBatchNodeCalcNum.h"

#include "lib/tool/text/DelegateBatchNodeCommonInfo.h"
#include "lib/tool/text/TextSprite.h"

#include <string>

namespace lib::tool::text {

namespace {

// The digit of `value` at decimal place `power` (0 = units); 0 beyond the 19 places a 64-bit
// value can have.
int digitAt(long long value, int power) {
    for (int i = 0; i < power; ++i) {
        // Stops early once the digits run out, so 42 at place 5 gives the leading zero.
        if (value == 0) {
            return 0;
        }
        value /= 10;
    }
    return static_cast<int>(value % 10);
}

} // namespace

DelegateBatchNodeCalcNum* DelegateBatchNodeCalcNum::create(DelegateBatchNodeCommonInfo* info) {
    return engine::createAutoreleased<DelegateBatchNodeCalcNum>(info);
}

bool DelegateBatchNodeCalcNum::init(DelegateBatchNodeCommonInfo* info) {
    if (!engine::Layer::init() || info == nullptr) {
        return false;
    }
    info_ = info;
    return true;
}

int DelegateBatchNodeCalcNum::countDigit(long long v) {
    // Negating in unsigned arithmetic keeps the lowest 64-bit value valid, whose magnitude does
    // not fit in long long.
    unsigned long long magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

bool DelegateBatchNodeCalcNum::createSign(TextSprite* sprite, bool withSign, long long value,
                                          int digits) {
    if (!withSign) {
        return false;
    }
    // Index `digits` is the leftmost of digits + 1 places. With 3 digits and 14-wide cells the
    // sign sits at -21 and the digits at -7, 7 and 21, provided createNumImages gets a signCount
    // of 1.
    sprite->addSprite(info_->createImage(value >= 0 ? CELL_PLUS : CELL_MINUS, digits + 1, digits));
    return true;
}

void DelegateBatchNodeCalcNum::createNumImages(TextSprite* sprite, int digits, long long absValue,
                                               int signCount) {
    for (int power = digits - 1; power >= 0; --power) {
        sprite->addSprite(info_->createImage(digitAt(absValue, power), digits + signCount, power));
    }
}

bool DelegateBatchNodeCalcNum::createGroupedImages(TextSprite* sprite, bool withSign,
                                                   long long value) {
    if (!info_->hasCell(CELL_COMMA)) {
        return false;
    }
    const int digits = countDigit(value);
    // No comma stands before the first group: 3 digits give 0, 4 give 1, 7 give 2.
    const int commas = (digits - 1) / 3;
    const int cellWidth = info_->getWidth();
    // Half a cell, made even with the cell so that the comma's columns start on a whole pixel.
    int commaWidth = (cellWidth + 1) / 2;
    // A 14-wide cell gives 7, then 8, leaving a margin of 3 on each side.
    commaWidth += (cellWidth - commaWidth) % 2;
    const float cell = static_cast<float>(cellWidth);
    const float comma = static_cast<float>(commaWidth);
    const float width =
        cell * static_cast<float>(digits + (withSign ? 1 : 0)) + comma * static_cast<float>(commas);
    // Left to right, each glyph centred on its own advance.
    float left = -width / 2;
    if (withSign) {
        sprite->addSprite(
            info_->createImagePart(value >= 0 ? CELL_PLUS : CELL_MINUS, cell, left + cell / 2));
        left += cell;
    }
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const std::string text = std::to_string(magnitude);
    for (std::size_t i = 0; i < text.size(); ++i) {
        sprite->addSprite(info_->createImagePart(text[i] - '0', cell, left + cell / 2));
        left += cell;
        // Digits still to come on the right; the test for more than 0 keeps a comma from following
        // the last digit.
        const std::size_t after = text.size() - 1 - i;
        if (after > 0 && after % 3 == 0) {
            sprite->addSprite(info_->createImagePart(CELL_COMMA, comma, left + comma / 2));
            left += comma;
        }
    }
    return true;
}

} // namespace lib::tool::text
