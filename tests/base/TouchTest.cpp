/*
 * Drives buttons, toggles and panels with simulated presses, moves and releases, and checks the
 * actions, sounds and pictures that result. Each test passes run() a builder that makes actors
 * inside a fresh scene and registers them through add(). It then fetches them by tag with find()
 * and touches them at chosen points. The Counting classes replace the real content of an action
 * with a counter, so a test can tell one reaction from none or two. Flow state, sound setting and
 * audio log are shared with the engine, so SetUp() and run() must bring them to a known start
 * before touches are sent.
 */
#include "base/BasePanel.h"
#include "base/NormalButton.h"
#include "base/TestActors.h"
#include "base/ToggleButton.h"
#include "data/CommonDataKey.h"
#include "data/CommonTag.h"
#include "data/SoundData.h"
#include "lib/BaseCheckTouch.h"
#include "support/GameScreenFixture.h"

#include <algorithm>
#include <string>

using namespace hamcam::test;

namespace {

constexpr int kCreatorTag = 9100;
constexpr int kButtonTag = 9101;
constexpr int kOtherButtonTag = 9102;
constexpr int kToggleTag = 9103;
constexpr int kPanelTag = 9104;
constexpr int kParentTag = 9105;
// Differs from kTestFinish, the state in which run() leaves the flow, so an actor enabled only for
// this one starts out deaf to touches.
constexpr int kOtherState = 950;

// A 100 x 60 picture with no file behind it.
engine::Sprite* picture(float width = 100, float height = 60) {
    engine::Sprite* sprite = engine::Sprite::create();
    // The size is set by hand because there is no texture to supply it. The tests take a button's
    // area from it: centred on (200, 300), 100 x 60 spans x 150 to 250 and y 270 to 330.
    sprite->setContentSize(engine::Size(width, height));
    return sprite;
}

// A real button whose action is counted, with an optional hook for tests that need the action to
// have a side effect.
class CountingButton : public NormalButton {
public:
    static CountingButton* create(int tag, int activeState) {
        auto* button = engine::createAutoreleased<CountingButton>();
        if (button != nullptr) {
            // The tag has to be set here, since add() reads it back from the actor when attaching
            // it to the parent.
            button->initTag(tag);
            button->addEnableState(activeState);
            button->createButton(picture(), picture(), picture());
        }
        return button;
    }
    void executeContent() override {
        // Counted before the hook runs, so the action is on record even if the hook changes the
        // flow state.
        ++actions;
        // Calling an empty std::function throws, and most tests leave the hook unset.
        if (onAction) {
            onAction();
        }
    }
    int actions = 0;
    std::function<void()> onAction;
};

// A toggle with a counted action. Its starting position is chosen at creation, before any touch,
// so that first setting can be told apart from a tap.
class CountingToggle : public ToggleButton {
public:
    static CountingToggle* create(bool on) {
        auto* button = engine::createAutoreleased<CountingToggle>();
        if (button != nullptr) {
            button->initTag(kToggleTag);
            button->addEnableState(kTestFinish);
            button->createButton(picture(), picture(), picture());
            button->setInitButton(on);
        }
        return button;
    }
    void executeContent() override { ++actions; }
    int actions = 0;
};

// A panel with no content of its own. As it builds no picture, the test has to give it a touch
// size.
class CountingPanel : public BasePanel {
public:
    static CountingPanel* create() {
        auto* panel = engine::createAutoreleased<CountingPanel>();
        if (panel != nullptr) {
            panel->initTag(kPanelTag);
            panel->addEnableState(kTestFinish);
        }
        return panel;
    }
    // Left empty so that the panel needs no image file.
    void createContentImage(const std::string&) override {}
    void executeContent() override { ++actions; }
    int actions = 0;
};

class TouchTest : public GameScreenFixture {
protected:
    // The base fixture goes first because store() belongs to it. Sound is switched on so that
    // presses can be heard, and the log of played effects, held by a shared instance, is emptied
    // so that buttonSounds() counts from zero in each test.
    void SetUp() override {
        GameScreenFixture::SetUp();
        store().setBool(data::CommonDataKey::DATAKEY_BOOL_SOUND, true);
        engine::Audio::instance().clearPlayedEffects();
    }

