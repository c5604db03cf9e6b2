/*
 * Checks what setButtonScale does to a button's picture and touch size, once with a picture loaded
 * and once with none. The fixture quiets the log while a test runs and turns it back on before the
 * base TearDown.
 */
#include "base/NormalButton.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

class PlainButton : public NormalButton {
public:
    static PlainButton* create() { return engine::createAutoreleased<PlainButton>(); }
    void executeContent() override {}
};

class BaseButtonTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
    }
    void TearDown() override {
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }
};

TEST_F(BaseButtonTest, ScalingAButtonWithOnlyItsNormalPictureScalesThatPicture) {
    PlainButton* button = PlainButton::create();
    ASSERT_NE(button, nullptr);
    // A missing file still gives a picture (the placeholder), and no pressed or disabled one.
    button->createContentImage("no-such-button.png");
    ASSERT_NE(button->getNormalImage(), nullptr);
    ASSERT_EQ(button->getPressedImage(), nullptr);
    // Read before scaling, so the expected touch size follows whatever the placeholder measures:
    // 64 x 64 at scale (2, 3) would give 128 x 192.
    const engine::Size picture = button->getNormalImage()->getContentSize();

    button->setButtonScale(engine::Vec2(2, 3));

    EXPECT_FLOAT_EQ(button->getNormalImage()->getScaleX(), 2);
    EXPECT_FLOAT_EQ(button->getNormalImage()->getScaleY(), 3);
    EXPECT_EQ(button->getTouchSize(), engine::Size(picture.width * 2, picture.height * 3));
    EXPECT_FLOAT_EQ(button->getScaleX(), 1); // the node itself keeps its scale
}

TEST_F(BaseButtonTest, ScalingBeforeThePicturesChangesNothing) {
    PlainButton* button = PlainButton::create();
    ASSERT_NE(button, nullptr);
    // With no picture to scale, the size set by hand has to survive: 10 x 20 stays as it is and
    // does not double to 20 x 40.
    button->setTouchSize(engine::Size(10, 20));
    button->setButtonScale(2);
    EXPECT_EQ(button->getTouchSize(), engine::Size(10, 20));
}

} // namespace
