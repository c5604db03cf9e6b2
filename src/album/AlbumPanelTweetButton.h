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
    // The share text of the food with its count as stored now and the download link, in the
    // current language (lib::Texts::shareText); in Japanese food name + "を" + count +
    // "個集めたよ。" + the hashtag line + the link.
    std::string getTweetString() const;

protected:
    void share(const std::string& imagePath) override;

private:
    std::string food_;
    std::string saveKey_;
};

} // namespace album