    // Runs a loaded test scene; `build` adds actors through the scene's creator.
    void run(std::function<void(TestScene*, BaseCreator*)> build) {
        setState(kTestPrepare);
        director().runWithScene(BaseScene::createScene(TestScene::create([build](TestScene* scene) {
            // The creator has no steps of its own; it is here so that add() can register actors
            // through it.
            BaseCreator* creator = FunctionCreator::create(kCreatorTag, {});
            scene->addChild(creator, 0, kCreatorTag);
            build(scene, creator);
        })));
        // Two frames take the flow from kTestPrepare to kTestFinish, the state most actors here
        // are enabled for. Touches sent before that would be ignored for the wrong reason.
        step(2);
        ASSERT_EQ(state(), kTestFinish);
    }

    // Adds a ready actor to `parent` and registers it with the scene's touch dispatcher.
    template <class T> static T* add(BaseCreator* creator, engine::Node* parent, T* actor) {
        // Returns the actor so that callers can chain a setter such as setButtonPosition() onto
        // it.
        parent->addChild(actor, 0, actor->getTag());
        creator->initActor(actor);
        return actor;
    }

    // Looks at direct children of the running layer and gives null when the tag is missing or the
    // type does not match. An actor nested in another has to be fetched through its parent.
    template <class T> static T* find(int tag) {
        return dynamic_cast<T*>(runningLayer()->getChildByTag(tag));
    }

    static int buttonSounds() {
        const auto& played = engine::Audio::instance().playedEffects();
        // Matches on part of the name, so a folder or extension around the sound's name does not
        // matter. The cast keeps comparisons with plain int literals free of signed and unsigned
        // mixing.
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [](const std::string& f) {
                return f.find(data::SoundData::SOUND_BUTTON) != std::string::npos;
            }));
    }
};

// What decides is where the finger lifts, not where it lands. The area reaches to x 250 and y 330,
// so (249, 329) acts while (251, 300), one point past the right edge, does not.
TEST_F(TouchTest, AButtonActsOnLiftInsideItsAreaAndSoundsOnPress) {
    run([](TestScene* s, BaseCreator* c) {
        add(c, s, CountingButton::create(kButtonTag, kTestFinish))->setButtonPosition({200, 300});
    });
    auto* button = find<CountingButton>(kButtonTag);
    press({200, 300});
    EXPECT_TRUE(button->getPressedImage()->isVisible());
    EXPECT_EQ(buttonSounds(), 1);
    release({249, 329}); // the corner, edges count
    EXPECT_EQ(button->actions, 1);
    EXPECT_FALSE(button->getPressedImage()->isVisible());

    press({200, 300});
    release({251, 300}); // lifted just outside
    EXPECT_EQ(button->actions, 1);
    press({400, 300}); // landing outside, lifting inside still acts
    release({200, 300});
    EXPECT_EQ(button->actions, 2);
}

TEST_F(TouchTest, ButtonOfAnotherFlowStateIgnoresTapsAndPlaysNoSound) {
    run([](TestScene* s, BaseCreator* c) {
        add(c, s, CountingButton::create(kButtonTag, kOtherState))->setButtonPosition({200, 300});
    });
    auto* button = find<CountingButton>(kButtonTag);
    tap({200, 300});
    EXPECT_EQ(button->actions, 0);
    EXPECT_EQ(buttonSounds(), 0);
    EXPECT_FALSE(button->getPressedImage()->isVisible());

    // It reacts from the frame after its update has seen its own state.
    setState(kOtherState);
    tap({200, 300});
    EXPECT_EQ(button->actions, 0);
    step();
    tap({200, 300});
    EXPECT_EQ(button->actions, 1);
}

// Both buttons cover the same spot. The first one's action switches the flow to the second one's
// state in the middle of the touch, but the second has not yet had an update in that state, so the
// same lift must not reach it as an action.
TEST_F(TouchTest, AnActionThatChangesTheStateDoesNotPressAButtonOfTheNewStateOnTheSameTouch) {
    run([](TestScene* s, BaseCreator* c) {
        auto* first = add(c, s, CountingButton::create(kButtonTag, kTestFinish));
        first->setButtonPosition({200, 300});
        first->onAction = [] { lib::SingletonGameState::getInstance()->changeState(kOtherState); };
        add(c, s, CountingButton::create(kOtherButtonTag, kOtherState))
            ->setButtonPosition({200, 300});
    });
    tap({200, 300});
    EXPECT_EQ(find<CountingButton>(kButtonTag)->actions, 1);
    EXPECT_EQ(find<CountingButton>(kOtherButtonTag)->actions, 0);
}

