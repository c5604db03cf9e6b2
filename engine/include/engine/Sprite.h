#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

// A picture: a whole texture, a rectangle of one, or a sprite-sheet frame (trimmed or rotated).
// Its content size is the picture's untrimmed size and it is anchored at its centre. A sprite
// whose file or frame is missing still exists: it draws the placeholder checker and the missing
// name is logged once.
class Sprite : public Node {
public:
    // A sprite with no picture yet (draws nothing).
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    Texture2D* getTexture() const { return texture_.get(); }
    // Shows the whole of another texture.
    virtual void setTexture(Texture2D* texture);
    // Shows a rectangle (texture pixels, top-left origin) of the current texture.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // Where the trimmed picture sits inside the untrimmed size (see SpriteFrame).
    Vec2 getOffsetPosition() const { return offset_; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    // Shows a frame of the sprite-frame cache; a missing one shows the placeholder (logged).
    void setSpriteFrame(const std::string& frameName);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // The picture shown now, as a frame.
    SpriteFrame* getSpriteFrame() const;
    SpriteFrame* displayFrame() const { return getSpriteFrame(); }
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlippedX(bool flip) { flipX_ = flip; }
    void setFlippedY(bool flip) { flipY_ = flip; }

    void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;

    // The map from content space to `world`'s space with the flips applied.
    AffineTransform flippedTransform(const AffineTransform& world) const;
    // The rectangle of content space the picture covers (the trimmed part).
    Rect pictureRect() const;

protected:
    Sprite() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

    void showPlaceholder(Size size);

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size untrimmed_;
    bool flipX_ = false;
    bool flipY_ = false;
    mutable RefPtr<SpriteFrame> frame_;
};

} // namespace engine
