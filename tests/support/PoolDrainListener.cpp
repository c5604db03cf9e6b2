// Objects a test makes with create() and never hands to a parent wait in the autorelease pool
// for a frame end that a plain unit test never reaches. Draining after every test releases them,
// so LeakSanitizer only reports objects that really are leaked.
#include "engine/Ref.h"

#include <gtest/gtest.h>

namespace {

class PoolDrainListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::AutoreleasePool::drain(); }
};

// Registered before main runs; the support library is linked as objects so this is kept.
const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new PoolDrainListener);
    return true;
}();

} // namespace
