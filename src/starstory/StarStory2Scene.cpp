/*
 * Builds scene 8 from a background picture and the two actors of StarStory2Creator. The three flow
 * states given to initScene are story 2's own, one each for creating the classes, loading and
 * starting.
 */
#include "starstory/StarStory2Scene.h"

#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "starstory/StarStory2Creator.h"

namespace starstory2 {

StarStory2Scene* StarStory2Scene::create() {
    return engine::createAutoreleased<StarStory2Scene>();
}

engine::Scene* StarStory2Scene::createScene() {
    return BaseScene::createScene(create());
}

bool StarStory2Scene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    initScene("StarStory2Scene", data::State::FLOW_STARSTORY2_CREATE_CLASS,
              data::State::FLOW_STARSTORY2_LOAD, data::State::FLOW_STARSTORY2_START);
    return true;
}

void StarStory2Scene::createContents() {
    // If the picture cannot be made, the scene simply has no background and the actors are still
    // built.
    if (engine::Sprite* back = engine::Sprite::create("back_starstory2.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
}

void StarStory2Scene::createClasses() {
    using data::StarStoryTag;
    constexpr int z = data::State::VIEW_MOST_BACK;
    // The star gets VIEW_BACK, while its creator and the sparkles share VIEW_MOST_BACK.
    addCreator(StarStory2Creator::create(), z,
               {{StarStoryTag::STARSTORY2_CLASS_CONTENT_FIRE, data::State::VIEW_BACK},
                {StarStoryTag::STARSTORY2_CLASS_EFFECT_SHINE_FIRELINE, z}});
}

} // namespace starstory2
