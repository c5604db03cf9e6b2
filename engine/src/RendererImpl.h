#pragma once

#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

#include "TextureData.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace engine::detail {

// Scissor state in target pixels: the intersection of every pushed rectangle.
struct ClipRect {
    SDL_Rect rect{0, 0, 0, 0};
    bool empty = false;

    // The pixels between two corners, each rounded to the nearest pixel edge.
    static ClipRect between(float x0, float y0, float x1, float y1);
};

// One picture (or solid) quad waiting in the batch: its corners in target pixels and the texel
// each corner shows, in the order bottom-left, bottom-right, top-right, top-left of the picture.
struct Quad {
    SDL_FPoint pixels[4];
    SDL_FPoint texels[4];
    SDL_Color color;
};

// The box of the four corners at `p` (a quad's, in target pixels). A corner that is not a number
// leaves a box whose minimum is not at or below its maximum, which callers that care test for.
struct CornerBox {
    float minX, minY, maxX, maxY;
};
inline CornerBox boxOfCorners(const SDL_FPoint* p) {
    CornerBox b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (int i = 1; i < 4; ++i) {
        b.minX = std::min(b.minX, p[i].x);
        b.maxX = std::max(b.maxX, p[i].x);
        b.minY = std::min(b.minY, p[i].y);
        b.maxY = std::max(b.maxY, p[i].y);
    }
    return b;
}

// Consecutive quads of one texture (or of solid colour) under one scissor rectangle.
struct Batch {
    SDL_Texture* texture = nullptr;
    Size textureSize;
    bool opaqueTexture = false;
    std::size_t first = 0;
    std::size_t count = 0;
    ClipRect clip;
};

// What a frame draws on the screen, kept until the frame ends so that whatever a later opaque
// quad covers entirely (a screen's base colour under its full-screen picture) is never drawn.
struct ScreenFrame {
    bool open = false;
    bool clearPending = false;
    // Whether something of this frame already reached the screen (only the first part goes
    // through the frame cache), and whether beginFrame drew letterbox bars.
    bool drawnOnce = false;
    bool bars = false;
    // A software window paints the bars with the frame (beginFrame leaves them waiting), so
    // that a frame it keeps as it was touches no pixel.
    bool barsPending = false;
    SDL_Color clear{0, 0, 0, 255};
    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

// One quad as the first part of a screen frame drew it, with everything that decides its pixels.
struct DrawnQuad {
    Quad quad;
    SDL_Texture* texture = nullptr;
    SDL_Rect clip{0, 0, 0, 0};
    bool solid = false; // drawn unblended
};

// Draw what changed: a texture keeps what the screen showed, and a frame copies it to the screen
// and draws again only the rectangles under quads that differ from the previous frame's, then
// copies those rectangles back. Only with an accelerated renderer: SDL's software scaler samples
// a clipped stretch differently. (Drawing into a render target instead would not do: GL fills
// a target's pixels on edges by the other rule, its rows running the other way.)
struct FrameCache {
    bool on = false;
    SDL_Texture* texture = nullptr; // the last frame's screen, output-sized
    int width = 0;
    int height = 0;
    bool valid = false;
    int calmFrames = 0; // frames in a row that changed little, while the copy is not valid
    int keptRows = 0;   // rows from the top the copy already holds, while it is not valid
    // The previous frame's first part, and the output size it had.
    std::vector<DrawnQuad> drawn;
    int drawnWidth = 0;
    int drawnHeight = 0;
    bool clearPending = false;
    SDL_Color clear{0, 0, 0, 0};
    SDL_Rect viewport{0, 0, 0, 0};
    bool bars = false;
    // Bumped when a texture the copy shows dies (its address may come back) or, being a render
    // target, is drawn into.
    std::uint64_t epoch = 0;
    std::unordered_set<SDL_Texture*> uses;
    std::uint64_t drawnEpoch = 0;
    std::vector<DrawnQuad> scratch;
    std::vector<SDL_Rect> damage;
    std::vector<Uint32> pixels; // scratch for copying the screen back
    long long damagedPixels = 0;
};

// A software window's pixels stay as the last frame left them: a frame whose first part draws
// exactly what the last frame's did (compared as the frame cache compares) is neither drawn nor
// presented, and one that changes presents only the changed rectangles. The cost of a resting
// screen is then the comparison. Only where the whole last frame was that first part.
struct KeptWindow {
    bool on = false;
    // Exposed, resized, shown again: the next frame draws and presents everything.
    bool stale = true;
    bool skipped = false;        // this frame's first part was left as the window had it
    bool lastOnePart = false;    // the last frame drew nothing after its first part
    bool laterParts = false;     // this frame drew after its first part
    bool presentChanged = false; // this frame presents only `damage`
    std::vector<SDL_Rect> damage;
};

struct TargetFrame {
    RefPtr<Texture2D> texture;
    std::vector<ClipRect> clips;
};

struct RendererImpl {
    ~RendererImpl();

