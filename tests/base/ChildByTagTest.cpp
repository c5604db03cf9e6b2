#include "base/ChildByTag.h"

#include "base/Actor.h"
#include "common/CommonBarGameButton.h"
#include "common/GameNeglectLabel.h"
#include "data/CommonGameTag.h"
#include "engine/Sprite.h"
#include "support/GameScreenFixture.h"

#include <string>

namespace {

using data::CommonGameTag;
using data::State;
using hamcam::test::GameScreenFixture;
using SceneId = data::ChangeSceneData;

constexpr int kSpriteTag = 7;
constexpr int kMissingTag = 8;

class ChildByTagTest : public GameScreenFixture {};

// The four outcomes of a lookup; only the wrong type is a mistake worth a line.
TEST_F(ChildByTagTest, OnlyANodeOfTheWrongTypeIsLogged) {
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    engine::Sprite* sprite = engine::Sprite::create();
    parent->addChild(sprite, 0, kSpriteTag);
    const std::size_t before = log().lines().size();

    struct Case {
        const char* what;
        engine::Node* found;
        bool logs;
    };
    const Case cases[] = {
        {"the right type", childByTag<engine::Sprite>(parent.get(), kSpriteTag), false},
        {"a base of the child's type", childByTag<engine::Node>(parent.get(), kSpriteTag), false},
        {"a missing tag", childByTag<engine::Sprite>(parent.get(), kMissingTag), false},
        {"no parent", childByTag<engine::Sprite>(nullptr, kSpriteTag), false},
        {"the wrong type", childByTag<Actor>(parent.get(), kSpriteTag), true},
    };
    EXPECT_EQ(cases[0].found, sprite);
    EXPECT_EQ(cases[1].found, sprite);
    for (std::size_t i = 2; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].found, nullptr) << cases[i].what;
    }
    // Exactly one line, from the wrong type, naming the tag and both types.
    ASSERT_EQ(log().lines().size(), before + 1) << "lookups of the first four cases logged";
    const std::string& line = log().lines().back();
    EXPECT_NE(line.find("タグ " + std::to_string(kSpriteTag)), std::string::npos) << line;
    EXPECT_NE(line.find("Sprite"), std::string::npos) << line;
    EXPECT_NE(line.find("Actor"), std::string::npos) << line;
}

// A real actor that finds a stranger under its partner's tag says so and does nothing with it:
// the home button on the home screen reads the idle-food badge before it opens the idle harvest.
TEST_F(ChildByTagTest, AnActorFindingAStrangerUnderItsPartnersTagLogsBothTypes) {
    enter(SceneId::SCENE_GAME, State::FLOW_GAME_START);
    engine::Node* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    auto* button = actor<common::CommonBarGameButton>(CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(actor<common::GameNeglectLabel>(CommonGameTag::COMMON_CLASS_LABEL_NEGLECT), nullptr);
    layer->removeChildByTag(CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);
    layer->addChild(engine::Sprite::create(), 0, CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);

    button->executeContent();

    EXPECT_EQ(changer()->getReturnState(), data::CommonConstData::INIT_VALUE_INT) << "pushed";
    EXPECT_TRUE(log().contains("GameNeglectLabel"));
    EXPECT_TRUE(log().contains("Sprite"));
    EXPECT_TRUE(
        log().contains("タグ " + std::to_string(CommonGameTag::COMMON_CLASS_LABEL_NEGLECT)));
}

// Polling for an actor that is not there is normal (actors come and go): no line.
TEST_F(ChildByTagTest, AnActorFindingNoPartnerLogsNothing) {
    enter(SceneId::SCENE_GAME, State::FLOW_GAME_START);
    engine::Node* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    auto* button = actor<common::CommonBarGameButton>(CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON);
    ASSERT_NE(button, nullptr);
    layer->removeChildByTag(CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);
    const std::size_t before = log().lines().size();

    button->executeContent();

    EXPECT_EQ(changer()->getReturnState(), data::CommonConstData::INIT_VALUE_INT) << "pushed";
    EXPECT_EQ(log().lines().size(), before);
}

} // namespace
