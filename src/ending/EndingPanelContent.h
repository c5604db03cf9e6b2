#pragma once

#include "base/BaseContent.h"
#include "lib/WriteSaveData.h"

namespace ending {

// One of the seven ending text panels, in the upper middle of the screen. While it is shown the
// hamster its text tells of wiggles; when its time is up it asks for the next panel and goes, or,
// the last one, marks the ending seen and starts the staff roll.
class EndingPanelContent : public BaseContent, public lib::WriteSaveData {
public:
    static constexpr float CHANGE_SCENE_SEC = 0.5f;

    static EndingPanelContent* create();
    bool init() override;

    // `data` must be an EndingPanelBridgeData: shows panel `index` and starts its clock and its
    // hamster's wiggle.
    void setInitData(BaseBridgeData* data) override;
    void executeContent(engine::Vec2 p, const std::string& key) override {}

    int getIndex() const { return index_; }
    bool isLast() const { return last_; }
    float getViewSec() const { return viewSec_; }

    // Counts the panel's time in FLOW_ENDING_START only; scheduled once the panel has its record.
    void updateGame(float seconds);

private:
    void wiggleHamster();
    void endPanel();

    int index_ = 0;
    bool last_ = false;
    float viewSec_ = 0;
    float elapsed_ = 0;
};

} // namespace ending
