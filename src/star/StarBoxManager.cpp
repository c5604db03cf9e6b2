/*
 * Passes touches on the whole screen to the star box cells and closes a page change. While the
 * state is FLOW_STAR_CHANGEBOX, updateGame polls the confirm flag that each cell sets after
 * redrawing, then returns the flow to FLOW_STAR_START.
 */
#include "star/StarBoxManager.h"

#include "data/StarTag.h"
#include "data/State.h"
#include "lib/SingletonGameState.h"
#include "star/StarBoxContent.h"

namespace star {

using data::State;

StarBoxManager* StarBoxManager::create() {
    return engine::createAutoreleased<StarBoxManager>();
}

bool StarBoxManager::init() {
    if (!BaseManager::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_BOX_MANAGER);
    addEnableState(State::FLOW_STAR_START);
    // The cells are placed in screen points, so the manager itself stays at the origin.
    setTouchPos(engine::Vec2(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f), false);
    setTouchSize(engine::Size(getDisplayWidth(), getDisplayHeight()));
    schedule(&StarBoxManager::updateGame);
    return true;
}

void StarBoxManager::touchCells(engine::Vec2 p) {
    // Cells take no touch during a page change, when their pictures are being replaced.
    if (getState()->state() != State::FLOW_STAR_START || !isViewTouch(p)) {
        return;
    }
    for (Actor* cell : searchTouchContentList(p)) {
        if (auto* content = dynamic_cast<StarBoxContent*>(cell)) {
            content->executeContent(p, "touch");
        }
    }
}

void StarBoxManager::touchBeginInfo(engine::Vec2 p, int touchId) {
    touchCells(p);
}

void StarBoxManager::touchMoveInfo(engine::Vec2 p, int touchId) {
    touchCells(p);
}

void StarBoxManager::touchEndInfo(engine::Vec2 p, int touchId) {
    // Goes to the cells regardless of position, since the finger may have slid off the one it
    // pressed, and without a state check, so a profile can be hidden during a page change too.
    for (Actor* cell : getContentChildren()) {
        if (auto* content = dynamic_cast<StarBoxContent*>(cell)) {
            content->executeContent(p, "end");
        }
    }
}

void StarBoxManager::updateGame(float seconds) {
    if (getState()->state() != State::FLOW_STAR_CHANGEBOX) {
        return;
    }
    for (Actor* cell : getContentChildren()) {
        // One unfinished cell is enough to wait for another frame; with no cells the state changes
        // at once.
        if (!cell->isConfirmEnd(StarBoxContent::CONFIRM_CHANGE_BOX)) {
            return;
        }
    }
    getState()->changeState(State::FLOW_STAR_START);
}

} // namespace star
