#pragma once

#include "base/BaseContentBridgeData.h"

#include <string>
#include <vector>

namespace data {

// One food of the hamster catalogue. The save key and rarity come from the program's fixed food
// lists, the short kind name from the save key's prefix, the rest from the kind's JSON file.
class HamsterBridgeData : public BaseContentBridgeData {
public:
    static HamsterBridgeData* create();
    bool init() override;

    virtual const std::string& getSaveKey() const { return saveKey_; }
    virtual void setSaveKey(const std::string& key) { saveKey_ = key; }
    virtual const std::string& getFood() const { return food_; }
    virtual void setFood(const std::string& food) { food_ = food; }
    virtual int getPoint() const { return point_; }
    virtual void setPoint(int point) { point_ = point; }
    // Carries the kind prefix: other screens derive the kind from it.
    virtual const std::string& getImageName() const { return imageName_; }
    virtual void setImageName(const std::string& name) { imageName_ = name; }
    // Names of the harvest effects to play, in order.
    virtual const std::vector<std::string>& getEffectKind() const { return effectKind_; }
    virtual void setEffectKind(const std::vector<std::string>& kinds) { effectKind_ = kinds; }
    virtual const std::string& getHamsterName() const { return hamsterName_; }
    virtual void setHamsterName(const std::string& name) { hamsterName_ = name; }
    // "N", "R", "SR" or "SSR".
    virtual const std::string& getRarity() const { return rarity_; }
    virtual void setRarity(const std::string& rarity) { rarity_ = rarity; }
    virtual const std::string& getSoundName() const { return soundName_; }
    virtual void setSoundName(const std::string& name) { soundName_ = name; }

private:
    std::string saveKey_;
    std::string food_;
    int point_ = 0;
    std::string imageName_;
    std::vector<std::string> effectKind_;
    std::string hamsterName_;
    std::string rarity_;
    std::string soundName_;
};

} // namespace data
