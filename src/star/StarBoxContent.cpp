/*
 * Shows one cell of the star box and answers the touches handed to it. The cell index arrives in
 * setInitData, after init, and together with the stored page it names the star, so the picture can
 * be rebuilt from save data alone. While the flow is in the page-change state, updateGame redraws
 * the cell once and marks its confirm as finished. Touches go on to the profile node, which is
 * looked up by tag in the scene.
 */
#include "star/StarBoxContent.h"

#include "base/ChildByTag.h"
#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "star/StarBoxContentBridgeData.h"
#include "star/StarBoxPage.h"
#include "star/StarBoxProfile.h"

#include <cstdint>
#include <string>

namespace star {

using data::State;

StarBoxContent* StarBoxContent::create() {
    return engine::createAutoreleased<StarBoxContent>();
}

bool StarBoxContent::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_BOX_CONTENT);
    addEnableState(State::FLOW_STAR_START);
    addConfirm(CONFIRM_CHANGE_BOX);
    schedule(&StarBoxContent::updateGame);
    return true;
}

void StarBoxContent::setInitData(BaseBridgeData* data) {
    auto* cell = dynamic_cast<StarBoxContentBridgeData*>(data);
    if (cell == nullptr) {
        return;
    }
    index_ = cell->getIndex();
    // Index 0 stands at x 295 and index 4 at 4 * 60 + 295 = 535.
    setPosition(static_cast<float>(index_) * CELL_SPACE + FIRST_CELL_X,
                getDisplayEndHeight() - BELOW_TOP);
    createStarImage();
}

int StarBoxContent::calcStarIndex(int page, int index) {
    // Summed wide: a damaged page times five may not fit an int.
    const std::int64_t star =
        std::int64_t{page} * data::GameConstData::STAR_BOX_INTO_NUM + index + 1;
    // Page 5 with index 4 gives 5 * 5 + 4 + 1 = 30, the last star; page 6 with index 0 would give
    // 31 and is answered with INIT_VALUE_INT.
    if (star < 1 || star > data::GameConstData::MAX_STAR_NUM) {
        return data::CommonConstData::INIT_VALUE_INT;
    }
    return static_cast<int>(star);
}

int StarBoxContent::getStarIndex() const {
    return calcStarIndex(StarBoxPage::readPage(), index_);
}

void StarBoxContent::createStarImage() {
    if (engine::Node* old = getContentImage()) {
        removeChild(old, true);
        // Cleared at once, because the return on a failed sprite below would otherwise leave a
        // pointer to the removed picture.
        setContentImage(nullptr);
    }
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("star_content.plist");
    const int star = getStarIndex();
    noStar_ = star == data::CommonConstData::INIT_VALUE_INT;
    // A cell without a star borrows the picture of star 1, which then stays hidden.
    engine::Sprite* image = engine::Sprite::createWithSpriteFrameName(
        "star_" + std::to_string(noStar_ ? 1 : star) + ".png");
    if (image == nullptr) {
        return;
    }
    image->setScale(IMAGE_SCALE);
    // Visibility is also what executeContent tests, so a closed star ignores touches without a
    // second look at the save data.
    image->setVisible(!noStar_ &&
                      getRead()->readBoolData(data::DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, star));
    createContentImage(image);
}

void StarBoxContent::executeContent(engine::Vec2 p, const std::string& key) {
    engine::Node* image = getContentImage();
    if (image == nullptr || !image->isVisible()) {
        return;
    }
    auto* profile = childByTag<StarBoxProfile>(getScene(), data::StarTag::STAR_CLASS_BOX_PROFILE);
    if (profile == nullptr) {
        return;
    }
    if (key == "touch") {
        profile->createProfile(getStarIndex());
        profile->setVisible(true);
    } else if (key == "end") {
        profile->setVisible(false);
    }
}

void StarBoxContent::updateGame(float seconds) {
    if (getState()->state() != State::FLOW_STAR_CHANGEBOX) {
        // Outside the page change the confirm is reset, so that the next change draws again.
        resetConfirm(CONFIRM_CHANGE_BOX);
        return;
    }
    if (!isConfirmEnd(CONFIRM_CHANGE_BOX)) {
        createStarImage();
        finishConfirm(CONFIRM_CHANGE_BOX);
    }
}

} // namespace star
