#pragma once

#include "base/Actor.h"

namespace engine {
class Action;
class Sprite;
} // namespace engine

namespace staffroll {

// The hamster dancing below the credits: two dances of two pictures each, one credit long each,
// then it fades out for the last credit. Runs on its own timer from creation.
class StaffRollHamsterAnimation : public Actor {
public:
    static constexpr int CREATE_NUM = 2;
    static constexpr int DANCE_LOOP_NUM = 12;
    static constexpr int TAG_ANIME = 100;
    static constexpr float FADE_SEC = 0.3f;
    // The dance's own name in the shared animation cache: the fever's hamster caches its dance
    // under another name, and finds it there the next time.
    static constexpr const char* ANIMATION_NAME = "StaffRollHamAnime";

    static StaffRollHamsterAnimation* create();
    // Also starts the first dance.
    bool init() override;

    // Dance `animeNum_`: pictures animeNum_ and animeNum_ + 1, one credit cycle in all, built
    // afresh under ANIMATION_NAME. nullptr when its pictures are missing.
    engine::Action* createHamAnimeAction();

    // The number of the dance playing, 1 to CREATE_NUM.
    int getAnimeNum() const { return animeNum_; }
    engine::Sprite* getAnimeImage() const;

private:
    void startDance();
    // After a dance: the next one, or the fade-out after the last.
    void endDance();

    int animeNum_ = 1;
};

} // namespace staffroll
