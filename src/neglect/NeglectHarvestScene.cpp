/*
 * Assembles the idle-harvest screen: init() hands the base scene a name and three flow states,
 * createContents() lays the background picture, and createClasses() has creators supply the
 * actors. Each creator is given a list of tags with depths, and every depth here is the same
 * kBack. The closing panel is the one actor that gets a child of its own here, so its button is
 * made in a second step.
 */
#include "neglect/NeglectHarvestScene.h"

#include "base/BaseCreator.h"
#include "base/ChildByTag.h"
#include "data/DataCreator.h"
#include "data/NeglectTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "neglect/NeglectCloseButton.h"
#include "neglect/NeglectClosePanel.h"
#include "neglect/NeglectHarvestButtonCreator.h"
#include "neglect/NeglectHarvestCreator.h"
#include "neglect/NeglectHarvestScrollCreator.h"

namespace neglect {

using data::NeglectTag;
using data::State;

namespace {

constexpr int kBack = State::VIEW_MOST_BACK;

} // namespace

NeglectHarvestScene* NeglectHarvestScene::create() {
    return engine::createAutoreleased<NeglectHarvestScene>();
}

engine::Scene* NeglectHarvestScene::createScene() {
    return BaseScene::createScene(create());
}

bool NeglectHarvestScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    initScene("NeglectHarvestScene", State::FLOW_NEGLECTHARVEST_CREATE_CLASS,
              State::FLOW_NEGLECTHARVEST_LOAD, State::FLOW_NEGLECTHARVEST_START);
    return true;
}

void NeglectHarvestScene::createContents() {
    if (engine::Sprite* back = engine::Sprite::create("back_neglect.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
}

void NeglectHarvestScene::createClasses() {
    addCreator(NeglectHarvestCreator::create(), kBack,
               {{NeglectTag::NEGLECT_CLASS_LABEL_ALLPOINT, kBack}});
    createDataClasses();
    createScrollClasses();
    createButtonClasses();
}

void NeglectHarvestScene::createDataClasses() {
    data::DataCreator::createHamsterData(this);
}

void NeglectHarvestScene::createScrollClasses() {
    // The receive button looks the manager up on the scene by NEGLECT_CLASS_MANAGER_SCROLL when
    // pressed and counts 0 points without it. The rows are not listed, as their number depends on
    // which foods have pieces.
    addCreator(NeglectHarvestScrollCreator::create(), kBack,
               {{NeglectTag::NEGLECT_CLASS_MANAGER_SCROLL, kBack},
                {NeglectTag::NEGLECT_CLASS_FACTORY, kBack},
                {NeglectTag::NEGLECT_CLASS_ADD_DATA, kBack},
                {NeglectTag::NEGLECT_CLASS_BAR, kBack}});
}

void NeglectHarvestScene::createButtonClasses() {
    // Kept because the close and receive buttons come from this same creator but go onto different
    // parents.
    BaseCreator* creator = addCreator(NeglectHarvestButtonCreator::create(), kBack,
                                      {{NeglectTag::NEGLECT_CLASS_PANEL_CLOSE, kBack}});
    // The close button lives on the panel, which must not take the taps meant for it.
    if (auto* panel = childByTag<NeglectClosePanel>(this, NeglectTag::NEGLECT_CLASS_PANEL_CLOSE)) {
        placeActors(panel, creator, {{NeglectTag::NEGLECT_CLASS_BUTTON_CLOSE, kBack}});
        // The area can be read only after placeActors() has made the button. It comes from the
        // button itself, so moving or resizing the button needs no change here.
        if (auto* close =
                childByTag<NeglectCloseButton>(panel, NeglectTag::NEGLECT_CLASS_BUTTON_CLOSE)) {
            panel->excludeButtonArea(close->getTouchPos(), close->getTouchSize());
        }
    }
    placeActors(this, creator, {{NeglectTag::NEGLECT_CLASS_BUTTON_RECEIVE, kBack}});
}

} // namespace neglect
