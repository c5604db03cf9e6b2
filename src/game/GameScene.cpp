/*
 * Builds the home screen: backdrop, music and the actors that run it. createContents puts up the
 * pictures and counts the visit towards the next full-screen advert, while createClasses adds the
 * actors group by group through their creators. The actors are placed by tag and later find each
 * other in the scene by those same tags, so a tag missing here leaves its partner without a
 * target. The last step of createClasses warms the texture cache for the harvest screen.
 */
#include "game/GameScene.h"

#include "base/BaseCreator.h"
#include "bridge/NativeCodeLauncher.h"
#include "common/CommonBarCreator.h"
#include "data/DataCreator.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/GameTag.h"
#include "data/HamsterDataAccessor.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "game/GameAdMovieCreator.h"
#include "game/GameCreator.h"
#include "game/GameFeverCreator.h"
#include "game/GameInfoCreator.h"
#include "game/GameLiveCameraCreator.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Sound.h"

#include <algorithm>

namespace game {

using data::GameTag;
using data::State;

namespace {

constexpr int kBack = State::VIEW_MOST_BACK;

} // namespace

GameScene* GameScene::create() {
    return engine::createAutoreleased<GameScene>();
}

engine::Scene* GameScene::createScene() {
    return BaseScene::createScene(create());
}

bool GameScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The three states are the ones for creating the actors, loading and play. The actors enable
    // themselves by the same values: GameCalcNeglectFood pays in FLOW_GAME_LOAD, and the labels
    // wait for FLOW_GAME_START.
    initScene("GameScene", State::FLOW_GAME_CREATE_CLASS, State::FLOW_GAME_LOAD,
              State::FLOW_GAME_START);
    return true;
}

void GameScene::createContents() {
    // The backdrop is drawn at 1/1.875 of the design size.
    if (engine::Sprite* back = engine::Sprite::create("back_game.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        back->setScale(1.875f);
        addChild(back);
    }
    if (engine::Sprite* band = engine::Sprite::create("back_info.png")) {
        band->setPosition(getDisplayWidth() * 0.5f, getDisplayEndHeight() - 60);
        addChild(band, State::VIEW_MOST_BACK);
    }
    lib::Sound::playBGM(data::SoundData::BGM_GAME, true);
    countInterstitial();
}

void GameScene::countInterstitial() {
    int count = getRead()->readIntegerData(data::DataKey::DATAKEY_INTERSTITIAL_COUNT);
    // An advert sets the count back to 1, so the next INTERSTITIAL_INTERVAL builds only count up
    // and the one after them shows the next advert. With an interval of 3, the stored count goes
    // 1, 2, 3, 4 and the build that reads 4 shows it.
    if (count <= INTERSTITIAL_INTERVAL) {
        writeIntegerData(data::DataKey::DATAKEY_INTERSTITIAL_COUNT, count + 1);
    } else {
        NativeCodeLauncher::viewInterstitialAd();
        writeIntegerData(data::DataKey::DATAKEY_INTERSTITIAL_COUNT, 1);
    }
}

void GameScene::createClasses() {
    createDataClasses();
    createGameClasses();
    createCommonBar();
    createLiveCamera();
    createInfo();
    createFever();
    createAdMovie();
    prefetchHarvest();
}

void GameScene::prefetchHarvest() {
    // A camera tap shows the harvest at once, with no fade to decode its pictures behind: the
    // ones every harvest shows, and the sheets of the kinds the cameras can show, are made ready
    // while the player looks. The first two kinds go together: camera and sheet orders swap them.
    engine::TextureCache& textures = engine::TextureCache::instance();
    for (const char* name : {"back_harvest.jpg", "number_harvest_point.png",
                             "name_hamster_food.png", "label_hamster_name.png"}) {
        textures.prefetch(name);
    }
    // At least two kinds are loaded even if the save holds 0 or 1, and a damaged large number
    // cannot run past the last kind. A stored 3 loads kinds 0, 1 and 2.
    const int open =
        std::clamp(getRead()->readIntegerData(data::DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM), 2,
                   data::GameConstData::HAMSTER_MAX_KIND);
    for (int kind = 0; kind < open; ++kind) {
        textures.prefetch("chara_hamster_food_" + data::HamsterDataAccessor::getHamsterImage(kind) +
                          ".png");
    }
}

void GameScene::createDataClasses() {
    // GameCalcNeglectFood looks up each kind's data keeper in this scene by tag. A kind without
    // one counts as 0 percent and gathers nothing.
    data::DataCreator::createHamsterData(this);
}

void GameScene::createGameClasses() {
    // The message label must be in the scene by the first frame of play, because the selector
    // looks for it only once.
    addCreator(GameCreator::create(), kBack,
               {{GameTag::GAME_CLASS_NEGLECT_FOOD, kBack},
                {GameTag::GAME_CLASS_BUTTON_TUTORIAL, kBack},
                {GameTag::GAME_CLASS_BUTTON_OPTION, kBack},
                {GameTag::GAME_CLASS_BUTTON_ADMOVIE, State::VIEW_CENTER},
                {GameTag::GAME_CLASS_LABEL_MESSAGE, kBack},
                {GameTag::GAME_CLASS_MESSAGE_SELECTOR, kBack}});
}

void GameScene::createCommonBar() {
    common::CommonBarCreator::createCommonBar(this);
}

void GameScene::createLiveCamera() {
    addCreator(GameLiveCameraCreator::create(), kBack,
               {{GameTag::GAME_CLASS_LIVECAMERA_MANAGER, kBack},
                {GameTag::GAME_CLASS_LIVECAMERA_FACTORY, kBack},
                {GameTag::GAME_CLASS_LIVECAMERA_ADDDATA, kBack}});
}

void GameScene::createInfo() {
    // Its tag is 0, the same as the touch dispatcher's; lookups of 0 still find the dispatcher,
    // which was added first.
    BaseCreator* creator = addCreator(GameInfoCreator::create(), kBack,
                                      {{GameTag::GAME_CLASS_INFO_POINT_STAR, kBack},
                                       {GameTag::GAME_CLASS_INFO_POINT_STAR_ADD, kBack},
                                       {GameTag::GAME_CLASS_INFO_FEVER_SPRITE, kBack}});
    // The countdown's two labels live inside its band.
    placeActors(getChildByTag(GameTag::GAME_CLASS_INFO_FEVER_SPRITE), creator,
                {{GameTag::GAME_CLASS_INFO_FEVER_MINUTS, kBack},
                 {GameTag::GAME_CLASS_INFO_FEVER_SECOND, kBack}});
}

void GameScene::createFever() {
    addCreator(GameFeverCreator::create(), kBack,
               {{GameTag::GAME_CLASS_FEVER_TURNOFF, kBack},
                {GameTag::GAME_CLASS_EYECATCH_FEVER, State::VIEW_CENTER},
                {GameTag::GAME_CLASS_FEVER_TIME, State::VIEW_CENTER}});
}

void GameScene::createAdMovie() {
    // The creator is kept because it makes both the panel and its parts. The panel goes in first,
    // since the second call looks it up as the parent.
    BaseCreator* creator = addCreator(GameAdMovieCreator::create(), kBack,
                                      {{GameTag::GAME_CLASS_ADMOVIE, State::VIEW_CENTER}});
    // The window's buttons and point label live inside it.
    placeActors(getChildByTag(GameTag::GAME_CLASS_ADMOVIE), creator,
                {{GameTag::GAME_CLASS_ADMOVIE_BUTTON_CLOSE, kBack},
                 {GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE, kBack},
                 {GameTag::GAME_CLASS_ADMOVIE_POINT, kBack}});
}

} // namespace game
