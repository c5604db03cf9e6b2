/*
 * Runs a menu inside a real scene and feeds it touches through the director's TouchDispatcher,
 * checking when the item's call-back fires and which of its pictures is visible. SetUp builds the
 * scene and runs one frame before any touch is sent. tap() then plays a complete touch with a
 * frame after each phase, while tests that look at the state in between send the phases
 * themselves. Presses are counted in presses_, which the item's call-back raises.
 */
#include "RendererTestSupport.h"

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::Pixels;

namespace {

// A scene run by the director with one menu holding one image item at (100, 200); bar.png is
// 20 x 4, so the item covers x 90..110, y 198..202.
class MenuTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The director outlives a single test, so what an earlier test left in it is dropped
        // before a new scene is run.
        Director::instance().reset();
        item_ = MenuItemImage::create("bar.png", "sheet.png", "no_such_disabled.png",
                                      [this](Node* sender) {
                                          ++presses_;
                                          sender_ = sender;
                                      });
        item_->setPosition(Vec2(100, 200));
        menu_ = Menu::create({item_});
        Scene* scene = Scene::create();
        scene->addChild(menu_);
        Director::instance().runWithScene(scene);
        frame();
    }

    void TearDown() override {
        // The scene goes first, while the fixture's own set-up still stands: the reverse of the
        // order in SetUp. The item's call-back captures this fixture, so it must not stay behind
        // in the director.
        Director::instance().reset();
        DrawingTest::TearDown();
    }

    void frame() { Director::instance().mainLoop(1.0f / 60); }
    TouchDispatcher& touches() { return Director::instance().getTouchDispatcher(); }

    // Plays one finger, id 0, from down to up. The move is sent only when the points differ, so a
    // tap in place consists of a begin and an end.
    void tap(Vec2 down, Vec2 up) {
        touches().touchesBegan({{0, down}});
        frame();
        if (!(up == down)) {
            touches().touchesMoved({{0, up}});
            frame();
        }
        touches().touchesEnded({{0, up}});
        frame();
    }

    // Plain pointers that keep nothing alive: the item and the menu live through the scene that
    // holds them.
    MenuItemImage* item_ = nullptr;
    Menu* menu_ = nullptr;
    int presses_ = 0;
    Node* sender_ = nullptr;
};

} // namespace

TEST_F(MenuTest, ATapOnTheItemCallsBackOnceWithTheItem) {
    tap(Vec2(100, 200), Vec2(100, 200));
    EXPECT_EQ(presses_, 1);
    EXPECT_EQ(sender_, item_);
}

TEST_F(MenuTest, TheItemShowsItsSelectedPictureOnlyWhileTheFingerIsOnIt) {
    touches().touchesBegan({{0, Vec2(95, 199)}});
    EXPECT_TRUE(item_->isSelected());
    EXPECT_TRUE(item_->getSelectedImage()->isVisible());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());

    // Sliding off gives the normal picture back but does not end the touch: the same finger
    // selects the item again when it returns.
    touches().touchesMoved({{0, Vec2(300, 300)}});
    EXPECT_FALSE(item_->isSelected());
    EXPECT_TRUE(item_->getNormalImage()->isVisible());

    touches().touchesMoved({{0, Vec2(105, 201)}});
    EXPECT_TRUE(item_->isSelected());
    touches().touchesEnded({{0, Vec2(105, 201)}});
    EXPECT_FALSE(item_->isSelected());
    EXPECT_EQ(presses_, 1);
}

TEST_F(MenuTest, ReleasingOutsideOrMissingTheItemDoesNothing) {
    struct Case {
        Vec2 down;
        Vec2 up;
    };
    // In order: pressed on the item but released beside it; missed altogether; pressed outside and
    // released on the item; and pressed at x 111, just past the item's right edge at 110. The
    // third shows that a touch has to begin on the item to count.
    for (const Case c :
         {Case{Vec2(100, 200), Vec2(150, 200)}, Case{Vec2(50, 50), Vec2(50, 50)},
          Case{Vec2(50, 50), Vec2(100, 200)}, Case{Vec2(111, 200), Vec2(111, 200)}}) {
        tap(c.down, c.up);
    }
    EXPECT_EQ(presses_, 0);
}

TEST_F(MenuTest, ADisabledItemShowsItsDisabledPictureAndIgnoresTaps) {
    item_->setEnabled(false);
    EXPECT_TRUE(item_->getDisabledImage()->isVisible());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());
    tap(Vec2(100, 200), Vec2(100, 200));
    EXPECT_EQ(presses_, 0);
    item_->setEnabled(true);
    tap(Vec2(100, 200), Vec2(100, 200));
    EXPECT_EQ(presses_, 1);
}

TEST_F(MenuTest, AnItemThatRemovesItsMenuFromTheCallBackIsSafe) {
    item_->setCallback([this](Node*) {
        ++presses_;
        // Takes the menu out of the scene while that menu is still handling the touch that led
        // here.
        menu_->removeFromParent();
    });
    tap(Vec2(100, 200), Vec2(100, 200));
    EXPECT_EQ(presses_, 1);
    // The menu has left the scene, so the same tap reaches no item and the count stays at 1.
    tap(Vec2(100, 200), Vec2(100, 200));
    EXPECT_EQ(presses_, 1);
}

TEST_F(MenuTest, TheItemIsDrawnWhereItStands) {
    item_->setPosition(Vec2(32, 24)); // x 22..42, y 22..26
    // The scene is visited by hand between beginFrame and endFrame, so the pixels can be read from
    // the fixture's own renderer.
    renderer_->beginFrame(kBackground);
    Director::instance().getRunningScene()->visit(*renderer_, DrawState{});
    renderer_->endFrame();
    const Pixels p = read();
    // Column x of bar.png has red 10x + 20. Pixel 22 is column 0 with red 20, and pixel 41 is
    // column 19 with red 210, so both ends of the picture are pinned.
    EXPECT_EQ(p.at(22, 22), (Color4B{20, 100, 50, 255}));
    EXPECT_EQ(p.at(41, 25), (Color4B{210, 100, 50, 255}));
    EXPECT_EQ(p.at(21, 24), kBackground);
    // The item fills rows 22..25; row 26 is the first one above it.
    EXPECT_EQ(p.at(32, 26), kBackground);
}
