/*
 * Builds scene 9 from a background picture and the actors of three creators: the star with its
 * effects, the banners with the success panel, and the review request. Most actors are placed by
 * addCreator alone, but the review buttons take a second step because they belong inside the
 * review panel.
 */
#include "starstory/StarStory3Scene.h"

#include "base/ChildByTag.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "starstory/StarStory3Creator.h"
#include "starstory/StarStory3EyecatchCreator.h"
#include "starstory/StarStory3ReviewCreator.h"

namespace starstory3 {

using data::StarStoryTag;
using data::State;

StarStory3Scene* StarStory3Scene::create() {
    return engine::createAutoreleased<StarStory3Scene>();
}

engine::Scene* StarStory3Scene::createScene() {
    return BaseScene::createScene(create());
}

bool StarStory3Scene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    initScene("StarStory3Scene", State::FLOW_STARSTORY3_CREATE_CLASS, State::FLOW_STARSTORY3_LOAD,
              State::FLOW_STARSTORY3_START);
    return true;
}

void StarStory3Scene::createContents() {
    // A picture that cannot be made leaves the scene without a background; the actors do not
    // depend on it.
    if (engine::Sprite* back = engine::Sprite::create("back_starstory3.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
}

void StarStory3Scene::createClasses() {
    constexpr int z = State::VIEW_MOST_BACK;
    // The star has a layer of its own, VIEW_BACK; the sparkle factories and the circle share
    // VIEW_MOST_BACK with their creator.
    addCreator(StarStory3Creator::create(), z,
               {{StarStoryTag::STARSTORY3_CLASS_CONTENT_FIRE, State::VIEW_BACK},
                {StarStoryTag::STARSTORY3_CLASS_EFFECT_SHINE_FIRELINE, z},
                {StarStoryTag::STARSTORY3_CLASS_EFFECT_SHINE_FIRECIRCLE, z},
                {StarStoryTag::STARSTORY3_CLASS_EFFECT_CIRCLE, z}});
    createEyecatchClasses();
    createReviewClasses();
}

void StarStory3Scene::createEyecatchClasses() {
    constexpr int z = State::VIEW_CENTER;
    addCreator(StarStory3EyecatchCreator::create(), State::VIEW_MOST_BACK,
               {{StarStoryTag::STARSTORY3_CLASS_EYECATCH_SUCCESS, z},
                {StarStoryTag::STARSTORY3_CLASS_EYECATCH_CAMERA, z},
                {StarStoryTag::STARSTORY3_CLASS_PANEL_SUCCESS, z}});
}

void StarStory3Scene::createReviewClasses() {
    // The returned creator is kept because it is needed again below to make the buttons.
    BaseCreator* creator =
        addCreator(StarStory3ReviewCreator::create(), State::VIEW_MOST_BACK,
                   {{StarStoryTag::STARSTORY3_CLASS_REVIEW_PANEL, State::VIEW_CENTER}});
    // The panel must already be in the scene for this lookup, so addCreator has to come first. As
    // children of the panel, the buttons take their positions from it and are hidden along with
    // it.
    auto* panel = childByTag<engine::Node>(this, StarStoryTag::STARSTORY3_CLASS_REVIEW_PANEL);
    placeActors(panel, creator,
                {{StarStoryTag::STARSTORY3_CLASS_BUTTON_REVIEW, State::VIEW_MOST_BACK},
                 {StarStoryTag::STARSTORY3_CLASS_BUTTON_REVIEW_CANCEL, State::VIEW_MOST_BACK}});
}

} // namespace starstory3
