#pragma once

namespace lib {
class SingletonChangeScene;
class SingletonGameState;
class SingletonReadSaveData;
} // namespace lib

// Access to the three process-wide singletons, mixed into every actor and scene.
class SingletonFunction {
public:
    virtual ~SingletonFunction() = default;

    lib::SingletonGameState* getState() const;
    lib::SingletonReadSaveData* getRead() const;
    lib::SingletonChangeScene* getChangeScene() const;
};
