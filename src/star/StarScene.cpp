/*
 * Assembles the star screen and seeds the random generator. createContents lays the still pictures
 * and starts the music, while createClasses has one creator per group build the actors and place
 * them at their depths. Within the star group the order matters: the box manager has to be in the
 * scene before the box cells, which become its children. The scene holds no fields of its own; the
 * parts are found again through their tags.
 */
#include "star/StarScene.h"

#include "common/CommonBarCreator.h"
#include "data/GameConstData.h"
#include "data/SoundData.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "lib/Sound.h"
#include "star/StarBoxContentBridgeData.h"
#include "star/StarButtonCreator.h"
#include "star/StarCreator.h"
#include "star/StarEffectCreator.h"
#include "star/StarLabelCreator.h"

#include <cstdlib>

namespace star {

using data::StarTag;
using data::State;

namespace {

constexpr float kPictureScale = 1.875f;
constexpr std::uint8_t kLightOpacity = 100;
constexpr float kScoreOffsetX = -115.0f;
constexpr float kScoreOffsetY = -180.0f;
// Pitch argument of the star music.
constexpr float kMusicPitch = 2.0f;

} // namespace

StarScene* StarScene::create() {
    return engine::createAutoreleased<StarScene>();
}

engine::Scene* StarScene::createScene() {
    return BaseScene::createScene(create());
}

bool StarScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // FLOW_STAR_CREATE_CLASS and FLOW_STAR_SELECT are also the limits StarPointLabel uses to tell
    // this screen's states from another's, so a new star state has to lie between them.
    initScene("StarScene", State::FLOW_STAR_CREATE_CLASS, State::FLOW_STAR_LOAD,
              State::FLOW_STAR_SELECT);
    // This seeds the one process-wide generator behind lrand48, which drawStarRandom reads too.
    // Each new star scene therefore restarts the sequence from the clock, and the skipped numbers
    // are the first of that sequence.
    srand48(static_cast<long>(engine::clock::now()));
    for (int i = 0; i < RANDOM_SKIP; ++i) {
        lrand48();
    }
    return true;
}

// Each picture is checked on its own, so one that can't be created is left out while the others
// and the music still come.
void StarScene::createContents() {
    const engine::Vec2 centre(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    if (engine::Sprite* back = engine::Sprite::create("back_star.png")) {
        back->setPosition(centre);
        back->setScale(kPictureScale);
        addChild(back, State::VIEW_MOST_BACK);
    }
    for (const char* file : {"effect_light_left.png", "effect_light_right.png"}) {
        if (engine::Sprite* light = engine::Sprite::create(file)) {
            light->setPosition(centre);
            // 100 out of 255 is about 39 percent, so the background shows through both lights.
            light->setOpacity(kLightOpacity);
            light->setScale(kPictureScale);
            addChild(light, State::VIEW_CENTER);
        }
    }
    if (engine::Sprite* score = engine::Sprite::create("back_score.png")) {
        // Measured from the centre: on a display of 640 by 960 the score back lands at (205, 300).
        score->setPosition(centre.x + kScoreOffsetX, centre.y + kScoreOffsetY);
        addChild(score, State::VIEW_CENTER);
    }
    lib::Sound::playBGM(data::SoundData::BGM_STAR, true, kMusicPitch);
}

void StarScene::createClasses() {
    createCommonBarClasses();
    createStarClasses();
    createButtonClasses();
    createLabelClasses();
    createEffectClasses();
}

void StarScene::createCommonBarClasses() {
    common::CommonBarCreator::createCommonBar(this);
}

void StarScene::createStarClasses() {
    // The returned creator is kept because the box cells, the profile, the page and the next-star
    // selection are made from it further down. The box manager is in this first list so that the
    // lookup below can find it.
    BaseCreator* creator = addCreator(StarCreator::create(), State::VIEW_MOST_BACK,
                                      {{StarTag::STAR_CLASS_CONTENT, State::VIEW_BACK},
                                       {StarTag::STAR_CLASS_EYECATCH_LEVEL, State::VIEW_FRONT},
                                       {StarTag::STAR_CLASS_EYECATCH_CAMERA, State::VIEW_FRONT},
                                       {StarTag::STAR_CLASS_BAR_LEVEL, State::VIEW_CENTER},
                                       {StarTag::STAR_CLASS_BOX_MANAGER, State::VIEW_MOST_BACK}});
    // Without the creator none of the remaining star actors can be made; the other groups are
    // still built by createClasses.
    if (creator == nullptr) {
        return;
    }
    // If the box manager is missing only its cells are left out; the actors placed after this
    // block don't depend on it.
    if (engine::Node* box = getChildByTag(StarTag::STAR_CLASS_BOX_MANAGER)) {
        for (int index = 0; index < data::GameConstData::STAR_BOX_INTO_NUM; ++index) {
            StarBoxContentBridgeData* cell = StarBoxContentBridgeData::create();
            Actor* content = creator->createActor(StarTag::STAR_CLASS_BOX_CONTENT);
            // A failed cell is skipped, yet the index still advances, so the cells after it keep
            // their own numbers.
            if (cell == nullptr || content == nullptr) {
                continue;
            }
            cell->setIndex(index);
            // All cells share one tag, so a lookup by tag can't tell them apart; the index in the
            // bridge data does. The content joins the box before it gets that data, so setInitData
            // runs on an actor that already has its parent.
            box->addChild(content, State::VIEW_MOST_BACK, StarTag::STAR_CLASS_BOX_CONTENT);
            content->setInitData(cell);
        }
    }
    // The profile opens over the box and its page buttons, which would cover its left end.
    placeActors(this, creator,
                {{StarTag::STAR_CLASS_BOX_PROFILE, State::VIEW_FRONT},
                 {StarTag::STAR_CLASS_BOX_PAGE, State::VIEW_MOST_BACK},
                 {StarTag::STAR_CLASS_NEXT_GROW_SELECT, State::VIEW_MOST_BACK}});
}

void StarScene::createButtonClasses() {
    addCreator(StarButtonCreator::create(), State::VIEW_MOST_BACK,
               {{StarTag::STAR_CLASS_BUTTON_LEVELUP, State::VIEW_CENTER},
                {StarTag::STAR_CLASS_BUTTON_NEXT, State::VIEW_MOST_BACK},
                {StarTag::STAR_CLASS_BUTTON_PREV, State::VIEW_MOST_BACK}});
}

void StarScene::createLabelClasses() {
    constexpr int z = State::VIEW_CENTER;
    addCreator(StarLabelCreator::create(), State::VIEW_MOST_BACK,
               {{StarTag::STAR_CLASS_LABEL_LEVEL, z},
                {StarTag::STAR_CLASS_LABEL_SIZE, z},
                {StarTag::STAR_CLASS_LABEL_REMAIN, z},
                {StarTag::STAR_CLASS_LABEL_POINT, z},
                {StarTag::STAR_CLASS_NAME, z}});
}

void StarScene::createEffectClasses() {
    addCreator(StarEffectCreator::create(), State::VIEW_MOST_BACK,
               {{StarTag::STAR_CLASS_EFFECT_BACK_LIGHT, State::VIEW_MOST_BACK},
                {StarTag::STAR_CLASS_EFFECT_ABSORB_FACTORY, State::VIEW_BACK}});
}

} // namespace star
