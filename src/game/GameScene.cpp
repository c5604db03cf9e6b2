#include "game/GameScene.h"

#include "bridge/NativeCodeLauncher.h"
#include "common/CommonBarCreator.h"
#include "data/DataCreator.h"
#include "data/DataKey.h"
#include "data/DataTag.h"
#include "data/GameTag.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "game/GameAdMovieCreator.h"
#include "game/GameCreator.h"
#include "game/GameFeverCreator.h"
#include "game/GameInfoCreator.h"
#include "game/GameLiveCameraCreator.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Sound.h"

namespace game {

using data::GameTag;
using data::State;

namespace {

// Creates each tagged actor with `creator` and adds it to `parent` under its tag.
void addActors(engine::Node* parent, BaseCreator* creator, std::initializer_list<int> tags,
               int depth) {
    for (int tag : tags) {
        if (Actor* actor = creator->createActor(tag)) {
            parent->addChild(actor, depth, tag);
        }
    }
}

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
    sendTracking("GameScene");
    addInitPrepareState(State::FLOW_GAME_CREATE_CLASS);
    addInitLoadState(State::FLOW_GAME_LOAD);
    addInitFinishState(State::FLOW_GAME_START);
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
}

void GameScene::createDataClasses() {
    data::DataCreator* creator = data::DataCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, State::VIEW_MOST_BACK, creator->getTag());
    // The accessor after the keepers: its loading steps look the keepers up.
    addActors(this, creator,
              {data::DataTag::DATA_CLASS_HAMSTER_GOLDEN, data::DataTag::DATA_CLASS_HAMSTER_DJUNGA,
               data::DataTag::DATA_CLASS_HAMSTER_ROBORO, data::DataTag::DATA_CLASS_HAMSTER_CANBEL,
               data::DataTag::DATA_CLASS_HAMSTER_BLACK, data::DataTag::DATA_CLASS_HAMSTER_ACCESSOR},
              State::VIEW_MOST_BACK);
}

void GameScene::createGameClasses() {
    GameCreator* creator = GameCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, State::VIEW_MOST_BACK, creator->getTag());
    addActors(this, creator,
              {GameTag::GAME_CLASS_NEGLECT_FOOD, GameTag::GAME_CLASS_BUTTON_TUTORIAL,
               GameTag::GAME_CLASS_BUTTON_OPTION},
              State::VIEW_MOST_BACK);
    addActors(this, creator, {GameTag::GAME_CLASS_BUTTON_ADMOVIE}, State::VIEW_CENTER);
    addActors(this, creator,
              {GameTag::GAME_CLASS_LABEL_MESSAGE, GameTag::GAME_CLASS_MESSAGE_SELECTOR},
              State::VIEW_MOST_BACK);
}

void GameScene::createCommonBar() {
    common::CommonBarCreator::createCommonBar(this);
}

void GameScene::createLiveCamera() {
    GameLiveCameraCreator* creator = GameLiveCameraCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, State::VIEW_MOST_BACK, creator->getTag());
    addActors(this, creator,
              {GameTag::GAME_CLASS_LIVECAMERA_MANAGER, GameTag::GAME_CLASS_LIVECAMERA_FACTORY,
               GameTag::GAME_CLASS_LIVECAMERA_ADDDATA},
              State::VIEW_MOST_BACK);
}

void GameScene::createInfo() {
    // Its tag is 0, the same as the touch dispatcher's; lookups of 0 still find the dispatcher,
    // which was added first.
    GameInfoCreator* creator = GameInfoCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, State::VIEW_MOST_BACK, creator->getTag());
    addActors(this, creator,
              {GameTag::GAME_CLASS_INFO_POINT_STAR, GameTag::GAME_CLASS_INFO_POINT_STAR_ADD,
               GameTag::GAME_CLASS_INFO_FEVER_SPRITE},
              State::VIEW_MOST_BACK);
    // The countdown's two labels live inside its band.
    if (engine::Node* band = getChildByTag(GameTag::GAME_CLASS_INFO_FEVER_SPRITE)) {
        addActors(band, creator,
                  {GameTag::GAME_CLASS_INFO_FEVER_MINUTS, GameTag::GAME_CLASS_INFO_FEVER_SECOND},
                  State::VIEW_MOST_BACK);
    }
}

void GameScene::createFever() {
    GameFeverCreator* creator = GameFeverCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, State::VIEW_MOST_BACK, creator->getTag());
    addActors(this, creator, {GameTag::GAME_CLASS_FEVER_TURNOFF}, State::VIEW_MOST_BACK);
    addActors(this, creator, {GameTag::GAME_CLASS_EYECATCH_FEVER, GameTag::GAME_CLASS_FEVER_TIME},
              State::VIEW_CENTER);
}

void GameScene::createAdMovie() {
    GameAdMovieCreator* creator = GameAdMovieCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, State::VIEW_MOST_BACK, creator->getTag());
    addActors(this, creator, {GameTag::GAME_CLASS_ADMOVIE}, State::VIEW_CENTER);
    // The window's buttons and point label live inside it.
    if (engine::Node* window = getChildByTag(GameTag::GAME_CLASS_ADMOVIE)) {
        addActors(window, creator,
                  {GameTag::GAME_CLASS_ADMOVIE_BUTTON_CLOSE, GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE,
                   GameTag::GAME_CLASS_ADMOVIE_POINT},
                  State::VIEW_MOST_BACK);
    }
}

} // namespace game
