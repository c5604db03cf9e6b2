#pragma once

#include "engine/Layer.h"
#include "lib/tool/text/TextInfo.h"

#include <vector>

namespace engine {
class FiniteTimeAction;
class Sprite;
} // namespace engine

namespace lib::tool {

namespace text {
class TextSpriteHandler;
class TextSpriteSimple;
} // namespace text

// One drawn text: its glyph sprites (which live in a digit sheet), its settings and its layout.
// Every change of scale, position or alignment lays all glyphs out again.
class TextSprite : public engine::Layer {
public:
    static TextSprite* create();
    bool init() override;

    // Takes a glyph sprite already placed by the sheet and lays the whole text out again.
    void addSprite(engine::Sprite* sprite);
    // Takes every glyph sprite out of the sheet it was drawn in and forgets the glyphs.
    void cleanText(engine::Node* sheet);
    int getTextCount() const { return static_cast<int>(glyphs_.size()); }
    const std::vector<text::TextSpriteSimple*>& getGlyphs() const { return glyphs_; }

    void setBatchNodeKind(int kind) { info_->setBatchNodeKind(kind); }
    int getBatchNodeKind() const { return info_->getBatchNodeKind(); }
    void setSign(bool sign) { info_->setSign(sign); }
    bool getSign() const { return info_->getSign(); }
    void setMaxCount(int count) { info_->setMaxCount(count); }
    int getMaxCount() const { return info_->getMaxCount(); }
    void setFieldWidth(float width) { info_->setFieldWidth(width); }
    float getFieldWidth() const { return info_->getFieldWidth(); }
    text::TextInfo::TEXT_ALIGN getTextAlign() const { return info_->getTextAlign(); }
    engine::Vec2 getFontScale() const { return info_->getFontScale(); }
    engine::Vec2 getTextCenterPosition() const { return info_->getTextCenterPosition(); }
    float getTextWidth() const { return info_->getTextWidth(); }
    text::TextInfo* getTextInfo() const { return info_; }

    void setTextCenterPosition(engine::Vec2 p);
    void setFontScale(engine::Vec2 scale);
    void setTextAlign(text::TextInfo::TEXT_ALIGN align);

    // Stops what every glyph is doing and, when actions are given, runs a copy of them in a
    // sequence on each glyph.
    void addAction(const std::vector<engine::FiniteTimeAction*>& actions);

private:
    std::vector<text::TextSpriteSimple*> glyphs_; // children, owned by the node tree
    text::TextInfo* info_ = nullptr;              // child
    text::TextSpriteHandler* handler_ = nullptr;  // child
};

} // namespace lib::tool
