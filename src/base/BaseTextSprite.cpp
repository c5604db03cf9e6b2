/*
 * Draws a label's number or text by handing its one text sprite to the current batch node. init
 * creates the sprite and setBatchNode supplies the node and the sheet kind. updateTextInfo then
 * draws whatever data the setters stored last; without a node it only logs.
 */
#include "base/BaseTextSprite.h"

#include "base/BaseBatchNode.h"
#include "data/CommonConstData.h"
#include "engine/Log.h"
#include "lib/tool/text/TextSprite.h"

bool BaseTextSprite::init() {
    if (!BaseTextInfo::init()) {
        return false;
    }
    batchKind_ = data::CommonConstData::INIT_VALUE_INT;
    textSprite_ = lib::tool::TextSprite::create();
    if (textSprite_ == nullptr) {
        return false;
    }
    addChild(textSprite_);
    return true;
}

void BaseTextSprite::setBatchNode(BaseBatchNode* node, int kind) {
    if (batchNode_ != nullptr && batchNode_ != node) {
        // The glyphs live in the old node's sheets; they go with it.
        batchNode_->updateText(textSprite_);
        removeChild(batchNode_, true);
    }
    // A node set again is already a child and must not be added twice; only its kind changes then.
    if (node != nullptr && node != batchNode_) {
        addChild(node);
    }
    batchNode_ = node;
    batchKind_ = kind;
}

void BaseTextSprite::updateTextInfo(int kind) {
    if (batchNode_ == nullptr) {
        engine::log("バッチがない");
        return;
    }
    // Passed before each draw, so a kind changed by setBatchNode takes effect at the next one.
    batchNode_->setBatchNodeKind(textSprite_, batchKind_);
    if (kind == DATA_KIND_NUM) {
        batchNode_->createText(textSprite_, getNumData());
    } else if (kind == DATA_KIND_STRING) {
        if (compareStrings_.empty()) {
            batchNode_->createText(textSprite_, getStringData());
        }
        for (const std::string& alphabet : compareStrings_) {
            batchNode_->createText(textSprite_, getStringData(), alphabet);
        }
    }
}

void BaseTextSprite::createActionToOut(const std::vector<engine::FiniteTimeAction*>& sequence) {
    textSprite_->addAction(sequence);
}
