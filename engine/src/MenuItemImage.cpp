/*
 * Shows a menu item as one of up to three pictures: normal, selected or disabled. The pictures are
 * child sprites created once in init, and every change of state goes to the base class first and
 * then through showImages(), which leaves exactly one of them visible.
 */
#include "engine/MenuItemImage.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    // The empty name makes init() skip the disabled picture.
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, std::string(),
                                             std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, disabledFile,
                                             std::move(callback));
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, Callback callback) {
    if (!MenuItem::init(std::move(callback))) {
        return false;
    }
    normal_ = addImage(normalFile);
    // The normal picture alone sets the item's size, so the size stays the same when another
    // picture is shown.
    setContentSize(normal_->getContentSize());
    if (!selectedFile.empty()) {
        selected_ = addImage(selectedFile);
    }
    if (!disabledFile.empty()) {
        disabled_ = addImage(disabledFile);
    }
    // Needed once here, as otherwise all the added sprites would be drawn on top of each other.
    showImages();
    return true;
}

Sprite* MenuItemImage::addImage(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    // Puts the bottom-left corner at the item's origin, so that the picture lines up with the
    // content size.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(0, 0));
    addChild(sprite);
    return sprite;
}

void MenuItemImage::showImages() {
    // Being disabled outranks being selected. A missing picture falls back to the normal one, so a
    // disabled item without its own picture looks normal even while selected.
    Sprite* shown = normal_;
    if (!isEnabled()) {
        if (disabled_ != nullptr) {
            shown = disabled_;
        }
    } else if (isSelected() && selected_ != nullptr) {
        shown = selected_;
    }
    for (Sprite* image : {normal_, selected_, disabled_}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemImage::selected() {
    // The base class must record the state before showImages() reads it back.
    MenuItem::selected();
    showImages();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showImages();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

} // namespace engine
