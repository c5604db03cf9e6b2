#pragma once

#include "base/BasePanel.h"
#include "lib/WriteSaveData.h"

namespace starstory3 {

// "Success!": shown once the star has settled, it fades in with two cheers. A tap once it is
// fully shown requests the success banner; a tap while it still fades in only hides it for a
// moment (the panel shows itself again).
class Star3FireSuccessPanel : public BasePanel, public lib::WriteSaveData {
public:
    static constexpr float FADE_IN_SEC = 0.3f;

    static Star3FireSuccessPanel* create();
    bool init() override;

    void executeContent() override;
    using BasePanel::executeContent;

    void updateGame(float seconds);

private:
    bool started_ = false;
};

} // namespace starstory3
