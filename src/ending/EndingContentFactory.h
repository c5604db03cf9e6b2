#pragma once

#include "base/BaseFactory.h"

class BaseContentBridgeData;

namespace ending {

// One stage of the ending (the hamsters, then the panels): whenever the stage's key reads true
// in FLOW_ENDING_START, makes the next content through the stage's creator into its manager and
// hands it its record from the stage's add-data. The stage's contents set the key again when
// they are done, so they follow one another.
class EndingContentFactory : public BaseFactory {
public:
    // Nothing is laid out while the scene loads.
    bool prepareContentFactory(int count) override { return true; }
    // The next content; once every one has been made, a stray request is logged and ignored.
    void alwaysContentFactory() override;

protected:
    struct Stage {
        int contentTag;
        int managerTag;
        int creatorTag;
        int addDataTag;
        int createNum;
    };
    // The tags of the stage's partners on the scene layer and its count; called from init.
    void initStage(const Stage& stage) { stage_ = stage; }
    // A fresh record of the stage's type.
    virtual BaseContentBridgeData* createBridgeData() = 0;

private:
    Stage stage_{};
};

} // namespace ending
