/*
 * Forwards measuring and actions to the content's one picture, with a null check in each call so
 * that a content without a picture can still be asked.
 */
#include "base/ContentFunction.h"

#include "engine/Node.h"

engine::Size ContentFunction::getContentImageSize() const {
    return contentImage_ != nullptr ? contentImage_->getContentSize() : engine::Size();
}

float ContentFunction::getContentImageScale() const {
    return contentImage_ != nullptr ? contentImage_->getScale() : 1.0f;
}

void ContentFunction::runContentImageAction(engine::Action* action) {
    if (contentImage_ != nullptr && action != nullptr) {
        contentImage_->runAction(action);
    }
}
