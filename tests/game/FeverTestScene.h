#pragma once

#include "data/GameTag.h"
#include "data/State.h"
#include "game/GameFeverCreator.h"
#include "game/GameFeverInfoSprite.h"
#include "game/GameFeverMinutsLabel.h"
#include "game/GameFeverSecondLabel.h"
#include "game/PartialHomeScene.h"

namespace hamcam::test {

// A home screen holding only the fever actors, built as the game scene builds them: the
// backdrop, the countdown band with its two labels, then the fever creator's illuminations,
// eyecatch and clock.
class FeverTestScene : public PartialHomeScene {
public:
    static FeverTestScene* create() { return engine::createAutoreleased<FeverTestScene>(); }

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
