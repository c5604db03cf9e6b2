#pragma once

#include "base/Actor.h"
#include "base/LoadFunction.h"
#include "lib/WriteSaveData.h"

#include <string>
#include <vector>

class BaseContentAddBridgeData;
class BaseContentBridgeData;
class BaseCreator;
class BaseManager;

// Lays out repeated contents, one per frame while its scene loads (a loading actor), and later
// one more whenever the request key reads true in one of its always states.
class BaseFactory : public Actor, public lib::WriteSaveData, public LoadFunction {
public:
    bool init() override;

    bool isLoadEnd() override { return loadEnd_; }
    // One initial build step for content number `count`; true once every content is built.
    virtual bool prepareContentFactory(int count) = 0;
    // Builds one requested content.
    virtual void alwaysContentFactory() = 0;

    void addPrepareFactoryData(int state) { prepareStates_.push_back(state); }
    // Appends the state to the always states and sets the request key.
    void addAlwaysFactoryData(int state, const std::string& key);
    // True if the prepare list is empty or holds the current flow state.
    bool isPrepareState() const;
    // Whether the always list holds the current flow state.
    bool isPlayState() const;

    // creator->createActor(tag), added as a child of the manager; nullptr when the creator makes
    // none (or either partner is missing).
    Actor* createContent(int tag, BaseManager* manager, BaseCreator* creator);
    BaseContentBridgeData* calcContentData(BaseContentBridgeData* data,
                                           BaseContentAddBridgeData* addData, int index);
    void addInitCount() { ++count_; }
    int getInitCount() const { return count_; }
    // Reads the request key; when true, builds one content and writes false back.
    void conditionAlwaysKey();
    const std::string& getAlwaysKey() const { return requestKey_; }

    virtual void updateGame(float seconds);

private:
    bool isInPrepareList(int state) const;

    std::vector<int> prepareStates_;
    std::vector<int> alwaysStates_;
    std::string requestKey_;
    int count_ = 0;
    bool loadEnd_ = false;
    float elapsed_ = 0;
};
