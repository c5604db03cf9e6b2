#include "bridge/NORAPIApps.h"

#include "bridge/NativeCodeLauncher.h"

#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

namespace {
constexpr float FRAME_Y = 920.0f;
constexpr float CLOSE_X = 600.0f;
} // namespace

NORAPIApps* NORAPIApps::create() {
    return engine::createAutoreleased<NORAPIApps>();
}

bool NORAPIApps::init() {
    if (!Actor::init()) {
        return false;
    }
    if (engine::Sprite* back = engine::Sprite::create("norapiapps.png")) {
        back->setPosition(getDisplayWidth() * 0.5f, FRAME_Y);
        addChild(back);
    }
    engine::MenuItemImage* closeItem = engine::MenuItemImage::create(
        "button_norapiapps_close_off.png", "button_norapiapps_close_on.png",
        [this](engine::Node*) { close(); });
    if (closeItem != nullptr) {
        closeItem->setPosition(CLOSE_X, FRAME_Y);
        if (engine::Menu* menu = engine::Menu::createWithItem(closeItem)) {
            menu->setPosition(0, 0);
            addChild(menu);
        }
    }
    NativeCodeLauncher::viewNORAPIApps();
    return true;
}

void NORAPIApps::close() {
    // A second press before the panel is gone must not close the Java list twice.
    if (closed_) {
        return;
    }
    closeList();
    removeFromParent();
}

void NORAPIApps::onExit() {
    // Leaving with its screen (the option screen closed under it) must take the Java list along:
    // without the frame the list has no close button left.
    if (!closed_) {
        closeList();
    }
    Actor::onExit();
}

void NORAPIApps::closeList() {
    closed_ = true;
    NativeCodeLauncher::closeNORAPIApps();
}
