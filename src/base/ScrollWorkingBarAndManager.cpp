/*
 * Passes movement between a scroll list and its bar, scaled by the ratio of their ranges and with
 * the sign turned round. Both partners must have been added; until then a move in either direction
 * does nothing.
 */
#include "base/ScrollWorkingBarAndManager.h"

#include "base/BaseScrollBar.h"
#include "base/BaseScrollManager.h"
#include "base/ChildByTag.h"
#include "data/CommonTag.h"

ScrollWorkingBarAndManager* ScrollWorkingBarAndManager::create() {
    return engine::createAutoreleased<ScrollWorkingBarAndManager>();
}

bool ScrollWorkingBarAndManager::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::CommonTag::COMMON_CLASS_SCROLL_WORKING_BAR_AND_MANAGER);
    return true;
}

ScrollWorkingBarAndManager* ScrollWorkingBarAndManager::searchFromScene(const engine::Node* scene) {
    if (scene == nullptr) {
        return nullptr;
    }
    return childByTag<ScrollWorkingBarAndManager>(
        scene, data::CommonTag::COMMON_CLASS_SCROLL_WORKING_BAR_AND_MANAGER);
}

void ScrollWorkingBarAndManager::addManager(Actor* manager) {
    if (auto* list = dynamic_cast<BaseScrollManager*>(manager)) {
        manager_ = engine::RefPtr<BaseScrollManager>(list);
    }
}

void ScrollWorkingBarAndManager::addBar(Actor* bar) {
    if (auto* thumb = dynamic_cast<BaseScrollBar*>(bar)) {
        bar_ = engine::RefPtr<BaseScrollBar>(thumb);
    }
}

void ScrollWorkingBarAndManager::moveManager(float dy) {
    // The bar's track length is the divisor below, so a track of 0 stops here.
    if (!manager_ || !bar_ || bar_->getMoveValue() <= 0) {
        return;
    }
    // With a list range of 300 and a track of 100, a bar dragged by -10 moves the list by 30.
    manager_->move(-dy * (manager_->getMoveValue() / bar_->getMoveValue()));
}

void ScrollWorkingBarAndManager::moveBar(float dy) {
    if (!manager_ || !bar_ || manager_->getMoveValue() <= 0) {
        return;
    }
    // The same ratio inverted: with those ranges, a list moved by 30 moves the bar by -10.
    bar_->move(-dy * (bar_->getMoveValue() / manager_->getMoveValue()));
}
