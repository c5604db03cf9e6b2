/*
 * Exercises reference counting and the autorelease pool with nodes whose destructors raise a
 * counter owned by the test. A destruction therefore shows as a number after the pool is drained
 * or the last owner lets go.
 */
#include "engine/Ref.h"
#include "engine/Node.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::AutoreleasePool;
using engine::Node;
using engine::RefPtr;

// Counts its destructions; can hand an object to the pool from inside its destructor.
class Tracked : public Node {
public:
    static Tracked* create(int* destroyed) {
        Tracked* t = engine::createAutoreleased<Tracked>();
        t->destroyed_ = destroyed;
        return t;
    }
    ~Tracked() override {
        ++*destroyed_;
        if (passOn != nullptr) {
            passOn->autorelease();
        }
    }
    Tracked* passOn = nullptr;

private:
    int* destroyed_ = nullptr;
};

class FailingNode : public Node {
public:
    bool init() override { return false; }
};

TEST(RefTest, CreateHandsOutAnObjectThePoolReleases) {
    AutoreleasePool::drain();
    int destroyed = 0;
    Tracked* t = Tracked::create(&destroyed);
    EXPECT_EQ(t->getReferenceCount(), 1u);
    EXPECT_EQ(AutoreleasePool::size(), 1u);
    AutoreleasePool::drain();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefTest, AParentKeepsItsChildrenAndFreesThemWithItself) {
    int destroyed = 0;
    // The RefPtr's reference keeps the parent alive through the drain, and the parent in turn
    // keeps the children, whose pool entries are gone by then.
    RefPtr<Tracked> parent(Tracked::create(&destroyed));
    parent->addChild(Tracked::create(&destroyed));
    parent->addChild(Tracked::create(&destroyed));
    AutoreleasePool::drain();
    EXPECT_EQ(destroyed, 0);
    parent.reset();
    EXPECT_EQ(destroyed, 3);
}

TEST(RefTest, ObjectsQueuedWhileDrainingAreDrainedToo) {
    int destroyed = 0;
    Tracked* first = Tracked::create(&destroyed);
    Tracked* second = Tracked::create(&destroyed);
    second->retain(); // one reference left after its own pool entry is gone
    first->passOn = second;
    AutoreleasePool::drain();
    // second loses one reference to its own pool entry and the last one to the entry that first's
    // destructor queued. A drain limited to the two original entries would leave the count at 1.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(AutoreleasePool::size(), 0u);
}

TEST(RefTest, AFailedSetUpGivesNothingAndLeaksNothing) {
    EXPECT_EQ(engine::createAutoreleased<FailingNode>(), nullptr);
    EXPECT_EQ(AutoreleasePool::size(), 0u);
}

} // namespace
