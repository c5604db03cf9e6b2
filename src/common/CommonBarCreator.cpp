/*
 * Fills a scene with the shared bar by way of tags. createCommonBar() makes a creator, adds it to
 * the scene and hands it to placeActors() with a list of tags and depths, while createActor()
 * turns such a tag into its object through a table. A new bar element therefore needs both a row
 * in the table and an entry in the list.
 */
#include "common/CommonBarCreator.h"

#include "base/BaseScene.h"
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
    // Each row holds a tag and the address of the function that makes its class, so the table
    // itself creates no objects.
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
    // A missing scene and a failed create() both leave creator null, so the one check below covers
    // them.
    CommonBarCreator* creator = scene != nullptr ? create() : nullptr;
    if (creator == nullptr) {
        return nullptr;
    }
    constexpr int back = data::State::VIEW_MOST_BACK;
    // getTag() gives the tag that init() has set, so the creator can be found among the scene's
    // children.
    scene->addChild(creator, back, creator->getTag());
    BaseScene::placeActors(scene, creator,
                           {{CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON, back},
                            {CommonGameTag::COMMON_CLASS_BAR_GROW_BUTTON, back},
                            {CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON, back},
                            {CommonGameTag::COMMON_CLASS_BAR_MOREAPPS_BUTTON, back},
                            {CommonGameTag::COMMON_CLASS_LABEL_NEGLECT, data::State::VIEW_CENTER}});
    return creator;
}

} // namespace common
