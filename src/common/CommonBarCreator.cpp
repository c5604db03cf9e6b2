#include "common/CommonBarCreator.h"

#include "common/CommonBarGameButton.h"
#include "common/CommonBarGrowButton.h"
#include "common/CommonBarMoreAppsButton.h"
#include "common/CommonBarStarButton.h"
#include "common/GameNeglectLabel.h"
#include "data/CommonGameTag.h"
#include "data/State.h"

namespace common {

using data::CommonGameTag;

CommonBarCreator* CommonBarCreator::create() {
    return engine::createAutoreleased<CommonBarCreator>();
}

bool CommonBarCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(CommonGameTag::COMMON_CLASS_CREATOR);
    return true;
}

Actor* CommonBarCreator::createActor(int tag) {
    static constexpr MakerRow kTable[] = {
        {CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON, &make<CommonBarGameButton>},
        {CommonGameTag::COMMON_CLASS_BAR_GROW_BUTTON, &make<CommonBarGrowButton>},
        {CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON, &make<CommonBarStarButton>},
        {CommonGameTag::COMMON_CLASS_BAR_MOREAPPS_BUTTON, &make<CommonBarMoreAppsButton>},
        {CommonGameTag::COMMON_CLASS_LABEL_NEGLECT, &make<GameNeglectLabel>},
    };
    return createFromTable(tag, kTable);
}

CommonBarCreator* CommonBarCreator::createCommonBar(engine::Node* scene) {
    CommonBarCreator* creator = scene != nullptr ? create() : nullptr;
    if (creator == nullptr) {
        return nullptr;
    }
    scene->addChild(creator, data::State::VIEW_MOST_BACK, creator->getTag());
    for (int tag :
         {CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON, CommonGameTag::COMMON_CLASS_BAR_GROW_BUTTON,
          CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON,
          CommonGameTag::COMMON_CLASS_BAR_MOREAPPS_BUTTON}) {
        if (Actor* button = creator->createActor(tag)) {
            scene->addChild(button, data::State::VIEW_MOST_BACK, tag);
        }
    }
    if (Actor* badge = creator->createActor(CommonGameTag::COMMON_CLASS_LABEL_NEGLECT)) {
        scene->addChild(badge, data::State::VIEW_CENTER, CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);
    }
    return creator;
}

} // namespace common
