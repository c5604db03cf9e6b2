#pragma once

#include "data/GameTag.h"
#include "data/State.h"
#include "game/GameAdMovieButton.h"
#include "game/GameAdMovieCreator.h"
#include "game/PartialHomeScene.h"

namespace hamcam::test {

// A home screen holding only the reward-movie offer: the backdrop, the offer button (which the
// game scene takes from its own creator) and the panel with its buttons and label, built as the
// game scene builds them.
class AdMovieTestScene : public PartialHomeScene {
public:
    static AdMovieTestScene* create() { return engine::createAutoreleased<AdMovieTestScene>(); }

    void createClasses() override {
        using data::GameTag;
        using data::State;
        auto* creator = game::GameAdMovieCreator::create();
        addChild(creator, State::VIEW_MOST_BACK, GameTag::GAME_CLASS_CREATOR_ADMOVIE);

        game::GameAdMovieButton* offer = game::GameAdMovieButton::create();
        creator->initActor(offer);
        addChild(offer, State::VIEW_CENTER, GameTag::GAME_CLASS_BUTTON_ADMOVIE);

        Actor* panel = creator->createActor(GameTag::GAME_CLASS_ADMOVIE);
        addChild(panel, State::VIEW_CENTER, GameTag::GAME_CLASS_ADMOVIE);
        for (int tag :
             {GameTag::GAME_CLASS_ADMOVIE_BUTTON_CLOSE, GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE,
              GameTag::GAME_CLASS_ADMOVIE_POINT}) {
            panel->addChild(creator->createActor(tag), State::VIEW_MOST_BACK, tag);
        }
    }
};

} // namespace hamcam::test
