/*
 * Shows the caught food's hamster in the middle of the screen and makes it breathe. The food's
 * picture name leads first to the hamster kind, which selects the sheet, and then to the frame
 * within that sheet. The food's motion words then each get their chance to start a breathing
 * action on the new picture.
 */
#include "harvest/HarvestHamster.h"

#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/HarvestTag.h"
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace harvest {

HarvestHamster* HarvestHamster::create() {
    return engine::createAutoreleased<HarvestHamster>();
}

bool HarvestHamster::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_HAMSTER);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    return true;
}

void HarvestHamster::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    if (food == nullptr) {
        return;
    }
    // The sheet belongs to the kind and holds frames for its foods, so the kind must be worked out
    // from the picture name before anything can be loaded.
    int kind = data::HamsterDataAccessor::changeSaveKeyToIndex(food->getImageName());
    std::string sheet = "chara_hamster_food_" + data::HamsterDataAccessor::getHamsterImage(kind);
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    engine::Sprite* sprite =
        engine::Sprite::createWithSpriteFrameName("chara_" + food->getImageName());
    if (sprite == nullptr) {
        return;
    }
    // Has to come before the loop: createScaleAction works on the content image and does nothing
    // while there is none.
    createContentImage(sprite);
    sprite->setScale(HAMSTER_SCALE);
    for (const std::string& word : food->getEffectKind()) {
        createScaleAction(word, HAMSTER_SCALE);
    }
}

void HarvestHamster::createScaleAction(const std::string& word, float scale) {
    engine::Node* sprite = getContentImage();
    if (sprite == nullptr) {
        return;
    }
    float wideX = scale;
    float wideY = scale;
    // For "move_row" at the base scale of 1.171875, the width grows to about 1.289 while the
    // height stays as it was.
    if (word == "move_row") {
        wideX = 1.1f * scale;
    } else if (word == "move_col") {
        wideY = 1.1f * scale;
    } else {
        return;
    }
    // The second half returns to the exact base scale rather than shrinking by a factor, so
    // repeated breaths do not drift. Out and back take 1.6 s, so 1000 repeats last 1600 s.
    auto* breath =
        engine::Sequence::create({engine::ScaleTo::create(BREATH_SECONDS, wideX, wideY),
                                  engine::ScaleTo::create(BREATH_SECONDS, scale, scale)});
    sprite->runAction(engine::Repeat::create(breath, BREATH_REPEAT));
}

std::string HarvestHamster::getChangeHamKey(const std::string& saveKey, int kind) const {
    return data::HamsterDataAccessor::changeHamsterDataKey(saveKey, kind);
}

} // namespace harvest
