/*
 * initRestartData() has an empty body, so the version-100 step's call changes no key.
 */
#include "data/RestartInitData.h"

namespace data {

RestartInitData* RestartInitData::create() {
    return engine::createAutoreleased<RestartInitData>();
}

bool RestartInitData::init() {
    return Actor::init();
}

void RestartInitData::initRestartData() {}

} // namespace data
