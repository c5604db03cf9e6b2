/*
 * Measures what the renderer has drawn, so that a test can ask about colours, areas and single
 * nodes. Areas are given in design points with y going up, while the pixels are stored top row
 * first; viewportOf gives the scale and offsets between the two, and the row is flipped on access.
 * forEachPixel is the shared walk under differingShare, crop and footprint, whose callbacks find a
 * pixel's index from its distance to the start of the buffer. footprint compares two frames from
 * redraw, which draws the running scene and reads it back.
 */
#include "support/ScreenProbe.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace hamcam::test {

namespace {

// Floats, so that dividing a frame's whole-number width or height by them keeps the fraction.
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;

// Where the show-all viewport puts the design screen in a frame of the given pixel size.
struct Viewport {
    // `scale` is pixels per design point; `left` and `bottom` are the widths of the bars, in
    // pixels.
    float scale = 1;
    float left = 0;
    float bottom = 0;
};

Viewport viewportOf(const Frame& frame) {
    Viewport v;
    // The smaller ratio lets the whole design screen fit, and the rest is shared equally between
    // two bars. A 1280 x 960 frame has the ratios 2 and 1, so the scale is 1, `left` is 320 and
    // `bottom` is 0.
    v.scale = std::min(frame.width / kDesignWidth, frame.height / kDesignHeight);
    v.left = (frame.width - kDesignWidth * v.scale) * 0.5f;
    v.bottom = (frame.height - kDesignHeight * v.scale) * 0.5f;
    return v;
}

// The sum runs from 0 to 765; alpha is left out.
int difference(const unsigned char* a, const unsigned char* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Calls `visit(pixel, designPoint)` for every pixel whose centre lies inside `area`.
template <class Visit> void forEachPixel(const Frame& frame, engine::Rect area, Visit visit) {
    if (frame.empty()) {
        return;
    }
    const Viewport v = viewportOf(frame);
    // Rounding outwards takes in each pixel the area touches, and the clamps keep the range inside
    // the frame. x1 and y1 are one past the last pixel, so an area outside the frame gives an
    // empty loop.
    const int x0 = std::max(0, static_cast<int>(std::floor(v.left + area.getMinX() * v.scale)));
    const int x1 =
        std::min(frame.width, static_cast<int>(std::ceil(v.left + area.getMaxX() * v.scale)));
    const int y0 = std::max(0, static_cast<int>(std::floor(v.bottom + area.getMinY() * v.scale)));
    const int y1 =
        std::min(frame.height, static_cast<int>(std::ceil(v.bottom + area.getMaxY() * v.scale)));
    for (int y = y0; y < y1; ++y) {
        const int row = frame.height - 1 - y;
        for (int x = x0; x < x1; ++x) {
            // The half moves from the pixel's corner to its centre: with scale 2 and no bar,
            // column 3 lies at 1.75 design points.
            const engine::Vec2 point((x + 0.5f - v.left) / v.scale,
                                     (y + 0.5f - v.bottom) / v.scale);
            // The outward rounding can include border pixels whose centres are outside; they are
            // dropped here.
            if (!area.containsPoint(point)) {
                continue;
            }
            visit(&frame.rgba[(static_cast<std::size_t>(row) * frame.width + x) * 4], point);
        }
    }
}

} // namespace

engine::Color4B Frame::at(engine::Vec2 point) const {
    if (empty()) {
        // Alpha 0 tells a frame that was never read from a point outside the frame, which gives
        // opaque black.
        return {0, 0, 0, 0};
    }
    const Viewport v = viewportOf(*this);
    // floor and not a plain cast: -0.3 would be cut to column 0 and pass the range check, while
    // floor makes it -1.
    const int x = static_cast<int>(std::floor(v.left + point.x * v.scale));
    const int y = static_cast<int>(std::floor(v.bottom + point.y * v.scale));
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 255};
    }
    const unsigned char* p = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

double Frame::differingShare(const Frame& other, engine::Rect area, int tolerance) const {
    // This has to come first, as the walk below uses offsets into this frame's pixels to index the
    // other's.
    if (other.width != width || other.height != height) {
        return 1;
    }
    int differ = 0;
    int total = 0;
    const unsigned char* base = rgba.data();
    forEachPixel(*this, area, [&](const unsigned char* p, engine::Vec2) {
        differ += difference(p, &other.rgba[static_cast<std::size_t>(p - base)]) > tolerance;
        ++total;
    });
    // An area that covers no pixel centre counts as no difference.
    return total > 0 ? static_cast<double>(differ) / total : 0;
}

Frame readFrame(const engine::Renderer* renderer) {
    Frame frame;
    if (renderer == nullptr || !renderer->readPixels(frame.rgba, frame.width, frame.height)) {
        // A failed read may have left some fields filled; clearing them makes empty() the one sign
        // of failure.
        frame = {};
    }
    return frame;
}

