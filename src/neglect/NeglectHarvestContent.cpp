/*
 * Builds one list row out of a bridge record. setInitData first rules out records that cannot be
 * shown, then adds the backdrop, the food's picture and name, and two labels made by the scene's
 * label creator. The labels are the only place the row's numbers are kept, so getPointValue and
 * getNumValue read them back by tag.
 */
#include "neglect/NeglectHarvestContent.h"

#include "base/BaseCreator.h"
#include "base/BaseTextInfo.h"
#include "base/ChildByTag.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/NeglectTag.h"
#include "data/State.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "neglect/NeglectHarvestBridgeData.h"

namespace neglect {

namespace {

// Both places are relative to the row, since the sprites become its children.
constexpr engine::Vec2 kFoodImagePosition{-150.0f, 0.0f};
constexpr engine::Vec2 kFoodNamePosition{50.0f, 30.0f};

} // namespace

NeglectHarvestContent* NeglectHarvestContent::create() {
    return engine::createAutoreleased<NeglectHarvestContent>();
}

bool NeglectHarvestContent::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_CONTENT);
    return true;
}

// The parent may hold the last reference to the row, so callers must return right after this
// without touching a member.
void NeglectHarvestContent::removeEntry() {
    destory();
    removeFromParent();
}

void NeglectHarvestContent::setInitData(BaseBridgeData* data) {
    auto* bridge = dynamic_cast<NeglectHarvestBridgeData*>(data);
    if (bridge == nullptr) {
        removeEntry();
        return;
    }
    // As a child the record lives as long as the row, and with it the food record it holds.
    addChild(bridge);
    data::HamsterBridgeData* food = bridge->getHamsterData();
    // Checked before the missing food, so an entry with no pieces leaves without a log line.
    if (bridge->getFoodNum() <= 0) {
        removeEntry();
        return;
    }
    if (food == nullptr) {
        engine::log("放置収穫の食べ物がない kind:%d food:%d", bridge->getHamKind(),
                    bridge->getFoodKind());
        removeEntry();
        return;
    }
    saveKey_ = food->getSaveKey();
    createContentImage("back_neglect_content.png");
    createFoodImage(food->getImageName());
    createFoodName(food->getImageName());
    setPosition(bridge->getContentPosition());
    createLabel(data::NeglectTag::NEGLECT_CLASS_LABEL_POINT, food->getPoint());
    createLabel(data::NeglectTag::NEGLECT_CLASS_LABEL_NUM, bridge->getFoodNum());
}

void NeglectHarvestContent::createFoodImage(const std::string& imageName) {
    // The hamster kind is worked out from the image name, and the kind then names the sheet that
    // holds the picture.
    const int kind = data::HamsterDataAccessor::changeSaveKeyToIndex(imageName);
    const std::string sheet =
        "chara_hamster_food_" + data::HamsterDataAccessor::getHamsterImage(kind);
    // The frames must be in the cache before the sprite is made, as the sprite is looked up there
    // by frame name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("chara_" + imageName);
    if (picture == nullptr) {
        return;
    }
    picture->setPosition(kFoodImagePosition);
    // At this scale a frame 256 wide is drawn 75 wide.
    picture->setScale(FOOD_IMAGE_SCALE);
    addChild(picture);
}

void NeglectHarvestContent::createFoodName(const std::string& imageName) {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("name_hamster_food.plist",
                                                                 "name_hamster_food.png");
    engine::Sprite* name = engine::Sprite::createWithSpriteFrameName("name_" + imageName);
    // A missing frame costs the row only its name plate; the rest is still built.
    if (name == nullptr) {
        return;
    }
    name->setPosition(kFoodNamePosition);
    name->setScale(FOOD_NAME_SCALE);
    addChild(name);
}

void NeglectHarvestContent::createLabel(int tag, int value) {
    Actor* actor = nullptr;
    engine::Node* scene = getScene();
    if (auto* creator = childByTag<BaseCreator>(scene, data::NeglectTag::NEGLECT_CLASS_CREATOR)) {
        actor = creator->createActor(tag);
    }
    // The cast gives null both when no actor was made and when the actor is no BaseTextInfo, so
    // one check covers the two cases.
    auto* label = dynamic_cast<BaseTextInfo*>(actor);
    if (label == nullptr) {
        engine::log("放置収穫のラベルを作れない tag:%d", tag);
        return;
    }
    label->setNumData(value);
    // The tag given here is the one labelValue searches for; without it the row's values would
    // read as 0.
    addChild(label, data::State::VIEW_MOST_BACK, tag);
}

int NeglectHarvestContent::labelValue(int tag) const {
    auto* label = childByTag<BaseTextInfo>(this, tag);
    return label != nullptr ? label->getNumData() : 0;
}

int NeglectHarvestContent::getPointValue() const {
    return labelValue(data::NeglectTag::NEGLECT_CLASS_LABEL_POINT);
}

int NeglectHarvestContent::getNumValue() const {
    return labelValue(data::NeglectTag::NEGLECT_CLASS_LABEL_NUM);
}

} // namespace neglect
