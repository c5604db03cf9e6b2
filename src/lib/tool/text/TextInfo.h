#pragma once

#include "engine/Layer.h"

namespace lib::tool::text {

// The settings of one drawn text: which digit sheet, where and how large, and how it lines up.
class TextInfo : public engine::Layer {
public:
    // How the text sits on its centre position.
    enum TEXT_ALIGN {
        TEXT_ALIGN_LEFT = 0,   // the text's left edge is at the position
        TEXT_ALIGN_CENTER = 1, // the text is centred on it
        TEXT_ALIGN_RIGHT = 2,  // the text's right edge is at it
    };

    static TextInfo* create();

    virtual int getBatchNodeKind() const { return batchNodeKind_; }
    virtual void setBatchNodeKind(int kind) { batchNodeKind_ = kind; }
    virtual engine::Vec2 getTextCenterPosition() const { return centerPosition_; }
    virtual void setTextCenterPosition(engine::Vec2 p) { centerPosition_ = p; }
    virtual engine::Vec2 getFontScale() const { return fontScale_; }
    virtual void setFontScale(engine::Vec2 scale) { fontScale_ = scale; }
    virtual float getTextWidth() const { return textWidth_; }
    virtual void setTextWidth(float width) { textWidth_ = width; }
    // Whether a "+" is drawn before numbers of 0 and above ("-" is always drawn).
    virtual bool getSign() const { return sign_; }
    virtual void setSign(bool sign) { sign_ = sign; }
    virtual TEXT_ALIGN getTextAlign() const { return textAlign_; }
    virtual void setTextAlign(TEXT_ALIGN align) { textAlign_ = align; }
    // The fewest digits a number is drawn with; shorter ones get leading zeros.
    virtual int getMaxCount() const { return maxCount_; }
    virtual void setMaxCount(int count) { maxCount_ = count; }
    // The widest the drawn text may be, in points at its scale; 0 for no limit. A number whose
    // thousands separators would take it past this is drawn with plain digits.
    virtual float getFieldWidth() const { return fieldWidth_; }
    virtual void setFieldWidth(float width) { fieldWidth_ = width; }

private:
    int batchNodeKind_ = 0;
    engine::Vec2 centerPosition_;
    engine::Vec2 fontScale_{1, 1};
    float textWidth_ = 0;
    bool sign_ = false;
    // Every label that draws glyphs chooses its alignment at set-up; centred until then.
    TEXT_ALIGN textAlign_ = TEXT_ALIGN_CENTER;
    int maxCount_ = 1;
    float fieldWidth_ = 0;
};

} // namespace lib::tool::text
