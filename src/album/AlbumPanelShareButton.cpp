/*
 * Runs a share from tap to finish for the LINE and tweet buttons, which supply their tags, place
 * and share(). The steps depend on their order: the credit goes on and the buttons go off before
 * the panel is rendered, and both are undone after share() returns. The button must be a child of
 * the panel, since getParent() is what gets drawn.
 */
#include "album/AlbumPanelShareButton.h"

#include "base/ChildByTag.h"
#include "data/AlbumTag.h"
#include "data/State.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

namespace album {

// `name` picks the pictures: "line" gives "button_album_line_off.png" and
// "button_album_line_on.png", the off picture serving twice.
void AlbumPanelShareButton::initShareButton(int tag, int otherShareTag, const std::string& name,
                                            engine::Vec2 position) {
    initTag(tag);
    otherShareTag_ = otherShareTag;
    addEnableState(data::State::FLOW_ALBUM_VIEW);
    createButton("button_album_" + name + "_off.png", "button_album_" + name + "_on.png",
                 "button_album_" + name + "_off.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(position);
}

// screenShot saves under the bare file name, which the engine places in the writable folder; this
// builds the matching full path for the platform.
std::string AlbumPanelShareButton::getScreenshotPath() {
    return engine::FileUtils::instance().getWritablePath() + SCREENSHOT_FILE;
}

void AlbumPanelShareButton::hidePanelButton(bool hide) {
    setVisible(!hide);
    engine::Node* panel = getParent();
    // A button missing from the panel is skipped.
    for (int tag : {data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_CLOSE, otherShareTag_}) {
        if (auto* button = childByTag<engine::Node>(panel, tag)) {
            button->setVisible(!hide);
        }
    }
}

bool AlbumPanelShareButton::screenShot(engine::Sprite* label) {
    engine::Node* panel = getParent();
    const engine::Size window = engine::Director::instance().getWinSize();
    engine::RenderTexture* texture = engine::RenderTexture::create(static_cast<int>(window.width),
                                                                   static_cast<int>(window.height));
    if (panel == nullptr || texture == nullptr) {
        return false;
    }
    texture->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f, 6.0f);
    // The label is a child of the panel, so drawing the panel draws it once, on top.
    texture->drawNode(panel);
    texture->end();
    return texture->saveToFile(SCREENSHOT_FILE, engine::RenderTexture::Format::PNG);
}

void AlbumPanelShareButton::executeContent() {
    engine::Node* panel = getParent();
    if (panel == nullptr) {
        return;
    }
    engine::Sprite* credit = engine::Sprite::create(CREDIT_FILE);
    if (credit != nullptr) {
        credit->setPosition(0.0f, -200.0f);
        // The front depth keeps the credit above the panel's other parts in the picture.
        panel->addChild(credit, data::State::VIEW_MOST_FRONT);
    }
    hidePanelButton(true);
    if (!screenShot(credit)) {
        engine::log("スクリーンショットを保存できない");
    }
    share(getScreenshotPath());
    hidePanelButton(false);
    if (credit != nullptr) {
        // Taken off again so that credits do not pile up on the panel with each share.
        panel->removeChild(credit, true);
    }
}

} // namespace album
