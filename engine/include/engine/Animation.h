#pragma once

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

// A frame animation: sprite frames shown one after another, each for the delay per unit, the
// whole played `loops` times. By default the last frame stays shown when it ends.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0, unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);
    // A frame showing the whole picture of a file (the placeholder when it is missing).
    void addSpriteFrameWithFileName(const std::string& file);
    void addSpriteFrameWithFile(const std::string& file) { addSpriteFrameWithFileName(file); }
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    // Plays of the whole animation; 0 counts as 1.
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // Seconds of one play.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

private:
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
