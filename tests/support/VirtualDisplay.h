#pragma once

#include "engine/Geometry.h"
#include "engine/Renderer.h"

#include <memory>
#include <string>

namespace hamcam::test {

// A window renderer on a virtual X display (Xvfb, started once per test process on a free
// display number and stopped at exit): by default drawn by the GL renderer with Mesa's software
// rasteriser, the window path of the engine, accelerated-renderer code and all, without a
// screen; or drawn as `drawing` says. Null, with `why` set, when there is no Xvfb or no GL
// renderer (the test then skips).
std::unique_ptr<engine::Renderer>
openVirtualWindow(engine::Size pixels, std::string& why,
                  engine::WindowDrawing drawing = engine::WindowDrawing::OpenGL);

} // namespace hamcam::test
