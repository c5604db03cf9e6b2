#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace star {

// The row of six dots under the star box, the current page's dot lit.
class StarBoxPage : public Actor {
public:
    // Tag of dot i within the node: PAGE_TAG + i.
    static constexpr int PAGE_TAG = 100;
    static constexpr float DOT_SPACE = 25.0f;
    static constexpr float BELOW_TOP = 120.0f;

    static StarBoxPage* create();
    bool init() override;

    // Pages of five stars: six for thirty.
    static int calcPageNum();
    // The page after `page` moving by `step` (+1 or -1), wrapping round at both ends; a page
    // outside 0..calcPageNum() - 1 is first held to that range.
    static int turnPage(int page, int step);
    // The stored page, held to 0..calcPageNum() - 1 so that a damaged value still names a page.
    static int readPage();
    int getMarkedPage() const { return marked_; }
    engine::Sprite* getMarker() const { return marker_; }

    void updateGame(float seconds);

private:
    void createDots();
    void markPage(int page);

    engine::Sprite* marker_ = nullptr; // child once the dots exist
    int marked_;
    bool dotsMade_ = false;
};

} // namespace star
