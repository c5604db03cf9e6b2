#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

namespace detail {
struct RendererImpl;
}

// How a window draws. OpenGL: SDL's accelerated renderer, on the GPU where there is one.
// Software: SDL's software rasteriser drawing into the window's own pixels, the headless path
// (the same pixels as a headless run of that size) with no GL library loaded at all. Auto picks
// Software where the only GL would be a software rasteriser anyway (Mesa's llvmpipe costs some
// 70 MB of resident memory and fills no faster than SDL's own code), OpenGL elsewhere.
enum class WindowDrawing { Auto, OpenGL, Software };

// What decides Auto, read without loading any GL library.
struct GraphicsMachine {
    bool renderNode = false;         // a GPU render node (/dev/dri/renderD*) is there
    std::string libglAlwaysSoftware; // LIBGL_ALWAYS_SOFTWARE
    std::string galliumDriver;       // GALLIUM_DRIVER
};
GraphicsMachine probeGraphicsMachine();
// OpenGL or Software (never Auto): what was asked, or for Auto what the machine calls for.
WindowDrawing chooseWindowDrawing(WindowDrawing asked, const GraphicsMachine& machine);
// "auto", "opengl", "software"; false (and `out` unchanged) for anything else.
bool parseWindowDrawing(const std::string& text, WindowDrawing& out);
const char* windowDrawingName(WindowDrawing drawing);

// The one drawing path of the engine. Nodes describe quads in their own content space plus the
// transform to the design screen; the renderer maps design points to target pixels (show-all
// viewport, y flipped) and batches consecutive quads of the same texture into one submission.
// Two back-ends share every line of this: a window with an accelerated renderer, and a
// software renderer drawing on a surface (headless, deterministic pixels).
class Renderer {
public:
    enum class Backend { Window, Headless };

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Headless: an offscreen surface of `pixels` size. Window: `pixels` is the initial window
    // size; `title` its caption; `drawing` Auto follows HAMCAM_RENDERER (auto, opengl,
    // software) when it is set, then the machine. Returns nullptr (and logs why) when the
    // back-end cannot start.
    static std::unique_ptr<Renderer> create(Backend backend, Size pixels, const std::string& title,
                                            WindowDrawing drawing = WindowDrawing::Auto);
    // The renderer created last that is still alive, or nullptr. Render textures draw through it.
    static Renderer* current();

    Backend backend() const;
    // A window's way of drawing (OpenGL or Software); Software when headless.
    WindowDrawing windowDrawing() const;
    // Window: the picture file (PNG) the window manager shows for the window. False, after
    // logging why, when the file cannot be read; headless there is no window and nothing happens.
    bool setWindowIcon(const std::string& pictureFile);
    // Size of the drawable area in pixels (the window's current size, or the surface's).
    Size outputSize() const;
    // Where the design area lands in the output, in pixels from the top left: uniform scale,
    // letterbox bars elsewhere.
    Rect viewport() const;
    float designScale() const;
    void setDesignSize(Size design);
    Size designSize() const;
    // Window pixels (top-left origin) to design points (bottom-left origin).
    Vec2 windowToDesign(Vec2 windowPixel) const;

    // A frame's screen quads are kept until endFrame (or until something needs the pixels: a
    // read-back, a render target), so that whatever a later opaque quad hides completely is
    // never drawn.
    void beginFrame(Color4B clear);
    void endFrame();

    // Fill saving (on by default): quads an opaque quad covering the whole design area hides are
    // skipped, the clear colour included, quads wholly outside the scissor or target are dropped
    // before they reach the back-end, and opaque pictures and solid colours at full alpha
    // draw without blending. The pixels are the same either way; off is for comparing.
    void setFillSaving(bool on);
    bool fillSaving() const;
    // Quads of this frame that fill saving left out (hidden or wholly outside).
    int quadsSkippedThisFrame() const;
    // Frame cache (on by default in a window, never headless; HAMCAM_FRAME_CACHE=0 turns it
    // off). OpenGL: the screen is kept in a texture, and a frame draws again only the pixels
    // under quads that differ from the previous frame's, then copies the texture to the screen.
    // Software window: the window keeps its pixels; a frame that draws exactly what the last
    // one did is neither drawn nor presented, and one that changes presents only what changed.
    // The pixels are the same either way. Works with fill saving on.
    void setFrameCache(bool on);
    bool frameCache() const;
    // Pixels this frame drew again into the frame cache; -1 when it went to the screen directly.
    long long pixelsRedrawnThisFrame() const;
    // Whether this frame (a software window's) was left as the window showed it.
    bool windowKeptThisFrame() const;

    // A textured quad: `source` is the texture sub-rectangle in texture pixels (top-left origin),
    // `rotated` means the picture is stored turned 90° clockwise in the texture (sprite sheets).
    // The quad covers (0,0)..(size) of the node's content space; `world` maps it to design points.
    void drawTexture(Texture2D* texture, const Rect& source, bool rotated, Vec2 offset, Size size,
                     const AffineTransform& world, Color4B color);
    // A solid quad covering `rect` of the node's content space.
    void fillRect(const Rect& rect, const AffineTransform& world, Color4B color);
    // Ends the current batch; nodes that must be drawn in one pass call this once after.
    void flush();
    // Draws everything the frame holds so far on the screen (endFrame does it too); measurements
    // call it to tell drawing from presenting.
    void drawPending();
    // Number of submissions to the back-end since beginFrame (to check batching).
    int drawCallsThisFrame() const;

    // Scissor in design points; nested rectangles intersect. Pop restores the previous one.
    void pushScissor(const Rect& designRect);
    void popScissor();

    // Draws into `target` instead of the screen until endTarget. `target` must come from
    // createTargetTexture. The design space maps onto the target at scale 1, origin bottom left.
    void beginTarget(Texture2D* target, bool clear, Color4B clearColor);
    void endTarget();
    Texture2D* createTargetTexture(int width, int height);
    bool isDrawingToTarget() const;

    // Textures are bound to the renderer that made them; the texture cache goes through this.
    Texture2D* loadTexture(const std::string& fullPath, const std::string& name);
    Texture2D* textureFromRgba(const unsigned char* rgba, int width, int height,
                               const std::string& name);
    // Reads back the current output (or the current target) as RGBA, top row first.
    bool readPixels(std::vector<unsigned char>& rgba, int& width, int& height) const;
    // Saves the current output (or target texture) as a PNG file.
    bool savePng(const std::string& path, Texture2D* target = nullptr) const;

    // Uploads the picture now rather than where it is first drawn (no-op when it is already).
    void prepareTexture(Texture2D* texture);

    detail::RendererImpl* impl() const { return impl_.get(); }

private:
    Renderer();
    std::unique_ptr<detail::RendererImpl> impl_;
};

} // namespace engine