// No button swallows a touch. The areas span x 150 to 250 and x 190 to 290, and x 220 lies in
// both.
TEST_F(TouchTest, OverlappingButtonsBothReactToOneTap) {
    run([](TestScene* s, BaseCreator* c) {
        add(c, s, CountingButton::create(kButtonTag, kTestFinish))->setButtonPosition({200, 300});
        add(c, s, CountingButton::create(kOtherButtonTag, kTestFinish))
            ->setButtonPosition({240, 300});
    });
    tap({220, 300});
    EXPECT_EQ(find<CountingButton>(kButtonTag)->actions, 1);
    EXPECT_EQ(find<CountingButton>(kOtherButtonTag)->actions, 1);
}

// The dead zone is given by centre and size: 20 x 60 around (230, 300) covers x 220 to 240 and y
// 270 to 330. Its edge belongs to it, so x 220 is ignored while x 219 acts.
TEST_F(TouchTest, TapsInsideTheDisableRectangleAreIgnored) {
    run([](TestScene* s, BaseCreator* c) {
        auto* button = add(c, s, CountingButton::create(kButtonTag, kTestFinish));
        button->setButtonPosition({200, 300});
        button->setDisableTouchPos({230, 300});
        button->setDisableTouchSize({20, 60});
    });
    auto* button = find<CountingButton>(kButtonTag);
    struct Case {
        engine::Vec2 p;
        int actions;
    };
    for (Case c :
         {Case{{230, 300}, 0}, Case{{220, 310}, 0}, Case{{219, 300}, 1}, Case{{170, 320}, 1}}) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        // One button serves all the cases and its counter keeps growing, so each case compares the
        // difference.
        int before = button->actions;
        tap(c.p);
        EXPECT_EQ(button->actions - before, c.actions);
    }
}

// The parent sits at (100, 100) with scale 2 and the button at (50, 50). The centre is 100 + 50 =
// 150, not 100 + 2 * 50 = 200, while the 100 x 60 area doubles. It therefore spans x 50 to 250 and
// y 90 to 210, and the cases lie a point or two to either side of those edges.
TEST_F(TouchTest, InsideAScaledParentTheAreaScalesButPositionsAddUnscaled) {
    run([](TestScene* s, BaseCreator* c) {
        Actor* parent = Actor::create();
        parent->setPosition(100, 100);
        parent->setScale(2);
        s->addChild(parent, 0, kParentTag);
        add(c, parent, CountingButton::create(kButtonTag, kTestFinish))
            ->setButtonPosition({50, 50});
    });
    // The button is a child of the scaled parent, not of the layer, so find() cannot reach it
    // directly.
    auto* button = find<Actor>(kParentTag)->getChildByTag(kButtonTag);
    auto* counting = dynamic_cast<CountingButton*>(button);
    ASSERT_NE(counting, nullptr);
    // Centre (150, 150), 200 x 120 points.
    struct Case {
        engine::Vec2 p;
        bool hit;
    };
    for (Case c : {Case{{150, 150}, true}, Case{{249, 209}, true}, Case{{51, 91}, true},
                   Case{{252, 150}, false}, Case{{150, 212}, false}}) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        int before = counting->actions;
        tap(c.p);
        EXPECT_EQ(counting->actions - before, c.hit ? 1 : 0);
    }
}

