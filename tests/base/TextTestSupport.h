#pragma once

#include "base/BaseBatchNode.h"
#include "base/BaseLabelInfo.h"
#include "base/BaseTextSprite.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "lib/tool/text/TextSprite.h"
#include "lib/tool/text/TextSpriteSimple.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace hamcam::test {

// Digit sheets drawn into render textures, so that each glyph shows a real cell: kind 1 has
// cells of 28 x 36, kind 2 of 20 x 28, both 13 cells long; kind 3 is a sheet of 28 x 36 cells
// that is only 5 cells long; kinds 4 and 5 have the fourteenth cell, the comma, in cells of 28 x 36
// and of 14 x 24.
class TestBatchNode : public BaseBatchNode {
public:
    static constexpr int kWide = 1;
    static constexpr int kNarrow = 2;
    static constexpr int kShort = 3;
    static constexpr int kComma = 4;
    static constexpr int kSmallComma = 5;

    static TestBatchNode* create() { return engine::createAutoreleased<TestBatchNode>(); }
    bool init() override {
        if (!BaseBatchNode::init()) {
            return false;
        }
        addSheet(kWide, sheet(28 * 13, 36), 28, 36);
        addSheet(kNarrow, sheet(20 * 13, 28), 20, 28);
        addSheet(kShort, sheet(28 * 5, 36), 28, 36);
        addSheet(kComma, sheet(28 * 14, 36), 28, 36);
        addSheet(kSmallComma, sheet(14 * 14, 24), 14, 24);
        return true;
    }

private:
    engine::SpriteBatchNode* sheet(int w, int h) {
        auto* picture = engine::RenderTexture::create(w, h);
        addChild(picture); // keeps the texture's owner alive with the batch node
        picture->setVisible(false);
        return engine::SpriteBatchNode::createWithTexture(picture->getTexture());
    }
};

// A number label: updateInfo adds the amount to its number and redraws it.
class TestNumberLabel : public BaseTextSprite {
public:
    static TestNumberLabel* create() { return engine::createAutoreleased<TestNumberLabel>(); }
    void updateInfo(int value) override {
        ++updates;
        setNumData(getNumData() + value);
        updateTextInfo(DATA_KIND_NUM);
    }
    using BaseTextSprite::updateInfo;
    int updates = 0;
};

// A TrueType label that shows its string data.
class TestTtfLabel : public BaseLabelInfo {
public:
    static TestTtfLabel* create() { return engine::createAutoreleased<TestTtfLabel>(); }
    void updateInfo(int value) override {
        numUpdates.push_back(value);
        setNumData(getNumData() + value);
        updateLabelInfo(DATA_KIND_NUM);
    }
    void updateInfo(const std::string& text) override {
        stringUpdates.push_back(text);
        setStringData(text);
        updateLabelInfo(DATA_KIND_STRING);
    }
    std::vector<int> numUpdates;
    std::vector<std::string> stringUpdates;
};

// The cells the glyphs show, left to right on screen.
inline std::vector<int> shownCells(const lib::tool::TextSprite* text, int cellWidth) {
    std::vector<std::pair<float, int>> placed;
    for (auto* glyph : text->getGlyphs()) {
        engine::Sprite* sprite = glyph->getBaseSprite();
        placed.emplace_back(sprite->getPositionX(),
                            static_cast<int>(sprite->getTextureRect().origin.x) / cellWidth);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<int> cells;
    for (const auto& entry : placed) {
        cells.push_back(entry.second);
    }
    return cells;
}

// Left and right edges of the drawn text, from the glyph sprites.
inline std::pair<float, float> textSpan(const lib::tool::TextSprite* text) {
    float left = 1e9f;
    float right = -1e9f;
    for (auto* glyph : text->getGlyphs()) {
        engine::Sprite* sprite = glyph->getBaseSprite();
        float half = sprite->getContentSize().width * sprite->getScaleX() / 2;
        left = std::min(left, sprite->getPositionX() - half);
        right = std::max(right, sprite->getPositionX() + half);
    }
    return {left, right};
}

} // namespace hamcam::test
