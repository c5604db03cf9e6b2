/*
 * Reads back what the renderer drew and answers questions about it in design points: the colour at
 * a point, the share of an area that differs between two frames, and where a node shows. Pixels
 * are four bytes each in rows from the top down, while design y grows upward, so each lookup flips
 * the row. redraw draws the running scene outside the main loop, and footprint calls it twice,
 * with the node hidden and then shown, and compares the results.
 */
#include "support/ScreenProbe.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hamcam::test {

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;

// Where the show-all viewport puts the design screen in a frame of the given pixel size.
struct Viewport {
    float scale = 1;
    float left = 0;
    float bottom = 0;
};

// The smaller ratio wins and the spare room is split evenly. A 1280 x 960 frame gives min(2, 1) =
// 1, so left is (1280 - 640) / 2 = 320 and bottom is 0.
Viewport viewportOf(const Frame& frame) {
    Viewport v;
    v.scale = std::min(frame.width / kDesignWidth, frame.height / kDesignHeight);
    v.left = (frame.width - kDesignWidth * v.scale) * 0.5f;
    v.bottom = (frame.height - kDesignHeight * v.scale) * 0.5f;
    return v;
}

// Sums the red, green and blue distances, from 0 to 765; alpha is left out.
int difference(const unsigned char* a, const unsigned char* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Calls `visit(pixel, designPoint)` for every pixel whose centre lies inside `area`.
template <class Visit> void forEachPixel(const Frame& frame, engine::Rect area, Visit visit) {
    if (frame.empty()) {
        return;
    }
    const Viewport v = viewportOf(frame);
    // Rounding outward takes in every pixel the area touches, and clamping keeps the indexes
    // inside the frame. The centre test in the loop then makes the exact choice. An area wholly
    // outside the frame gives an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(v.left + area.getMinX() * v.scale)));
    const int x1 =
        std::min(frame.width, static_cast<int>(std::ceil(v.left + area.getMaxX() * v.scale)));
    const int y0 = std::max(0, static_cast<int>(std::floor(v.bottom + area.getMinY() * v.scale)));
    const int y1 =
        std::min(frame.height, static_cast<int>(std::ceil(v.bottom + area.getMaxY() * v.scale)));
    for (int y = y0; y < y1; ++y) {
        // In a frame 960 high, y = 0 at the bottom is row 959.
        const int row = frame.height - 1 - y;
        for (int x = x0; x < x1; ++x) {
            const engine::Vec2 point((x + 0.5f - v.left) / v.scale,
                                     (y + 0.5f - v.bottom) / v.scale);
            if (!area.containsPoint(point)) {
                continue;
            }
            // The pointer leads into `frame.rgba` itself, so callers can subtract its start and
            // look up the same pixel in another frame of equal size.
            visit(&frame.rgba[(static_cast<std::size_t>(row) * frame.width + x) * 4], point);
        }
    }
}

} // namespace

engine::Color4B Frame::at(engine::Vec2 point) const {
    if (empty()) {
        // Alpha 0 marks "no frame", as opposed to the opaque black returned for a point outside a
        // real one.
        return {0, 0, 0, 0};
    }
    const Viewport v = viewportOf(*this);
    const int x = static_cast<int>(std::floor(v.left + point.x * v.scale));
    const int y = static_cast<int>(std::floor(v.bottom + point.y * v.scale));
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 255};
    }
    const unsigned char* p = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

double Frame::differingShare(const Frame& other, engine::Rect area, int tolerance) const {
    if (other.width != width || other.height != height) {
        // Frames of different sizes have no matching pixels and count as wholly different; this
        // also keeps the offsets below valid in `other`.
        return 1;
    }
    int differ = 0;
    int total = 0;
    const unsigned char* base = rgba.data();
    forEachPixel(*this, area, [&](const unsigned char* p, engine::Vec2) {
        differ += difference(p, &other.rgba[static_cast<std::size_t>(p - base)]) > tolerance;
        ++total;
    });
    // An area that covers no pixel centre gives 0, the same as no difference.
    return total > 0 ? static_cast<double>(differ) / total : 0;
}

Frame readFrame(const engine::Renderer* renderer) {
    Frame frame;
    if (renderer == nullptr || !renderer->readPixels(frame.rgba, frame.width, frame.height)) {
        // Drops whatever a failed read left behind, so callers can rely on empty().
        frame = {};
    }
    return frame;
}

Frame redraw(engine::Renderer* renderer) {
    if (renderer == nullptr) {
        return {};
    }
    // The director clears to black; nothing in the game changes that.
    renderer->beginFrame(engine::Color4B{0, 0, 0, 255});
    // Only visits the scene: no update runs here and the fake clock stands still, so two redraws
    // in a row can be compared.
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) {
        scene->visit(*renderer, engine::DrawState{});
    }
    renderer->endFrame();
    return readFrame(renderer);
}

Footprint footprint(engine::Renderer* renderer, engine::Node* node) {
    Footprint found;
    if (renderer == nullptr || node == nullptr) {
        return found;
    }
    const bool wasVisible = node->isVisible();
    node->setVisible(false);
    const Frame without = redraw(renderer);
    // Shown even if it was hidden before, so a hidden node can be measured too; its own state is
    // put back after the second drawing.
    node->setVisible(true);
    const Frame with = redraw(renderer);
    node->setVisible(wasVisible);
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    const unsigned char* base = with.rgba.data();
    forEachPixel(with, engine::Rect(0, 0, kDesignWidth, kDesignHeight),
                 [&](const unsigned char* p, engine::Vec2 point) {
                     // A pixel that moved by 8 in each of three channels sums to 24 and is still
                     // ignored; 25 counts.
                     if (difference(p, &without.rgba[static_cast<std::size_t>(p - base)]) <= 24) {
                         return;
                     }
                     // The first hit seeds the box; starting from the zeros would stretch it to
                     // the origin.
                     if (found.pixels == 0) {
                         minX = maxX = point.x;
                         minY = maxY = point.y;
                     }
                     minX = std::min(minX, point.x);
                     maxX = std::max(maxX, point.x);
                     minY = std::min(minY, point.y);
                     maxY = std::max(maxY, point.y);
                     ++found.pixels;
                 });
    if (found.pixels > 0) {
        // The box runs between pixel centres: at scale 1, ten pixels in a row are 9 wide, and a
        // single pixel has no size.
        found.bounds = engine::Rect(minX, minY, maxX - minX, maxY - minY);
    }
    return found;
}

std::string describe(engine::Color4B colour) {
    return "(" + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
           std::to_string(colour.b) + "," + std::to_string(colour.a) + ")";
}

std::string describe(const Footprint& footprint) {
    const engine::Rect& b = footprint.bounds;
    // The casts drop the fraction, so an edge at 10.5 prints as 10.
    return std::to_string(footprint.pixels) + " pixels in (" +
           std::to_string(static_cast<int>(b.getMinX())) + "," +
           std::to_string(static_cast<int>(b.getMinY())) + ")-(" +
           std::to_string(static_cast<int>(b.getMaxX())) + "," +
           std::to_string(static_cast<int>(b.getMaxY())) + ")";
}

} // namespace hamcam::test
