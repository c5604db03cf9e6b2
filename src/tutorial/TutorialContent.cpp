/*
 * Turns a page record into a visible page: the record gives the position and the index, and the
 * index picks the picture.
 */
#include "tutorial/TutorialContent.h"

#include "data/TutorialTag.h"
#include "tutorial/TutorialBridgeData.h"

#include <string>

namespace tutorial {

TutorialContent* TutorialContent::create() {
    return engine::createAutoreleased<TutorialContent>();
}

bool TutorialContent::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::TutorialTag::TUTORIAL_CLASS_CONTENT);
    return true;
}

void TutorialContent::setInitData(BaseBridgeData* data) {
    auto* page = dynamic_cast<TutorialBridgeData*>(data);
    // Null or a record of another type leaves the page without a picture.
    if (page == nullptr) {
        return;
    }
    addChild(page);
    index_ = page->getIndex();
    setPosition(page->getContentPosition());
    createPageImage(index_);
}

void TutorialContent::createPageImage(int index) {
    // Picture names count from 1, so index 0 loads "page_tutorial_1.jpg".
    createContentImage("page_tutorial_" + std::to_string(index + 1) + ".jpg");
}

} // namespace tutorial
