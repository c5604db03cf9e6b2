#pragma once

namespace lib {

// The visible display size and the edges of the area the screens lay themselves out in.
// Carried by every actor and scene; init() reads the director's visible size, which under the
// show-all policy is the design size.
class Display {
public:
    virtual ~Display() = default;

    void init();
    float getDisplayWidth() const { return width_; }
    float getDisplayHeight() const { return height_; }
    float getDisplayStartWidth() const;
    // 100 points above the bottom edge: the band below is kept free for the advert banner.
    float getDisplayStartHeight() const;
    float getDisplayEndWidth() const;
    float getDisplayEndHeight() const;

private:
    float width_ = 0;
    float height_ = 0;
};

} // namespace lib
