#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

// Shows part of a sprite as a fill bar. The visible part grows out of the mid-point (0..1 of the
// sprite's size on each axis) as the percentage rises; the change rate says how much each axis
// takes part (1 grows with the percentage, 0 is always whole). Mid-point (0, y) with rate (1, 0)
// fills from the left edge; turning the node by -90 degrees makes the same bar fill upwards.
class ProgressTimer : public Node {
public:
    // Only bars are drawn by this engine.
    enum class Type { BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return rate_; }
    // Limited to 0..100; NaN gives 0.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);

    // The visible part in the sprite's content space.
    Rect visibleRect() const;

    void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;

protected:
    ProgressTimer() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::BAR;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

} // namespace engine
