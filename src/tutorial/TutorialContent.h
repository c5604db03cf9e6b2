#pragma once

#include "base/BaseContent.h"

namespace tutorial {

// One help page of the list. Taps on it do nothing.
class TutorialContent : public BaseContent {
public:
    static TutorialContent* create();
    bool init() override;

    // Takes a TutorialBridgeData (kept as a child): moves to its position and shows its page.
    void setInitData(BaseBridgeData* data) override;
    // The page picture "page_tutorial_<index + 1>.jpg".
    void createPageImage(int index);
    void executeContent(engine::Vec2 p, const std::string& key) override {}
    using BaseContent::createContentImage;

    int getIndex() const { return index_; }

private:
    int index_ = 0;
};

} // namespace tutorial