TEST_F(TouchTest, ButtonScaleScalesPicturesAndArea) {
    run([](TestScene* s, BaseCreator* c) {
        auto* button = add(c, s, CountingButton::create(kButtonTag, kTestFinish));
        button->setButtonPosition({200, 300});
        button->setButtonScale(1.5f);
    });
    auto* button = find<CountingButton>(kButtonTag);
    EXPECT_EQ(button->getTouchSize(), engine::Size(150, 90));
    EXPECT_FLOAT_EQ(button->getPressedImage()->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    tap({274, 344});
    EXPECT_EQ(button->actions, 1);
}

TEST_F(TouchTest, DisabledButtonNeitherHighlightsNorActs) {
    run([](TestScene* s, BaseCreator* c) {
        add(c, s, CountingButton::create(kButtonTag, kTestFinish))->setButtonPosition({200, 300});
    });
    auto* button = find<CountingButton>(kButtonTag);
    button->disableButton();
    EXPECT_TRUE(button->getDisabledImage()->isVisible());
    // Press and release are sent separately so that the highlight can be checked while the finger
    // is still down.
    press({200, 300});
    EXPECT_FALSE(button->getPressedImage()->isVisible());
    release({200, 300});
    EXPECT_EQ(button->actions, 0);
    button->enableButton();
    tap({200, 300});
    EXPECT_EQ(button->actions, 1);
}

// The sound belongs to entering the area: once on the press, not again for a move within it, and
// once more on coming back. The whole slide still counts as one action.
TEST_F(TouchTest, SlidingOffAndBackOnSoundsAgain) {
    run([](TestScene* s, BaseCreator* c) {
        add(c, s, CountingButton::create(kButtonTag, kTestFinish))->setButtonPosition({200, 300});
    });
    auto* button = find<CountingButton>(kButtonTag);
    press({200, 300});
    move({210, 300});
    EXPECT_EQ(buttonSounds(), 1);
    move({400, 300});
    EXPECT_FALSE(button->getPressedImage()->isVisible());
    move({200, 300});
    EXPECT_EQ(buttonSounds(), 2);
    EXPECT_TRUE(button->getPressedImage()->isVisible());
    release({200, 300});
    EXPECT_EQ(button->actions, 1);

    // Silences the button without disabling it: the sound count stays at 2 while the actions go on
    // to 2.
    button->touchSoundOff(true);
    tap({200, 300});
    EXPECT_EQ(buttonSounds(), 2);
    EXPECT_EQ(button->actions, 2);
}

// The pressed picture doubles as the sign for "on". The state flips on the lift together with the
// action, so a press alone changes nothing.
TEST_F(TouchTest, ToggleCreatedOnShowsPressedAndOneTapTurnsItOffOnce) {
    run([](TestScene* s, BaseCreator* c) {
        add(c, s, CountingToggle::create(true))->setButtonPosition({200, 300});
    });
    auto* toggle = find<CountingToggle>(kToggleTag);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->getPressedImage()->isVisible());
    press({200, 300});
    EXPECT_EQ(toggle->actions, 0);
    release({200, 300});
    EXPECT_EQ(toggle->actions, 1);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->getPressedImage()->isVisible());
    EXPECT_EQ(buttonSounds(), 1);
    tap({200, 300});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->actions, 2);
}

// The touch size of 300 x 200 around (320, 480) spans x 170 to 470 and y 380 to 580, so (460, 570)
// is inside and (100, 480) outside. Visibility marks the end of the waiting time.
TEST_F(TouchTest, PanelIgnoresTapsInItsFirstTenthOfASecondAndOutsideItsPicture) {
    run([](TestScene* s, BaseCreator* c) {
        auto* panel = add(c, s, CountingPanel::create());
        panel->setTouchSize({300, 200});
    });
    auto* panel = find<CountingPanel>(kPanelTag);
    EXPECT_EQ(panel->getTouchPos(), engine::Vec2(320, 480));
    EXPECT_FALSE(panel->isVisible());
    tap({320, 480});
    EXPECT_EQ(panel->actions, 0);
    // Three frames of 0.025 s add 0.075 s, still short of a tenth of a second; the later 0.05 s
    // brings the sum to 0.125 s.
    step(3, 0.025f);
    tap({320, 480});
    EXPECT_EQ(panel->actions, 0);
    step(1, 0.05f);
    EXPECT_TRUE(panel->isVisible());
    tap({100, 480});
    EXPECT_EQ(panel->actions, 0);
    tap({460, 570});
    EXPECT_EQ(panel->actions, 1);
    EXPECT_FALSE(panel->isVisible());
    // Acting hid the panel, so it is deaf again until another tenth of a second has passed.
    tap({320, 480});
    EXPECT_EQ(panel->actions, 1);
    step(1, 0.1f);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(TouchTest, DestroyedActorsLeaveTheDispatcherButRemovedOnesStay) {
    run([](TestScene* s, BaseCreator* c) {
        add(c, s, CountingButton::create(kButtonTag, kTestFinish))->setButtonPosition({200, 300});
        add(c, s, CountingButton::create(kOtherButtonTag, kTestFinish))
            ->setButtonPosition({400, 300});
    });
    // The strong references keep both buttons alive once they have left the scene, so their
    // counters can still be read.
    engine::RefPtr<CountingButton> gone = find<CountingButton>(kButtonTag);
    engine::RefPtr<CountingButton> removed = find<CountingButton>(kOtherButtonTag);
    auto* dispatcher = find<lib::BaseCheckTouch>(data::CommonTag::COMMON_CLASS_CHECK_TOUCH);
    EXPECT_EQ(dispatcher->getTouchActorCount(), 2u);
    // The two ways out differ: destory() also takes the actor out of the dispatcher, while
    // removeFromParent() only detaches the node, which goes on receiving touches and acts on the
    // second tap.
    gone->destory();
    removed->removeFromParent();
    tap({200, 300});
    tap({400, 300});
    EXPECT_EQ(gone->actions, 0);
    EXPECT_EQ(removed->actions, 1);
    EXPECT_EQ(dispatcher->getTouchActorCount(), 1u);
}

} // namespace
