/*
 * Gives scroll tests concrete classes for the scroll manager, the scroll bar and the list content.
 * The manager and the bar add only a create function, so the base classes' own behaviour is what
 * runs.
 */
#pragma once

#include "base/BaseContent.h"
#include "base/BaseScrollBar.h"
#include "base/BaseScrollManager.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace hamcam::test {

class TestScrollManager : public BaseScrollManager {
public:
    static TestScrollManager* create() { return engine::createAutoreleased<TestScrollManager>(); }
};

class TestScrollBar : public BaseScrollBar {
public:
    static TestScrollBar* create() { return engine::createAutoreleased<TestScrollBar>(); }
};

// A list content of a given picture size that records its taps.
class TestBoard : public BaseContent {
public:
    static TestBoard* create(engine::Size size, int state) {
        auto* board = engine::createAutoreleased<TestBoard>();
        if (board != nullptr) {
            engine::Sprite* picture = engine::Sprite::create();
            picture->setContentSize(size);
            board->createContentImage(picture);
            board->addEnableState(state);
        }
        return board;
    }
    // Keeps the key and drops the point; repeated taps are all recorded, in the order they arrive.
    void executeContent(engine::Vec2 p, const std::string& key) override { taps.push_back(key); }
    std::vector<std::string> taps;
};

} // namespace hamcam::test
