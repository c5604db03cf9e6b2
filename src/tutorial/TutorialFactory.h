#pragma once

#include "base/BaseFactory.h"

namespace tutorial {

// Lays out the two help pages, one per frame while the tutorial loads.
class TutorialFactory : public BaseFactory {
public:
    static constexpr int PAGE_NUM = 2;

    static TutorialFactory* create();
    bool init() override;

    // Makes page `index`; true once both pages are made.
    bool prepareContentFactory(int index) override;
    void alwaysContentFactory() override {}
};

} // namespace tutorial
