#pragma once

#include "album/AlbumBoard.h"
#include "album/AlbumViewPanel.h"
#include "base/BaseManager.h"
#include "data/AlbumTag.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/DataTag.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "support/GameScreenFixture.h"

#include <string>
#include <vector>

namespace hamcam::test {

// The album entered as the grow page's button enters it: the grow page's kind stored first,
// then scene 6 switched to and run until its grid is up.
class AlbumTestFixture : public GameScreenFixture {
protected:
    using Accessor = data::HamsterDataAccessor;
    using AlbumTag = data::AlbumTag;

    // Kinds in the accessor order.
    static constexpr int kGolden = 0;
    static constexpr int kRoboro = 2;
    static constexpr int kBlack = 4;

    // What a harvest leaves in the store for a food caught `count` times in all.
    static void catchFood(const std::string& saveKey, int count) {
        store().setBool(Accessor::changeHamsterDataKey(saveKey, Accessor::CHANGE_KIND_APPEAR),
                        true);
        store().setInt(Accessor::changeHamsterDataKey(saveKey, Accessor::CHANGE_KIND_COUNT), count);
        store().setInt(Accessor::changeHamsterDataKey(saveKey, Accessor::CHANGE_KIND_UPDATE), 1);
    }
    static void setCount(const std::string& saveKey, int count) {
        store().setInt(Accessor::changeHamsterDataKey(saveKey, Accessor::CHANGE_KIND_COUNT), count);
    }

    void enterAlbum(int kind) {
        store().setInt(DataKey::DATAKEY_INT_GROW_PAGE, kind);
        enter(SceneId::SCENE_ALBUM, State::FLOW_ALBUM_START);
        // The buttons and the list take the state one frame after it is set.
        step();
    }

    static BaseManager* grid() {
        return actor<BaseManager>(AlbumTag::ALBUM_CLASS_BOARD_MANAGER_SCROLL);
    }
    static album::AlbumViewPanel* panel() {
        return actor<album::AlbumViewPanel>(AlbumTag::ALBUM_CLASS_VIEW_PANEL);
    }

    // The boards in grid order.
    static std::vector<album::AlbumBoard*> boards() {
        std::vector<album::AlbumBoard*> found;
        if (BaseManager* manager = grid()) {
            for (Actor* content : manager->getContentChildren()) {
                if (auto* board = dynamic_cast<album::AlbumBoard*>(content)) {
                    found.push_back(board);
                }
            }
        }
        return found;
    }
    static album::AlbumBoard* boardOf(const std::string& saveKey) {
        for (album::AlbumBoard* board : boards()) {
            if (board->getHamsterData() != nullptr &&
                board->getHamsterData()->getSaveKey() == saveKey) {
                return board;
            }
        }
        return nullptr;
    }
    // Where a board is on the screen now.
    static engine::Vec2 onScreen(const album::AlbumBoard* board) {
        return grid()->getPosition() + board->getPosition();
    }
    // The file of the board's picture.
    static std::string boardPicture(const album::AlbumBoard* board) {
        auto* sprite = dynamic_cast<engine::Sprite*>(board->getContentImage());
        return sprite != nullptr && sprite->getTexture() != nullptr
                   ? sprite->getTexture()->getName()
                   : std::string();
    }

    // Taps the board of a food where it stands, and lets a frame pass.
    void tapFood(const std::string& saveKey) {
        album::AlbumBoard* board = boardOf(saveKey);
        ASSERT_NE(board, nullptr) << saveKey;
        tap(onScreen(board));
        step();
    }

    // A panel part or button on screen: the panel's centre plus its place.
    static engine::Vec2 onPanel(int tag) {
        engine::Node* part = panel()->getChildByTag(tag);
        return part != nullptr ? panel()->getPosition() + part->getPosition() : engine::Vec2();
    }

    // Sprites under `node` (itself included) drawing the missing-picture checker.
    static int placeholders(const engine::Node* node) {
        int found = 0;
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
            found +=
                sprite->getTexture() != nullptr && sprite->getTexture()->isPlaceholder() ? 1 : 0;
        }
        for (engine::Node* child : node->getChildren()) {
            found += placeholders(child);
        }
        return found;
    }

    // The save keys of a kind's foods, in catalogue order.
    static std::vector<std::string> foodsOf(int kind) {
        std::vector<std::string> keys;
        auto* keeper = actor<data::BaseHamsterDataKeeper>(Accessor::getHamsterDataTag(kind));
        for (int i = 0; keeper != nullptr && i < keeper->getDataCount(); ++i) {
            keys.push_back(keeper->getData(i)->getSaveKey());
        }
        return keys;
    }
};

} // namespace hamcam::test
