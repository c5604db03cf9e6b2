/*
 * Splits a number into decimal places and has the common info make one sprite per place, which the
 * text sprite then takes in. Sign and digits are added by separate calls that must agree on the
 * layout: when createSign() adds a glyph, createNumImages() needs a signCount of 1, or the two
 * groups are centred differently.
 */
#include "lib/tool/text/DelegateBatchNodeCalcNum.h"

#include "lib/tool/text/DelegateBatchNodeCommonInfo.h"
#include "lib/tool/text/TextSprite.h"

namespace lib::tool::text {

namespace {

// The digit of `value` at decimal place `power` (0 = units); 0 beyond the 19 places a 64-bit
// value can have.
int digitAt(long long value, int power) {
    for (int i = 0; i < power; ++i) {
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
    // Refusing a null info here lets the glyph methods use info_ unchecked.
    if (!engine::Layer::init() || info == nullptr) {
        return false;
    }
    info_ = info;
    return true;
}

int DelegateBatchNodeCalcNum::countDigit(long long v) {
    // Negated as unsigned, because the lowest 64-bit value has no positive signed counterpart.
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
    // Places count from 0 at the right, so with 3 digits the sign takes place 3 of 4.
    sprite->addSprite(info_->createImage(value >= 0 ? CELL_PLUS : CELL_MINUS, digits + 1, digits));
    return true;
}

void DelegateBatchNodeCalcNum::createNumImages(TextSprite* sprite, int digits, long long absValue,
                                               int signCount) {
    // The power serves as the place too. 42 with 4 digits gives 0, 0, 4, 2. absValue must not be
    // negative, as its remainders would be negative cells.
    for (int power = digits - 1; power >= 0; --power) {
        sprite->addSprite(info_->createImage(digitAt(absValue, power), digits + signCount, power));
    }
}

} // namespace lib::tool::text
