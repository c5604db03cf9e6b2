#pragma once

#include "base/BaseContent.h"

namespace star {

// One of the five cells of the star box page: the picture of its star when that star is open,
// nothing otherwise. A finger held on an open star shows its profile.
class StarBoxContent : public BaseContent {
public:
    static constexpr float IMAGE_SCALE = 0.546875f;
    static constexpr float CELL_SPACE = 60.0f;
    static constexpr float FIRST_CELL_X = 295.0f;
    static constexpr float BELOW_TOP = 57.0f;
    static constexpr const char* CONFIRM_CHANGE_BOX = "ChangeBox";

    static StarBoxContent* create();
    bool init() override;

    // Takes the cell index from a StarBoxContentBridgeData and draws its star.
    void setInitData(BaseBridgeData* data) override;
    // "touch" shows the profile of an open star, "end" hides it; a hidden cell does nothing.
    void executeContent(engine::Vec2 p, const std::string& key) override;

    // The star of cell `index` on `page`: page * 5 + index + 1; INIT_VALUE past star 30.
    static int calcStarIndex(int page, int index);
    int getStarIndex() const;
    int getIndex() const { return index_; }
    bool isNoStar() const { return noStar_; }
    // Replaces the picture with the one of the stored page's star.
    void createStarImage();

    void updateGame(float seconds);

private:
    int index_ = 0;
    bool noStar_ = false;
};

} // namespace star
