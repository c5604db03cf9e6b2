#pragma once

#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {

// A menu item drawn with pictures: the normal one, the selected one while pressed and, when
// given, the disabled one while disabled. Missing pictures show the placeholder (see Sprite).
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback = nullptr);
    bool init(const std::string& normalFile, const std::string& selectedFile,
              const std::string& disabledFile, Callback callback);

    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selected_; }
    Sprite* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemImage() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

private:
    Sprite* addImage(const std::string& file);
    void showImages();

    // Children of the item.
    Sprite* normal_ = nullptr;
    Sprite* selected_ = nullptr;
    Sprite* disabled_ = nullptr;
};

} // namespace engine
