/*
 * Draws numbers and short texts as glyphs on the sheet picked by a text sprite's kind. Every draw
 * first goes through updateText, which selects the sheet and takes the old glyphs off, and then
 * hands over to the number or string helper. Both helpers are built on the same common info
 * object, so selecting a sheet means updating that object along with the current sheet here.
 * Sheets have to be registered before a text of their kind is drawn.
 */
#include "base/BaseBatchNode.h"

#include "engine/SpriteBatchNode.h"
#include "lib/Language.h"
#include "lib/tool/text/DelegateBatchNodeCalcNum.h"
#include "lib/tool/text/DelegateBatchNodeCalcString.h"
#include "lib/tool/text/DelegateBatchNodeCommonInfo.h"
#include "lib/tool/text/TextSprite.h"

#include <algorithm>

using lib::tool::TextSprite;
using lib::tool::text::DelegateBatchNodeCalcNum;
using lib::tool::text::DelegateBatchNodeCalcString;
using lib::tool::text::DelegateBatchNodeCommonInfo;

namespace {

// Every digit sheet starts with room for this many glyphs.
constexpr unsigned kSheetCapacity = 29;

} // namespace

bool BaseBatchNode::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Made first because both helpers are created with it. The three become children only once all
    // of them exist.
    commonInfo_ = DelegateBatchNodeCommonInfo::create();
    if (commonInfo_ == nullptr) {
        return false;
    }
    calcNum_ = DelegateBatchNodeCalcNum::create(commonInfo_);
    calcString_ = DelegateBatchNodeCalcString::create(commonInfo_);
    if (calcNum_ == nullptr || calcString_ == nullptr) {
        return false;
    }
    addChild(commonInfo_);
    addChild(calcNum_);
    addChild(calcString_);
    return true;
}

engine::SpriteBatchNode* BaseBatchNode::addSheet(int kind, const std::string& file, int w, int h) {
    return addSheet(kind, engine::SpriteBatchNode::create(file, kSheetCapacity), w, h);
}

engine::SpriteBatchNode* BaseBatchNode::addSheet(int kind, engine::SpriteBatchNode* node, int w,
                                                 int h) {
    // A sheet that could not be made leaves the earlier registration of this kind in place.
    if (node == nullptr) {
        return nullptr;
    }
    if (auto old = sheets_.find(kind); old != sheets_.end()) {
        // The selection is cleared here and in the common info before the old node is removed, so
        // neither keeps pointing at it. A later changeBatchNode has to select a sheet again.
        if (currentSheet_ == old->second.node) {
            currentSheet_ = nullptr;
            commonInfo_->setBatchNode(nullptr);
        }
        removeChild(old->second.node, true);
    }
    addChild(node);
    sheets_[kind] = Sheet{node, w, h};
    return node;
}

engine::SpriteBatchNode* BaseBatchNode::getSheet(int kind) const {
    auto found = sheets_.find(kind);
    return found != sheets_.end() ? found->second.node : nullptr;
}

void BaseBatchNode::changeBatchNode(int kind) {
    auto found = sheets_.find(kind);
    if (found != sheets_.end()) {
        changeBatchNodeValue(found->second.node, found->second.width, found->second.height, kind);
    }
}

void BaseBatchNode::changeBatchNodeValue(engine::SpriteBatchNode* sheet, int w, int h, int kind) {
    currentSheet_ = sheet;
    currentKind_ = kind;
    commonInfo_->setBatchNode(sheet);
    commonInfo_->setWidth(w);
    commonInfo_->setHeight(h);
}

// Moving to another kind leaves the text sprite without glyphs until the next createText; asking
// for the kind it already has keeps them.
void BaseBatchNode::setBatchNodeKind(TextSprite* sprite, int kind) {
    if (sprite == nullptr || sprite->getBatchNodeKind() == kind) {
        return;
    }
    // Must run before the new kind is set: updateText finds the sheet through the sprite's kind,
    // and the glyphs still sit on the old one.
    updateText(sprite);
    sprite->setBatchNodeKind(kind);
}

void BaseBatchNode::updateText(TextSprite* sprite) {
    if (sprite == nullptr) {
        return;
    }
    // Selected even when there is nothing to clean, because the draw that follows relies on this
    // sheet being current.
    changeBatchNode(sprite->getBatchNodeKind());
    if (sprite->getTextCount() > 0) {
        sprite->cleanText(currentSheet_);
    }
}

bool BaseBatchNode::calcSign(TextSprite* sprite, int value) const {
    return sprite->getSign() || value < 0;
}

bool BaseBatchNode::createText(TextSprite* sprite, int value) {
    // Checked here as well as in createImages, since calcSign reads the sprite first.
    if (sprite == nullptr) {
        return false;
    }
    return createImages(sprite, value, calcSign(sprite, value));
}

// Tries the separated form first and falls back to plain digits when grouping does not apply, the
// helper declines, or the result is wider than the field.
bool BaseBatchNode::createImages(TextSprite* sprite, int value, bool withSign) {
    if (sprite == nullptr || sprite->getBatchNodeKind() == 0) {
        return false;
    }
    updateText(sprite);
    if (groupsThousands(sprite, value)) {
        if (calcNum_->createGroupedImages(sprite, withSign, value)) {
            const float field = sprite->getFieldWidth();
            // A field width of zero or less means no limit.
            if (field <= 0 || sprite->getTextWidth() <= field) {
                return true;
            }
            // Too wide with its separators: the plain digits instead.
            sprite->cleanText(currentSheet_);
        }
    }
    // Leading zeros count as digits before the sign is placed, so the sign stands left of them.
    int digits = std::max(DelegateBatchNodeCalcNum::countDigit(value), sprite->getMaxCount());
    // The sign is placed by the padded length: 42 with a max count of 5 counts as 5 digits. The
    // number helper is then told whether a sign was really made, not just asked for.
    int signCount = calcNum_->createSign(sprite, withSign, value, digits) ? 1 : 0;
    // Widened first so that the smallest int has a magnitude too.
    long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    calcNum_->createNumImages(sprite, digits, magnitude, signCount);
    return true;
}

// A max count above the digit count means leading zeros, which rules grouping out: 1234 qualifies
// with a max count of 4 or less but not with 6, and 999 is too short either way.
bool BaseBatchNode::groupsThousands(const TextSprite* sprite, int value) {
    const int digits = DelegateBatchNodeCalcNum::countDigit(value);
    return digits >= 4 && sprite->getMaxCount() <= digits && lib::Language::isEnglish();
}

bool BaseBatchNode::createText(TextSprite* sprite, const std::string& text) {
    return createText(sprite, text, DelegateBatchNodeCalcString::CHAR_HALF_STRING2);
}

// The old glyphs come off first, so the new text replaces the previous one instead of adding to
// it. For kind 0 nothing is touched.
bool BaseBatchNode::createText(TextSprite* sprite, const std::string& text,
                               const std::string& alphabet) {
    if (sprite == nullptr || sprite->getBatchNodeKind() == 0) {
        return false;
    }
    updateText(sprite);
    calcString_->createStringImages(sprite, text, alphabet);
    return true;
}
