/*
 * Builds frame animations and manages them by name through the engine's shared cache; the class
 * itself keeps no state. Registration resolves each picture to a frame, checks its rectangle, and
 * stores the animation made from the frames that passed. The other methods look the name up again
 * on each call, so an animation has to be registered before it can be played or given a loop
 * count.
 */
#include "lib/tool/SpriteAnimationCreator.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

namespace lib::tool {

namespace {

// A frame whose rectangle reaches past its texture would show whatever lies next to it.
bool liesInsideTexture(const engine::SpriteFrame* frame) {
    const engine::Texture2D* texture = frame->getTexture();
    if (texture == nullptr || texture->isPlaceholder()) {
        return true; // the missing-picture checker stands in, already logged
    }
    const engine::Rect& rect = frame->getRect();
    // A rotated frame lies on its side in the sheet, so width and height swap: 30 x 50 covers an
    // area 50 wide and 30 high.
    float w = frame->isRotated() ? rect.size.height : rect.size.width;
    float h = frame->isRotated() ? rect.size.width : rect.size.height;
    engine::Size size = texture->getContentSize();
    // Touching the far edge is allowed: x = 100 with w = 28 fits a texture 128 wide. An empty
    // rectangle is refused.
    return rect.origin.x >= 0 && rect.origin.y >= 0 && w > 0 && h > 0 &&
           rect.origin.x + w <= size.width && rect.origin.y + h <= size.height;
}

engine::SpriteFrame* frameOf(const std::string& picture, bool fromSpriteFrames) {
    if (fromSpriteFrames) {
        return engine::SpriteFrameCache::instance().findSpriteFrame(picture);
    }
    // Checked first so that a missing file comes back as nullptr and the caller can log it with
    // the animation's name.
    if (!engine::FileUtils::instance().isFileExist(picture)) {
        return nullptr;
    }
    return engine::SpriteFrame::create(picture);
}

} // namespace

bool SpriteAnimationCreator::registerAnimation(const std::vector<std::string>& pictures,
                                               const std::string& name, float seconds,
                                               bool fromSpriteFrames) {
    // A cached name wins without a look at the pictures or the time. To change an animation, call
    // removeAnimation() first.
    if (isRegisterAnimation(name)) {
        return true;
    }
    std::vector<engine::SpriteFrame*> frames;
    for (const std::string& picture : pictures) {
        engine::SpriteFrame* frame = frameOf(picture, fromSpriteFrames);
        if (frame == nullptr) {
            engine::log("アニメの絵がない %s (%s)", picture.c_str(), name.c_str());
            continue;
        }
        if (!liesInsideTexture(frame)) {
            engine::log("アニメの絵がシートの外 %s (%s)", picture.c_str(), name.c_str());
            continue;
        }
        frames.push_back(frame);
    }
    // Also catches an empty picture list, so the division below never has a count of zero.
    if (frames.empty()) {
        engine::log("アニメが作れない %s", name.c_str());
        return false;
    }
    // Each picture keeps its share of the time the caller asked for.
    float delay = seconds / static_cast<float>(pictures.size());
    // Four pictures over 1 s get 0.25 s each; if one of them was left out, the other three play
    // for 0.75 s in all.
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, delay);
    if (animation == nullptr) {
        return false;
    }
    // With restoring on, the sprite would jump back to the picture it had before the animation.
    animation->setRestoreOriginalFrame(false);
    engine::AnimationCache::instance().addAnimation(animation, name);
    return true;
}

bool SpriteAnimationCreator::isRegisterAnimation(const std::string& name) {
    return engine::AnimationCache::instance().animationByName(name) != nullptr;
}

engine::Animation* SpriteAnimationCreator::getAnimation(const std::string& name) {
    return engine::AnimationCache::instance().animationByName(name);
}

engine::Animate* SpriteAnimationCreator::getAnimate(const std::string& name) {
    engine::Animation* animation = getAnimation(name);
    return animation != nullptr ? engine::Animate::create(animation) : nullptr;
}

void SpriteAnimationCreator::setLoop(const std::string& name, int loops) {
    // An unknown name is ignored. The count is set on the shared cached animation, not on a single
    // action.
    if (engine::Animation* animation = getAnimation(name)) {
        // Clamped while still signed: -1 cast straight to unsigned would become a huge number of
        // plays.
        animation->setLoops(static_cast<unsigned>(std::max(loops, 1)));
    }
}

void SpriteAnimationCreator::removeAnimation(const std::string& name) {
    engine::AnimationCache::instance().removeAnimationByName(name);
}

} // namespace lib::tool
