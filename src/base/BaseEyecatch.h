#pragma once

#include "base/BaseContent.h"
#include "lib/WriteSaveData.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// A one-shot banner. Another actor requests it by writing true to the request key; when the
// screen is in the prepare state of one of its phases, the banner takes the flow state over (the
// phase's play state), plays, then hands the flow state on (the phase's end state) and clears
// the key. A request written in another phase waits until the prepare state comes back.
class BaseEyecatch : public BaseContent, public lib::WriteSaveData {
public:
    static constexpr const char* CONFIRM_ONCE_EYECATCH = "OnceEyecatch";

    bool init() override;

    void setEyecatchKey(const std::string& key) { eyecatchKey_ = key; }
    const std::string& getEyecatchKey() const { return eyecatchKey_; }
    // Adds a phase; a second phase for the same prepare state is refused (logged).
    void addEyecatchState(int prepare, int play, int end);
    // A banner picture and at least one phase.
    bool isInit() const;
    // The phase playing now, else the phase whose prepare state is current, else -999.
    int searchPrepare();
    int getCurrentPhase() const { return currentPhase_; }

    // The banner, created hidden.
    void createContentImage(const std::string& fileName) override;
    using BaseContent::createContentImage;
    // Shows the banner at opacity 0, fades it in over 0.3 s, holds it 1 s, fades it out over
    // 0.3 s and then ends the eyecatch.
    virtual void createEyecatchAction(engine::Sprite* sprite);
    // Hides the banner, moves to the phase's end state, clears the request and the playing flag.
    // Eyecatches with their own ending finish by calling this one.
    virtual void endEyecatchAction();
    void executeContent(engine::Vec2 p, const std::string& key) override {}

    virtual void updateGame(float seconds);

private:
    struct Phase {
        int prepare;
        int play;
        int end;
    };

    std::string eyecatchKey_;
    std::vector<Phase> phases_;
    int currentPhase_ = -999;
};
