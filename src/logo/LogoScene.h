#pragma once

#include "base/BaseScene.h"

namespace logo {

// The maker's logo, shown for one second after loading; then the home screen fades in.
class LogoScene : public BaseScene {
public:
    static constexpr float LOGO_VIEW_SEC = 1.0f;

    static LogoScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override {}

    void updateLogo(float seconds);
    float getElapsed() const { return elapsed_; }

private:
    float elapsed_ = 0;
};

} // namespace logo