    // Uploads (or finds) the renderer's copy of a texture; null when it cannot be drawn here.
    SDL_Texture* textureFor(Texture2D* texture);
    void forget(TextureData* data);

    // Design point to pixel of the current target (the screen or a render texture).
    SDL_FPoint toPixel(Vec2 design) const;
    void refreshOutput();
    std::vector<ClipRect>& clips() { return targets.empty() ? screenClips : targets.back().clips; }
    const std::vector<ClipRect>& clips() const {
        return targets.empty() ? screenClips : targets.back().clips;
    }
    void resetScreenClips();
    void applyClip();
    // Pixel size of the current target: the screen or the innermost render texture.
    void currentTargetSize(int& width, int& height) const;
    // Whether `texture` is a render target made by this renderer.
    bool ownsTarget(const Texture2D* texture) const;
    void flush();
    void addQuad(SDL_Texture* texture, Size textureSize, bool opaqueTexture, const Quad& quad);
    // Whether the quad lies wholly outside the current scissor (or target), filling no pixel.
    bool outsideTarget(const Quad& quad) const;
    // Draws what the screen frame holds so far (it stays open for more).
    void drawScreenFrame();
    // Sends quads to SDL under the clip already applied; `solid` forces the blend mode of the
    // whole batch (hardware path) instead of working it out from the quads.
    void submit(const Batch& batch, const Quad* batchQuads, const bool* solid = nullptr);
    // Whether the batch's quads draw unblended (the hardware path decides per batch).
    bool batchSolid(const Batch& batch, const Quad* batchQuads) const;
    // The screen frame through the frame cache; false when the cache cannot be used.
    bool drawThroughCache();
    // Fills cache.drawn with the screen frame's first part and cache.damage with what differs
    // from the last frame's (`area` its pixels); false when the two cannot be compared (size,
    // clear, bars, a texture gone), the damage then being the whole output.
    bool compareWithLast(long long& area);
    // A software window's first part: kept as the window has it when nothing changed.
    void drawOrKeepWindow();
    // The frame's bars, or its clear, where beginFrame left them waiting.
    void paintPendingBackground();
    // The screen frame's clear and batches, on the screen as they are.
    void drawStraight();
    // Copies a rectangle of the screen into the frame cache; false when it cannot.
    bool keep(const SDL_Rect& rect);
    void dropCache();
    // Whether the quad, drawn on the screen, hides every pixel of `area`.
    bool covers(const Quad& quad, bool textured, bool opaqueTexture, const ClipRect& area) const;

    Renderer::Backend backend = Renderer::Backend::Headless;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    bool videoStarted = false;
    // SDL's software rasteriser (headless, or a window without accelerated drawing).
    bool softwareRaster = false;
    WindowDrawing drawing = WindowDrawing::Software;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;

    Size design;
    bool designSet = false;
    Size output;
    Rect viewport; // pixels, top-left origin
    float scale = 1;

    SDL_Texture* batchTexture = nullptr;
    Size batchTextureSize;
    bool batchOpaque = false;
    std::vector<Quad> quads;
    std::vector<SDL_Vertex> vertices; // scratch for one submission
    int drawCalls = 0;
    // Fill saving: skip what an opaque quad covers, draw opaque quads without blending.
    bool saveFill = true;
    int quadsSkipped = 0;
    ScreenFrame screen;
    FrameCache cache;
    KeptWindow keptWindow;

    std::vector<ClipRect> screenClips;
    std::vector<TargetFrame> targets;
    std::unordered_set<TextureData*> uploads;
};

} // namespace engine::detail
