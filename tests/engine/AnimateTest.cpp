/*
 * Checks how frame animations choose the picture a sprite shows, and how the animation cache
 * stores them by name. The actions are not run by a scene: play() starts one on a sprite and steps
 * it by hand, which gives exact control over the time. It never calls stop(), so tests can compare
 * the sprite before and after stopping.
 */
#include "RendererTestSupport.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

using namespace engine;
using rendertest::DrawingTest;

namespace {

class AnimateTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The sheet has to be loaded before its frames can be looked up by name.
        SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
        a_ = SpriteFrameCache::instance().spriteFrameByName("plain.png");
        b_ = SpriteFrameCache::instance().spriteFrameByName("trimmed.png");
        c_ = SpriteFrameCache::instance().spriteFrameByName("turned.png");
        // A fatal failure in the set-up keeps the test body from running with null frames.
        ASSERT_NE(a_, nullptr);
        ASSERT_NE(b_, nullptr);
        ASSERT_NE(c_, nullptr);
    }

    // Steps the action in equal slices of `dt` and records the frame shown after each.
    static std::vector<SpriteFrame*> play(Action* action, Sprite* sprite, float dt, int steps) {
        std::vector<SpriteFrame*> shown;
        action->startWithTarget(sprite);
        // Stops early once the action is done, so the length of the result tells how many steps it
        // needed.
        for (int i = 0; i < steps && !action->isDone(); ++i) {
            action->step(dt);
            shown.push_back(sprite->getSpriteFrame());
        }
        return shown;
    }

    SpriteFrame* a_ = nullptr;
    SpriteFrame* b_ = nullptr;
    SpriteFrame* c_ = nullptr;
};

} // namespace

TEST_F(AnimateTest, FramesFollowTheDelayAndLoopsAndTheLastFrameStays) {
    // Two frames of 0.8 s each, five plays: 8 s in all, like the fever dance.
    Animation* animation = Animation::createWithSpriteFrames({a_, b_}, 0.8f, 5);
    EXPECT_FALSE(animation->getRestoreOriginalFrame());
    RefPtr<Animate> animate(Animate::create(animation));
    EXPECT_FLOAT_EQ(animate->getDuration(), 8.0f);

    Sprite* sprite = Sprite::createWithSpriteFrame(c_);
    const std::vector<SpriteFrame*> shown = play(animate.get(), sprite, 0.4f, 100);
    // 8 s in steps of 0.4 s makes 20; the limit of 100 is not reached.
    ASSERT_EQ(shown.size(), 20u);
    // The last step is left out because at 8 s the formula gives (20 / 2) % 2 = 0, the first
    // frame, whereas the second has to stay.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        // Steps 0.4, 0.8, 1.2, ...: the second frame from 0.8 s, the first again from 1.6 s.
        SpriteFrame* expected = ((i + 1) / 2) % 2 == 0 ? a_ : b_;
        EXPECT_EQ(shown[i], expected) << "after " << 0.4 * (i + 1) << " s";
    }
    EXPECT_TRUE(animate->isDone());
    animate->stop();
    EXPECT_TRUE(sprite->isFrameDisplayed(b_));
    EXPECT_EQ(sprite->getContentSize(), b_->getOriginalSize());
}

TEST_F(AnimateTest, AnAnimationThatRestoresShowsTheFirstPictureAgainWhenStopped) {
    Animation* animation = Animation::createWithSpriteFrames({a_, b_}, 0.5f);
    animation->setRestoreOriginalFrame(true);
    RefPtr<Animate> animate(Animate::create(animation));
    Sprite* sprite = Sprite::createWithSpriteFrame(c_);
    // One step of 0.6 s passes the 0.5 s of the first frame, so the second is showing.
    play(animate.get(), sprite, 0.6f, 1);
    EXPECT_TRUE(sprite->isFrameDisplayed(b_));
    animate->stop();
    // What comes back is the picture the sprite had before the start, not the animation's first
    // frame.
    EXPECT_TRUE(sprite->isFrameDisplayed(c_));
}

TEST_F(AnimateTest, FramesFromPictureFilesShowTheWholePicture) {
    Animation* animation = Animation::create();
    animation->addSpriteFrameWithFileName("bar.png");
    animation->addSpriteFrameWithFileName("sheet.png");
    animation->setDelayPerUnit(0.25f);
    ASSERT_EQ(animation->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.5f);
    RefPtr<Animate> animate(Animate::create(animation));
    Sprite* sprite = Sprite::create();
    // 0.3 s lies in the second unit of 0.25 s, so the picture is the one added last.
    play(animate.get(), sprite, 0.3f, 1);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    EXPECT_EQ(sprite->getTexture(), TextureCache::instance().addImage("sheet.png"));
}

TEST_F(AnimateTest, ClonesPlayOnTheirOwnSprites) {
    RefPtr<Animate> animate(Animate::create(Animation::createWithSpriteFrames({a_, b_}, 1.0f)));
    // Each needs its own target and time: 1.5 s puts the first sprite on the second frame while
    // the copy, at 0.5 s, is still on the first.
    RefPtr<Animate> copy(animate->clone());
    Sprite* first = Sprite::createWithSpriteFrame(c_);
    Sprite* second = Sprite::createWithSpriteFrame(c_);
    play(animate.get(), first, 1.5f, 1);
    play(copy.get(), second, 0.5f, 1);
    EXPECT_TRUE(first->isFrameDisplayed(b_));
    EXPECT_TRUE(second->isFrameDisplayed(a_));
}

TEST_F(AnimateTest, TheAnimationCacheAddsGetsAndRemovesByName) {
    AnimationCache& cache = AnimationCache::instance();
    EXPECT_EQ(cache.animationByName("HamAnime"), nullptr);
    Animation* animation = Animation::createWithSpriteFrames({a_, b_}, 0.8f, 5);
    cache.addAnimation(animation, "HamAnime");
    EXPECT_EQ(cache.animationByName("HamAnime"), animation);
    // Draining drops the reference left over from creation, so the lookup below works only if the
    // cache holds its own.
    AutoreleasePool::drain(); // the cache keeps it alive
    EXPECT_EQ(cache.animationByName("HamAnime")->getLoops(), 5u);
    cache.removeAnimationByName("HamAnime");
    EXPECT_EQ(cache.animationByName("HamAnime"), nullptr);
}
