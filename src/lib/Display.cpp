/*
 * Takes the visible size once in init() and derives the far layout edges from it, while the near
 * edges are constants. Before init() both sizes are 0, so the far edges equal their negated
 * margins.
 */
#include "lib/Display.h"

#include "data/ConstData.h"
#include "engine/Director.h"

namespace lib {

void Display::init() {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    width_ = visible.width;
    height_ = visible.height;
}

float Display::getDisplayStartWidth() const {
    return data::ConstData::ADVICE_LEFT;
}

float Display::getDisplayStartHeight() const {
    return data::ConstData::ADVICE_DOWN;
}

float Display::getDisplayEndWidth() const {
    return width_ - data::ConstData::ADVICE_RIGHT;
}

float Display::getDisplayEndHeight() const {
    return height_ - data::ConstData::ADVICE_UP;
}

} // namespace lib
