/*
 * Draws a text by finding each character's index in an alphabet and asking the common info for the
 * cell of that number. The overload without an alphabet uses the digit sheets' order. init()
 * stores the info that the drawing calls rely on.
 */
#include "lib/tool/text/DelegateBatchNodeCalcString.h"

#include "data/CommonConstData.h"
#include "lib/tool/text/DelegateBatchNodeCommonInfo.h"
#include "lib/tool/text/TextSprite.h"

namespace lib::tool::text {

DelegateBatchNodeCalcString*
DelegateBatchNodeCalcString::create(DelegateBatchNodeCommonInfo* info) {
    return engine::createAutoreleased<DelegateBatchNodeCalcString>(info);
}

bool DelegateBatchNodeCalcString::init(DelegateBatchNodeCommonInfo* info) {
    if (!engine::Layer::init() || info == nullptr) {
        return false;
    }
    info_ = info;
    return true;
}

engine::Vec2 DelegateBatchNodeCalcString::changeStringToPoint(char c, const std::string& alphabet) {
    std::size_t index = alphabet.find(c);
    if (index == std::string::npos) {
        // The negative x is what createStringImages() tests for, since real indexes start at 0.
        return {data::CommonConstData::INIT_VALUE, data::CommonConstData::INIT_VALUE};
    }
    return {static_cast<float>(index), 0};
}

void DelegateBatchNodeCalcString::createStringImages(TextSprite* sprite, const std::string& text) {
    createStringImages(sprite, text, CHAR_HALF_STRING2);
}

void DelegateBatchNodeCalcString::createStringImages(TextSprite* sprite, const std::string& text,
                                                     const std::string& alphabet) {
    const int count = static_cast<int>(text.size());
    // From the last character to the first, so index 0 is the rightmost place.
    for (int index = 0; index < count; ++index) {
        // Works byte by byte, so a character of several UTF-8 bytes takes several places.
        char c = text[static_cast<std::size_t>(count - 1 - index)];
        engine::Vec2 cell = changeStringToPoint(c, alphabet);
        if (cell.x < 0) {
            // The index still advances and count stays the full length: in "1x2" the 2 gets place
            // 0, the 1 gets place 2, and place 1 stays empty.
            continue;
        }
        sprite->addSprite(info_->createImage(static_cast<int>(cell.x), count, index));
    }
}

} // namespace lib::tool::text
