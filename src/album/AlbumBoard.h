#pragma once

#include "base/BaseContent.h"
#include "engine/Ref.h"

#include <string>

namespace data {
class HamsterBridgeData;
}

namespace album {

// One food of the grid: a board coloured by the food's rarity with its picture once it has been
// caught, a question-mark board before. A tap on a caught food opens the view panel.
class AlbumBoard : public BaseContent {
public:
    // The food picture is drawn at 1/1.875 of its sheet size on the small board.
    static constexpr float FOOD_IMAGE_SCALE = 0.3515625f;

    static AlbumBoard* create();
    bool init() override;

    // Takes an AlbumBoardBridgeData (kept as a child): moves to its place and draws its food. A
    // record without a food removes the board.
    void setInitData(BaseBridgeData* data) override;
    // "board_album_" + the rarity's word + ".png" ("board_album_.png" for another word).
    std::string createBackBoard() const;
    // The food's stored "appear" flag.
    bool isAppear(const std::string& saveKey) const;
    // Whether the board shows its food (and so opens): caught, and drawable.
    bool isOpen() const { return open_; }
    data::HamsterBridgeData* getHamsterData() const { return food_.get(); }

    // A tap in the grid's own state on a shown food opens it in the view panel.
    void executeContent(engine::Vec2 p, const std::string& key) override;

private:
    void removeBoard();
    void openPanel();

    engine::RefPtr<data::HamsterBridgeData> food_;
    bool open_ = false;
};

} // namespace album
