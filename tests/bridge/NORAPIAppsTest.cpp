#include "bridge/NORAPIApps.h"
#include "bridge/JavaBridgeFixture.h"

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include "support/HeadlessEngine.h"

namespace {

using NORAPIAppsPanel = JavaBridge;

TEST_F(NORAPIAppsPanel, ShowsTheListOnCreationAndClosingRemovesBoth) {
    hamcam::test::HeadlessEngine headless(hamcam::test::HeadlessEngine::Options{false});
    // Stands in for the screen that owns the panel, so that closing has a parent to remove it
    // from.
    engine::RefPtr<engine::Layer> option(engine::Layer::create());
    NORAPIApps* panel = NORAPIApps::create();
    ASSERT_NE(panel, nullptr);
    option->addChild(panel, 99);
    EXPECT_EQ(bridgeLines(), std::vector<std::string>{"viewNORAPIApps"});

    // The frame: the backdrop across the top and the close button at its right end.
    ASSERT_EQ(panel->getChildrenCount(), 2u);
    // The children are fetched by index, so the order in which the panel adds them matters here.
    auto* back = dynamic_cast<engine::Sprite*>(panel->getChildren()[0]);
    auto* menu = dynamic_cast<engine::Menu*>(panel->getChildren()[1]);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(back->getPosition(), engine::Vec2(320, 920));
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    auto* close = dynamic_cast<engine::MenuItemImage*>(menu->getChildren()[0]);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPosition(), engine::Vec2(600, 920));

    // Closing drops the parent's hold on the panel. This reference keeps it, and the button below
    // it, alive for the checks and the second press.
    engine::RefPtr<NORAPIApps> kept(panel);
    close->activate();
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(bridgeLines(), (std::vector<std::string>{"viewNORAPIApps", "closeNORAPIApps"}));
    // A second press before the panel is gone closes nothing more.
    close->activate();
    EXPECT_EQ(bridgeLines().size(), 2u);
}

// The screen under the frame closing (the option screen popped) takes the Java list along: the
// frame's close button goes with the screen, so a list left behind could never be closed.
TEST_F(NORAPIAppsPanel, LeavingWithItsScreenClosesTheListOnce) {
    hamcam::test::HeadlessEngine headless(hamcam::test::HeadlessEngine::Options{false});
    engine::Scene* running = engine::Scene::create();
    headless.runScene(running);
    engine::Layer* option = engine::Layer::create();
    running->addChild(option);
    NORAPIApps* panel = NORAPIApps::create();
    ASSERT_NE(panel, nullptr);
    option->addChild(panel, 99);
    engine::RefPtr<NORAPIApps> kept(panel);

    option->removeFromParent();
    EXPECT_TRUE(panel->isClosed());
    EXPECT_EQ(bridgeLines(), (std::vector<std::string>{"viewNORAPIApps", "closeNORAPIApps"}));
    // Its own button pressed late, or the frame leaving again, closes nothing more.
    panel->close();
    panel->removeFromParent();
    EXPECT_EQ(bridgeLines().size(), 2u);
}

} // namespace
