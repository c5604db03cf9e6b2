/*
 * Every way of creating a label ends in the overload that takes a finished one, so swapping the
 * child and recording it in label_ happen in one place. Updating afterwards only changes that
 * label's text.
 */
#include "base/BaseLabelInfo.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "lib/Texts.h"

#include <string>

void BaseLabelInfo::createLabelInfo(const std::string& text, const std::string& font, int size) {
    createLabelInfo(text, font, size, 0);
}

void BaseLabelInfo::createLabelInfo(const std::string& text, const std::string& font, int size,
                                    int depth) {
    createLabelInfo(engine::LabelTTF::create(text, font, static_cast<float>(size)), depth);
}

void BaseLabelInfo::createLabelInfo(engine::LabelTTF* label, int depth) {
    if (label == nullptr) {
        return;
    }
    // Passing the label already held skips this removal, so it stays in place.
    if (label_ != nullptr && label_ != label) {
        removeChild(label_, true);
    }
    if (label->getParent() != this) {
        if (label->getParent() != nullptr) {
            // The extra reference keeps the label alive between leaving its old parent and being
            // added here.
            engine::RefPtr<engine::LabelTTF> keep(label);
            label->removeFromParentAndCleanup(false);
            addChild(label, depth);
        } else {
            addChild(label, depth);
        }
    }
    label_ = label;
}

void BaseLabelInfo::updateLabelInfo(int kind) {
    if (label_ == nullptr) {
        engine::log("ラベルがない");
        return;
    }
    if (kind == DATA_KIND_NUM) {
        // updateInfo must have stored the value first.
        label_->setString(lib::Texts::number(getNumData()));
    } else if (kind == DATA_KIND_STRING) {
        label_->setString(getStringData());
    }
}
