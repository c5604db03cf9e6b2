#pragma once

#include "base/BasePourButton.h"

namespace star {

// Held down, pours points from the balance into the star's experience. It works only while a
// star is being grown, and commits what is pending as soon as the flow state is another
// screen's.
class StarLevelUpButton : public BasePourButton {
public:
    StarLevelUpButton();

    static StarLevelUpButton* create();
    bool init() override;

    void updateGame(float seconds);

protected:
    void addStoredExp(int amount) override;
    int expRoom() const override;
    bool isLevelClosed() const override;
};

} // namespace star
