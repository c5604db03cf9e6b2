#include "lib/SingletonGameState.h"

namespace lib {

SingletonGameState* SingletonGameState::getInstance() {
    // Never destroyed, so actors freed at exit may still read it safely.
    static SingletonGameState* instance = new SingletonGameState();
    return instance;
}

} // namespace lib
