// Which way a window draws: asked for, or for auto what the machine's GL would be.
#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::WindowDrawing;

// One row of the choice table. The machine is handed in as plain data, so the rows can describe
// machines unlike the one running the test.
struct WindowCase {
    const char* name;
    WindowDrawing asked;
    // Filled in order: whether a render node exists, then the values of LIBGL_ALWAYS_SOFTWARE and
    // GALLIUM_DRIVER.
    engine::GraphicsMachine machine;
    WindowDrawing chosen;
};

// Auto gives OpenGL only with a render node and neither variable forcing software; "False" with a
// capital counts as off, like "0". In the row that asks for opengl, all three machine values point
// to software, and the request still wins.
TEST(WindowDrawingTest, AutoDrawsInSoftwareWhereGlWouldBeSoftwareAndAskingDecides) {
    const std::vector<WindowCase> cases = {
        {"a GPU render node", WindowDrawing::Auto, {true, "", ""}, WindowDrawing::OpenGL},
        {"no render node: Mesa would run llvmpipe",
         WindowDrawing::Auto,
         {false, "", ""},
         WindowDrawing::Software},
        {"LIBGL_ALWAYS_SOFTWARE=1", WindowDrawing::Auto, {true, "1", ""}, WindowDrawing::Software},
        {"LIBGL_ALWAYS_SOFTWARE=true",
         WindowDrawing::Auto,
         {true, "true", ""},
         WindowDrawing::Software},
        {"LIBGL_ALWAYS_SOFTWARE=0", WindowDrawing::Auto, {true, "0", ""}, WindowDrawing::OpenGL},
        {"LIBGL_ALWAYS_SOFTWARE=false",
         WindowDrawing::Auto,
         {true, "False", ""},
         WindowDrawing::OpenGL},
        {"GALLIUM_DRIVER=llvmpipe",
         WindowDrawing::Auto,
         {true, "", "llvmpipe"},
         WindowDrawing::Software},
        {"GALLIUM_DRIVER=softpipe",
         WindowDrawing::Auto,
         {true, "", "softpipe"},
         WindowDrawing::Software},
        {"GALLIUM_DRIVER=zink (a GPU under it)",
         WindowDrawing::Auto,
         {true, "", "zink"},
         WindowDrawing::OpenGL},
        {"opengl asked without a render node",
         WindowDrawing::OpenGL,
         {false, "1", "llvmpipe"},
         WindowDrawing::OpenGL},
        {"software asked with a GPU",
         WindowDrawing::Software,
         {true, "", ""},
         WindowDrawing::Software},
    };
    for (const WindowCase& c : cases) {
        EXPECT_EQ(engine::chooseWindowDrawing(c.asked, c.machine), c.chosen) << c.name;
    }
}

TEST(WindowDrawingTest, TheWordsOfTheSettingAndNothingElse) {
    struct Word {
        const char* text;
        bool known;
        // What the output must hold after the call; for an unknown word that is Software, the
        // value it started with.
        WindowDrawing drawing;
    };
    // "opengl" and "OpenGL" are both listed because either spelling has to be accepted, while
    // "soft" shows that a mere beginning of a known word is not.
    const std::vector<Word> words = {
        {"auto", true, WindowDrawing::Auto},        {"opengl", true, WindowDrawing::OpenGL},
        {"OpenGL", true, WindowDrawing::OpenGL},    {"software", true, WindowDrawing::Software},
        {"", false, WindowDrawing::Software},       {"soft", false, WindowDrawing::Software},
        {"vulkan", false, WindowDrawing::Software},
    };
    for (const Word& w : words) {
        // Starting from Software means the auto and opengl rows pass only if the parser really
        // writes its result.
        WindowDrawing out = WindowDrawing::Software;
        EXPECT_EQ(engine::parseWindowDrawing(w.text, out), w.known) << w.text;
        EXPECT_EQ(out, w.drawing) << w.text;
        // The name given back reads as the same setting (what the log and --help print).
        WindowDrawing again = WindowDrawing::Auto;
        // Starts from Auto for the same reason: a name that did not parse back would leave Auto
        // and fail for OpenGL and Software.
        EXPECT_TRUE(engine::parseWindowDrawing(engine::windowDrawingName(out), again));
        EXPECT_EQ(again, out) << w.text;
    }
}

} // namespace
