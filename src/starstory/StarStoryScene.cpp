/*
 * Builds scene 7 from a background picture, the story music and the actors of two creators, one
 * for the laboratory, ground and star and one for the fire trail. The flow states given to
 * initScene are those of story 1, separate from the ones stories 2 and 3 use.
 */
#include "starstory/StarStoryScene.h"

#include "data/SoundData.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "lib/Sound.h"
#include "starstory/StarStoryCreator.h"
#include "starstory/StarStoryEffectCreator.h"

namespace starstory {

StarStoryScene* StarStoryScene::create() {
    return engine::createAutoreleased<StarStoryScene>();
}

engine::Scene* StarStoryScene::createScene() {
    return BaseScene::createScene(create());
}

bool StarStoryScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    initScene("StarStoryScene", data::State::FLOW_STARSTORY_CREATE_CLASS,
              data::State::FLOW_STARSTORY_LOAD, data::State::FLOW_STARSTORY_START);
    return true;
}

void StarStoryScene::createContents() {
    if (engine::Sprite* back = engine::Sprite::create("back_starstory.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
    // Started outside the check above, so the music plays even without the background picture. The
    // scenes of stories 2 and 3 start no music themselves and rely on this call.
    lib::Sound::playBGM(data::SoundData::BGM_STARSTORY, true);
}

void StarStoryScene::createClasses() {
    // Both creators and all five actors ask for the same layer, VIEW_MOST_BACK, so the layer
    // number does not say which one covers another.
    createStoryClasses();
    createEffectClasses();
}

void StarStoryScene::createStoryClasses() {
    using data::StarStoryTag;
    constexpr int z = data::State::VIEW_MOST_BACK;
    addCreator(StarStoryCreator::create(), z,
               {{StarStoryTag::STARSTORY_CLASS_BACK_LAB, z},
                {StarStoryTag::STARSTORY_CLASS_BACK_EARTH, z},
                {StarStoryTag::STARSTORY_CLASS_CONTENT_FIRE, z}});
}

void StarStoryScene::createEffectClasses() {
    using data::StarStoryTag;
    constexpr int z = data::State::VIEW_MOST_BACK;
    addCreator(StarStoryEffectCreator::create(), z,
               {{StarStoryTag::STARSTORY_CLASS_EFFECT_SHINE_FIRELINE, z},
                {StarStoryTag::STARSTORY_CLASS_EFFECT_LINE, z}});
}

} // namespace starstory
