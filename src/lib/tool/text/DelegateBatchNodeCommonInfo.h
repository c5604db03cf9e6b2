#pragma once

#include "engine/Layer.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
} // namespace engine

namespace lib::tool::text {

// The digit sheet selected now and the size of its cells. A sheet is one row of equal cells:
// cell i is the rectangle (i * w, 0, w, h) of its texture.
class DelegateBatchNodeCommonInfo : public engine::Layer {
public:
    static DelegateBatchNodeCommonInfo* create();

    void setBatchNode(engine::SpriteBatchNode* sheet) { sheet_ = sheet; }
    engine::SpriteBatchNode* getBatchNode() const { return sheet_; }
    void setWidth(int width) { width_ = width; }
    int getWidth() const { return width_; }
    void setHeight(int height) { height_ = height; }
    int getHeight() const { return height_; }

    // A new sprite of cell `cell`, added to the sheet, placed as character `index` (0 the
    // rightmost) of a `count`-character group centred on x = 0. nullptr without a sheet. A cell
    // that lies outside a real sheet's picture shows the missing-picture checker (logged once).
    engine::Sprite* createImage(int cell, int count, int index);
    // A new sprite of the middle `width` points of cell `cell`, added to the sheet with its
    // centre at x; for glyphs narrower than a cell. nullptr without a sheet.
    engine::Sprite* createImagePart(int cell, float width, float x);
    // Whether the sheet's picture holds cell `cell` (older sheets end after the blank).
    bool hasCell(int cell) const;

private:
    // A sprite of the texture's `rect`, which lies in cell `cell`, centred at x.
    engine::Sprite* createSprite(int cell, engine::Rect rect, float x);

    engine::SpriteBatchNode* sheet_ = nullptr; // child of the batch-node layer, not ours
    int width_ = 0;
    int height_ = 0;
};

} // namespace lib::tool::text
