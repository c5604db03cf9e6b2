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

private:
    engine::SpriteBatchNode* sheet_ = nullptr; // child of the batch-node layer, not ours
    int width_ = 0;
    int height_ = 0;
};

} // namespace lib::tool::text
