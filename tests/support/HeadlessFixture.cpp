/*
 * Creates the engine in SetUp, where an overridden options() already applies.
 */
#include "support/HeadlessFixture.h"

namespace hamcam::test {

void HeadlessFixture::SetUp() {
    headless_ = std::make_unique<HeadlessEngine>(options());
}

void HeadlessFixture::TearDown() {
    headless_.reset();
}

} // namespace hamcam::test
