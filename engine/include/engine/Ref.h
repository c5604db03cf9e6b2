#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace engine {

// Reference-counted base of every engine object. A new object starts with one reference held
// by whoever made it; `autorelease()` hands that reference to the frame's pool, which drops it
// when the director drains the pool at the end of the frame. Parents and containers retain.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    // Queues one release for the next pool drain. Returns this, for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refs_; }

protected:
    Ref() = default;

private:
    unsigned refs_ = 1;
};

// The pool of pending releases. Drained once per frame by the director; tests drain it by hand.
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases every queued object, including ones queued by destructors while draining.
    static void drain();
    static std::size_t size();
};

// The shape of every `create()`: allocate, run `init(args...)`, hand over autoreleased, or give
// nullptr when set-up fails (the half-made object is freed here).
template <class T, class... Args> T* createAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object != nullptr && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Owning handle for engine code and tests that keep an object outside the node tree.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_ != nullptr) {
            object_->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_ != nullptr) {
            object_->release();
        }
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

private:
    T* object_ = nullptr;
};

} // namespace engine
