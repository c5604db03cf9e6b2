#pragma once

namespace lib {

// The one current flow state of the game. Every actor compares it with the states it acts in,
// so the screen and its phase are switched by this number alone.
class SingletonGameState {
public:
    // Created on first use; lives until the process ends.
    static SingletonGameState* getInstance();

    // Sets the state; no checks, nobody is notified (actors poll it every frame).
    void changeState(int state) { state_ = state; }
    int state() const { return state_; }

private:
    SingletonGameState() = default;
    int state_ = 0;
};

} // namespace lib
