/*
 * Assembles the album by giving creators lists of tags and depths, from which the objects are made
 * and placed. init tells the base scene which states the album goes through, and createContents
 * and createClasses supply the backdrop and the objects. The parts then find each other by tag:
 * AlbumBoardFactory, for one, looks up the scroll manager, board creator and layout data in this
 * scene, so a tag dropped from a list here also breaks the parts that search for it.
 */
#include "album/AlbumScene.h"

#include "album/AlbumBoardCreator.h"
#include "album/AlbumButtonCreator.h"
#include "album/AlbumLabelCreator.h"
#include "base/ChildByTag.h"
#include "data/AlbumTag.h"
#include "data/DataCreator.h"
#include "data/DataTag.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "harvest/HarvestEffectCreator.h"
#include "harvest/effects/HarvestBlackEffectCreator.h"
#include "harvest/effects/HarvestCanbelEffectCreator.h"
#include "harvest/effects/HarvestDjungaEffectCreator.h"
#include "harvest/effects/HarvestGoldenEffectCreator.h"
#include "harvest/effects/HarvestRoboroEffectCreator.h"

namespace album {

namespace {

using data::AlbumTag;
using data::HarvestTag;
using data::State;

} // namespace

AlbumScene* AlbumScene::create() {
    return engine::createAutoreleased<AlbumScene>();
}

engine::Scene* AlbumScene::createScene() {
    return BaseScene::createScene(create());
}

bool AlbumScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The last two states must match those the parts register for: AlbumBoardFactory prepares its
    // boards in FLOW_ALBUM_LOAD, and the scroll list, its bar and the kind label are enabled in
    // FLOW_ALBUM_START.
    initScene("AlbumScene", State::FLOW_ALBUM_CREATE_CLASS, State::FLOW_ALBUM_LOAD,
              State::FLOW_ALBUM_START);
    return true;
}

void AlbumScene::createContents() {
    // A missing picture leaves the album without a backdrop but does not stop it.
    if (engine::Sprite* back = engine::Sprite::create("back_album.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
}

void AlbumScene::createClasses() {
    createDataClasses();
    createLabelClasses();
    createBoardClasses();
    createButtonClasses();
    createHarvestCreatorClasses();
    createHarvestEffectSoundClasses();
}

void AlbumScene::createDataClasses() {
    using data::DataTag;
    constexpr int z = State::VIEW_MOST_BACK;
    // The accessor after the keepers: its loading steps look the keepers up.
    addCreator(data::DataCreator::create(), z,
               {{DataTag::DATA_CLASS_HAMSTER_GOLDEN, z},
                {DataTag::DATA_CLASS_HAMSTER_DJUNGA, z},
                {DataTag::DATA_CLASS_HAMSTER_ROBORO, z},
                {DataTag::DATA_CLASS_HAMSTER_CANBEL, z},
                {DataTag::DATA_CLASS_HAMSTER_BLACK, z},
                {DataTag::DATA_CLASS_HAMSTER_ACCESSOR, z}});
}

// The label reads the shown kind from the store itself, so nothing is passed to it here.
void AlbumScene::createLabelClasses() {
    constexpr int z = State::VIEW_MOST_BACK;
    addCreator(AlbumLabelCreator::create(), z, {{AlbumTag::ALBUM_CLASS_LABEL_HAMSTER_KIND, z}});
}

void AlbumScene::createBoardClasses() {
    constexpr int back = State::VIEW_MOST_BACK;
    constexpr int centre = State::VIEW_CENTER;
    // The boards are absent from this list because their number depends on the shown kind;
    // AlbumBoardFactory makes them later with this same creator.
    BaseCreator* creator =
        addCreator(AlbumBoardCreator::create(), back,
                   {{AlbumTag::ALBUM_CLASS_BOARD_MANAGER_SCROLL, State::VIEW_BACK},
                    {AlbumTag::ALBUM_CLASS_BOARD_FACTORY, back},
                    {AlbumTag::ALBUM_CLASS_BOARD_ADD_DATA, back},
                    {AlbumTag::ALBUM_CLASS_VIEW_PANEL, State::VIEW_BACK},
                    {AlbumTag::ALBUM_CLASS_SCROLL_BAR, back}});
    // Has to follow addCreator, which puts the panel in the scene for this lookup. These parts
    // become children of the panel, so their positions are relative to it, the share buttons reach
    // it through getParent(), and they appear in the rendered picture unless hidden. The shine
    // lies at the back, behind the name and the numbers.
    placeActors(childByTag<engine::Node>(this, AlbumTag::ALBUM_CLASS_VIEW_PANEL), creator,
                {{AlbumTag::ALBUM_CLASS_EFFECT_BACK_SHINE, back},
                 {AlbumTag::ALBUM_CLASS_VIEW_PANEL_NAME, centre},
                 {AlbumTag::ALBUM_CLASS_VIEW_RARE, back},
                 {AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET, centre},
                 {AlbumTag::ALBUM_CLASS_BUTTON_PANEL_CLOSE, centre},
                 {AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE, back},
                 {AlbumTag::ALBUM_CLASS_LABEL_POINT, centre},
                 {AlbumTag::ALBUM_CLASS_LABEL_ALL_NUM, centre}});
}

// The back button belongs to the scene and not to the panel, so it stays out of the shared
// picture.
void AlbumScene::createButtonClasses() {
    constexpr int z = State::VIEW_MOST_BACK;
    addCreator(AlbumButtonCreator::create(), z, {{AlbumTag::ALBUM_CLASS_BUTTON_BACK, z}});
}

// The empty lists add the creators alone: none of their effects is made at this point.
void AlbumScene::createHarvestCreatorClasses() {
    constexpr int z = State::VIEW_MOST_BACK;
    addCreator(harvest::HarvestCanbelEffectCreator::create(), z, {});
    addCreator(harvest::HarvestGoldenEffectCreator::create(), z, {});
    addCreator(harvest::HarvestBlackEffectCreator::create(), z, {});
    addCreator(harvest::HarvestRoboroEffectCreator::create(), z, {});
    addCreator(harvest::HarvestDjungaEffectCreator::create(), z, {});
}

// One effect for each of the five kinds whose keepers createDataClasses adds.
void AlbumScene::createHarvestEffectSoundClasses() {
    constexpr int z = State::VIEW_BACK;
    addCreator(harvest::HarvestEffectCreator::create(), State::VIEW_MOST_BACK,
               {{HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN, z},
                {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA, z},
                {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_ROBORO, z},
                {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_CANBEL, z},
                {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK, z}});
}

} // namespace album
