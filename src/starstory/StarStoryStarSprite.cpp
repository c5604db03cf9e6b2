/*
 * Reads which star is being grown and makes its picture for the stories. The range check sits in
 * readGrowStar alone, and createGrowStarSprite relies on it before it builds a frame name.
 */
#include "starstory/StarStoryStarSprite.h"

#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "lib/SingletonReadSaveData.h"

#include <string>

namespace starstory {

int readGrowStar() {
    const int star = lib::SingletonReadSaveData::getInstance()->readIntegerData(
        data::DataKey::DATAKEY_INT_GROW_STAR);
    // 1 and MAX_STAR_NUM are still accepted; 0 and MAX_STAR_NUM + 1 are not.
    if (star < 1 || star > data::GameConstData::MAX_STAR_NUM) {
        return data::CommonConstData::INIT_VALUE_INT;
    }
    return star;
}

engine::Sprite* createGrowStarSprite() {
    const int star = readGrowStar();
    if (star == data::CommonConstData::INIT_VALUE_INT) {
        return nullptr;
    }
    // The frames must be in the cache before a sprite can be made by frame name; star 3 asks for
    // "star_3.png".
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("star_content.plist",
                                                                 "star_content.png");
    engine::Sprite* sprite =
        engine::Sprite::createWithSpriteFrameName("star_" + std::to_string(star) + ".png");
    if (sprite != nullptr) {
        sprite->setScale(STAR_STORY_SCALE);
    }
    return sprite;
}

} // namespace starstory