Frame crop(const Frame& frame, engine::Rect area) {
    Frame part;
    // The limits start the wrong way round so that the first pixel sets all four. If no pixel is
    // visited they stay that way, which the check after the walk detects.
    int left = frame.width;
    int top = frame.height;
    int right = -1;
    int bottom = -1;
    const unsigned char* base = frame.rgba.data();
    forEachPixel(frame, area, [&](const unsigned char* p, engine::Vec2) {
        // Four bytes make a pixel: in a frame 100 wide, byte offset 1000 is pixel 250, so column
        // 50 of row 2. Rows count from the top here, so the copy needs no flip.
        const std::size_t i = static_cast<std::size_t>(p - base) / 4;
        const int x = static_cast<int>(i % frame.width);
        const int y = static_cast<int>(i / frame.width);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    if (right < left || bottom < top) {
        return part;
    }
    // Both edges are inside the part, hence the 1: columns 10 to 14 are 5 pixels.
    part.width = right - left + 1;
    part.height = bottom - top + 1;
    part.rgba.resize(static_cast<std::size_t>(part.width) * part.height * 4);
    for (int y = 0; y < part.height; ++y) {
        std::memcpy(&part.rgba[static_cast<std::size_t>(y) * part.width * 4],
                    &frame.rgba[(static_cast<std::size_t>(top + y) * frame.width + left) * 4],
                    static_cast<std::size_t>(part.width) * 4);
    }
    return part;
}

Frame loadPng(const std::string& path) {
    Frame frame;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return frame;
    }
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any machine, the order a Frame
    // uses. The result is a copy, so the loaded surface can go at once, even if the conversion
    // failed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return frame;
    }
    frame.width = rgba->w;
    frame.height = rgba->h;
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < frame.height; ++y) {
        // Copied row by row because a surface's pitch may include padding, which a Frame does not
        // have.
        std::memcpy(&frame.rgba[static_cast<std::size_t>(y) * frame.width * 4],
                    pixels + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(frame.width) * 4);
    }
    SDL_FreeSurface(rgba);
    return frame;
}

bool savePng(const Frame& frame, const std::string& path) {
    if (frame.empty()) {
        return false;
    }
    SDL_Surface* rgb =
        SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 24, SDL_PIXELFORMAT_RGB24);
    if (rgb == nullptr) {
        return false;
    }
    auto* pixels = static_cast<unsigned char*>(rgb->pixels);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const unsigned char* from =
                &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
            // Steps by the pitch, as rows of three-byte pixels may be padded: 5 pixels fill 15
            // bytes, but the next row can begin at 16.
            unsigned char* to = pixels + static_cast<std::size_t>(y) * rgb->pitch + x * 3;
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
    // The result is kept so that the surface is freed whether or not the write succeeded.
    const bool ok = IMG_SavePNG(rgb, path.c_str()) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

Frame redraw(engine::Renderer* renderer) {
    if (renderer == nullptr) {
        return {};
    }
    // The director clears to black; nothing in the game changes that.
    renderer->beginFrame(engine::Color4B{0, 0, 0, 255});
    // Without a running scene the frame is just the cleared black.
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
    // The node is forced to be shown for the second draw, so a node that was hidden is measured as
    // if visible. Its own setting is put back afterwards, but the renderer's last picture is the
    // one with the node shown.
    const bool wasVisible = node->isVisible();
    node->setVisible(false);
    const Frame without = redraw(renderer);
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
                     // The same offset serves both frames, which relies on them having the same
                     // size. A summed difference of up to 24 counts as unchanged: (8,8,8) is
                     // ignored, (9,8,8) is counted.
                     if (difference(p, &without.rgba[static_cast<std::size_t>(p - base)]) <= 24) {
                         return;
                     }
                     // The first changed pixel sets the limits; starting from the zeros would
                     // stretch the bounds to the origin.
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
        // The limits are pixel centres, so a single changed pixel has bounds of zero width and
        // height. Test `pixels`, not the size, to see whether anything was drawn.
        found.bounds = engine::Rect(minX, minY, maxX - minX, maxY - minY);
    }
    return found;
}

std::string describe(engine::Color4B colour) {
    return "(" + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
           std::to_string(colour.b) + "," + std::to_string(colour.a) + ")";
}

// The casts cut off the fraction, so a centre at 12.5 is printed as 12.
std::string describe(const Footprint& footprint) {
    const engine::Rect& b = footprint.bounds;
    return std::to_string(footprint.pixels) + " pixels in (" +
           std::to_string(static_cast<int>(b.getMinX())) + "," +
           std::to_string(static_cast<int>(b.getMinY())) + ")-(" +
           std::to_string(static_cast<int>(b.getMaxX())) + "," +
           std::to_string(static_cast<int>(b.getMaxY())) + ")";
}

} // namespace hamcam::test
