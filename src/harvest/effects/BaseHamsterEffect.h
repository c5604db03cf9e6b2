#pragma once

#include "base/Actor.h"

#include <string>

namespace harvest {

// Puts the sound picture of a caught food on screen: maps the food's save key to the food's
// effect class, which the kind's effect creator makes. In the harvest's choice frame the effect
// joins the hamster manager, above the hamster, with the food's sound; in the album's food view
// it replaces the panel's previous effect, silent. In any other state nothing happens.
class BaseHamsterEffect : public Actor {
public:
    // The child tag of an album panel's effect.
    static constexpr int ALBUM_EFFECT_TAG = 100;

    void setInitData(BaseBridgeData* data) override;
    // Dispatches the food through this kind's table.
    virtual void choiceEffect(const std::string& saveKey, const std::string& soundName) = 0;

    // The tag of the kind's effect creator.
    void setCreateTag(int tag) { createTag_ = tag; }
    int getCreateTag() const { return createTag_; }

    // Picks the harvest or the album path by the flow state; the tables have n entries.
    void selectStringEffect(const char* const* keys, const int* tags, const std::string& saveKey,
                            int n, const std::string& soundName);
    void createStringEffect(const char* const* keys, const int* tags, const std::string& saveKey,
                            int n, const std::string& soundName);
    void createStringEffectInAlbum(const char* const* keys, const int* tags,
                                   const std::string& saveKey, int n);

private:
    // The index of saveKey among the keys, or -1.
    static int findKey(const char* const* keys, const std::string& saveKey, int n);
    // A new effect of `tag` from the kind's effect creator, or nullptr.
    Actor* createFoodEffect(int tag);

    int createTag_ = 0;
};

} // namespace harvest
