#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class Renderer;
} // namespace engine

namespace hamcam::test {

// A drawn frame read back from the renderer, looked at in design points (origin bottom left)
// whatever the window's pixel size: the 640 x 960 design screen shown with show-all.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba; // top row first

    bool empty() const { return rgba.empty(); }
    // The colour under a design point (black outside the frame).
    engine::Color4B at(engine::Vec2 point) const;
    // Share of the pixels inside `area` whose colour differs from `other`'s at the same place
    // by more than `tolerance` (the sum of the red, green and blue differences).
    double differingShare(const Frame& other, engine::Rect area, int tolerance = 48) const;
};

// What one node adds to the picture: the pixels that change when it alone is hidden, and the
// design-point bounds of those pixels (empty when none change).
struct Footprint {
    int pixels = 0;
    engine::Rect bounds;
};

// The frame the renderer drew last; empty without a renderer.
Frame readFrame(const engine::Renderer* renderer);
// The pixels of `frame` whose centres lie inside `area` (design points), as a frame of their
// own (its width and height are those pixels'); empty when none do.
Frame crop(const Frame& frame, engine::Rect area);
// A PNG file as a frame, and a frame as a PNG file (RGB; the frame's alpha is dropped).
Frame loadPng(const std::string& path);
bool savePng(const Frame& frame, const std::string& path);
// Draws the running scene again as the director draws it, without running a frame of logic (no
// update, action or clock moves), and reads it back.
Frame redraw(engine::Renderer* renderer);
// Redraws the running scene with `node` hidden and shown again. Nothing is stepped, so only what
// the node draws can differ: a picture that is there, a label that is not blank. Costs two draws.
Footprint footprint(engine::Renderer* renderer, engine::Node* node);

std::string describe(engine::Color4B colour);
std::string describe(const Footprint& footprint);

} // namespace hamcam::test
