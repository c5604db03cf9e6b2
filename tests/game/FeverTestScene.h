#pragma once

#include "base/BaseScene.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "game/GameFeverCreator.h"
#include "game/GameFeverInfoSprite.h"
#include "game/GameFeverMinutsLabel.h"
#include "game/GameFeverSecondLabel.h"

namespace hamcam::test {

// A home screen holding only the fever actors, built as the game scene builds them: the
// backdrop, the countdown band with its two labels, then the fever creator's illuminations,
// eyecatch and clock.
class FeverTestScene : public BaseScene {
public:
    static FeverTestScene* create() { return engine::createAutoreleased<FeverTestScene>(); }

    bool init() override {
        if (!BaseScene::init()) {
            return false;
        }
        addInitPrepareState(data::State::FLOW_GAME_CREATE_CLASS);
        addInitLoadState(data::State::FLOW_GAME_LOAD);
        addInitFinishState(data::State::FLOW_GAME_START);
        return true;
    }

    void createContents() override {
        if (engine::Sprite* back = engine::Sprite::create("back_game.jpg")) {
            back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
            back->setScale(1.875f);
            addChild(back);
        }
    }

    void createClasses() override {
        using data::GameTag;
        using data::State;
        auto* band = game::GameFeverInfoSprite::create();
        addChild(band, State::VIEW_MOST_BACK, GameTag::GAME_CLASS_INFO_FEVER_SPRITE);
        band->addChild(game::GameFeverMinutsLabel::create(), State::VIEW_MOST_BACK,
                       GameTag::GAME_CLASS_INFO_FEVER_MINUTS);
        band->addChild(game::GameFeverSecondLabel::create(), State::VIEW_MOST_BACK,
                       GameTag::GAME_CLASS_INFO_FEVER_SECOND);

        auto* creator = game::GameFeverCreator::create();
        addChild(creator, State::VIEW_MOST_BACK, GameTag::GAME_CLASS_CREATOR_FEVER);
        addChild(creator->createActor(GameTag::GAME_CLASS_FEVER_TURNOFF), State::VIEW_MOST_BACK,
                 GameTag::GAME_CLASS_FEVER_TURNOFF);
        addChild(creator->createActor(GameTag::GAME_CLASS_EYECATCH_FEVER), State::VIEW_CENTER,
                 GameTag::GAME_CLASS_EYECATCH_FEVER);
        addChild(creator->createActor(GameTag::GAME_CLASS_FEVER_TIME), State::VIEW_CENTER,
                 GameTag::GAME_CLASS_FEVER_TIME);
    }
};

} // namespace hamcam::test
