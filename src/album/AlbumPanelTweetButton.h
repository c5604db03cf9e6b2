#pragma once

#include "album/AlbumPanelShareButton.h"

#include <string>

namespace album {

// Shares the panel's picture on Twitter with a line about the food.
class AlbumPanelTweetButton : public AlbumPanelShareButton {
public:
    static AlbumPanelTweetButton* create();
    bool init() override;

    // Takes the opened food (a data::HamsterBridgeData): keeps its name and save key.
    void setInitData(BaseBridgeData* data) override;
    const std::string& getFood() const { return food_; }
    const std::string& getSaveKey() const { return saveKey_; }
    // Food name + "を" + its count as stored now + "個集めたよ。" + the hashtag line and the
    // download link.
    std::string getTweetString() const;

protected:
    void share(const std::string& imagePath) override;

private:
    std::string food_;
    std::string saveKey_;
};

} // namespace album
