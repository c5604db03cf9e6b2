#pragma once

#include "base/BaseTextInfo.h"

#include <string>
#include <vector>

class BaseBatchNode;

namespace engine {
class FiniteTimeAction;
}

namespace lib::tool {
class TextSprite;
}

// A label drawn with digit sheets: its own batch node (a child) and one text sprite.
class BaseTextSprite : public BaseTextInfo {
public:
    bool init() override;

    // Texts draw nothing unless a label says otherwise.
    void updateInfo(const std::string& text) override {}
    using BaseTextInfo::updateInfo;

    // Takes the batch node as a child and draws with the sheet of `kind`.
    void setBatchNode(BaseBatchNode* node, int kind);
    BaseBatchNode* getBatchNode() const { return batchNode_; }
    int getBatchKind() const { return batchKind_; }
    lib::tool::TextSprite* getTextSprite() const { return textSprite_; }

    // An alphabet for the string path; with several, each draw replaces the one before, so the
    // last one's glyphs remain.
    void addCmpString(const std::string& alphabet) { compareStrings_.push_back(alphabet); }

    // Redraws the num data (DATA_KIND_NUM) or the string data (DATA_KIND_STRING).
    void updateTextInfo(int kind);

    // Stops what every glyph is doing and runs a copy of the actions on each, in sequence.
    virtual void createActionToOut(const std::vector<engine::FiniteTimeAction*>& sequence);

private:
    lib::tool::TextSprite* textSprite_ = nullptr; // child
    BaseBatchNode* batchNode_ = nullptr;          // child once set
    int batchKind_ = -999;
    std::vector<std::string> compareStrings_;
};
