#include "engine/Ref.h"

#include "engine/Log.h"

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// Two buffers that trade places on every drain, so draining allocates nothing once they have
// grown to the size a frame needs.
struct PoolStorage {
    std::vector<Ref*> pending;
    std::vector<Ref*> draining;
};

PoolStorage& storage() {
    static PoolStorage pool;
    return pool;
}

} // namespace

Ref::~Ref() = default;

void Ref::retain() {
    ++refs_;
}

void Ref::release() {
    if (refs_ == 0) {
        engine::log("Ref::release on an object with no reference left");
        std::abort();
    }
    if (--refs_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) {
    if (object != nullptr) {
        storage().pending.push_back(object);
    }
}

void AutoreleasePool::drain() {
    PoolStorage& pool = storage();
    // Destructors may autorelease more objects; keep going until nothing is queued.
    while (!pool.pending.empty()) {
        pool.draining.swap(pool.pending);
        for (Ref* object : pool.draining) {
            object->release();
        }
        pool.draining.clear();
    }
}

std::size_t AutoreleasePool::size() {
    return storage().pending.size();
}

} // namespace engine
