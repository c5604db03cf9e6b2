#pragma once

#include "base/BaseContent.h"

namespace engine {
class Sprite;
}

namespace star {

// The profile of the open star a finger is held on in the star box; hidden otherwise.
class StarBoxProfile : public BaseContent {
public:
    static StarBoxProfile* create();
    bool init() override;

    void executeContent(engine::Vec2 p, const std::string& key) override {}
    // Holds the profile picture of `star`; the one it already holds is kept as it is.
    void createProfile(int star);
    int getStarIndex() const { return star_; }
    engine::Sprite* getProfileSprite() const { return sprite_; }

private:
    engine::Sprite* sprite_ = nullptr; // child once a profile was shown
    int star_;
};

} // namespace star
