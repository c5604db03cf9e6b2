#pragma once

#include "engine/Log.h"
#include "engine/Node.h"

#include <typeinfo>

// The child of `parent` under `tag` as a T, or nullptr. Actors find each other this way instead
// of holding pointers, so a wrong tag or a wrong type would otherwise fail silently: a child that
// is there but of another type is logged with both types. A missing child is not logged, because
// many callers poll for actors that come and go. Costs one child scan and one dynamic_cast.
template <class T> T* childByTag(const engine::Node* parent, int tag) {
    if (parent == nullptr) {
        return nullptr;
    }
    engine::Node* child = parent->getChildByTag(tag);
    if (child == nullptr) {
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(child);
    if (typed == nullptr) {
        engine::log("タグ %d の型が違う: %s があるが %s がほしい", tag, typeid(*child).name(),
                    typeid(T).name());
    }
    return typed;
}
