#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace engine {

// A scene that takes the screen from one scene to the next over a duration. While it runs both
// scenes are running (updates and actions go on); neither takes touches. The director swaps in
// the new scene when the time is up, calling its `onEnterTransitionDidFinish`.
class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    TransitionScene* asTransition() override { return this; }

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }
    // Share of the duration gone by, 0 to 1.
    float getProgress() const;
    bool isFinished() const;

    // Director side: hands over the scene being left. `keepOut` when the old scene stays on the
    // stack (a push), so it is not cleaned up.
    void setOutScene(Scene* out, bool keepOut);
    bool keepsOutScene() const { return keepOut_; }
    void advance(float dt);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // The director has taken both scenes back (the transition ended); from now on exiting or
    // cleaning up the transition leaves them alone.
    void handOverScenes() { handedOver_ = true; }

protected:
    bool initWithScene(float seconds, Scene* in);

private:
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool keepOut_ = false;
    bool handedOver_ = false;
};

// Old scene fading to a colour for the first half, new scene fading in from it for the second.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float seconds, Scene* next, Color3B color = colors::black);
    bool init(float seconds, Scene* next, Color3B color);

    void visit(Renderer& renderer, const DrawState& state) override;
    Color3B getFadeColor() const { return color_; }
    // Opacity of the colour over the picture, 0 to 255.
    std::uint8_t getFadeOpacity() const;

private:
    Color3B color_;
};

} // namespace engine
