#pragma once

#include "engine/Layer.h"

// The base of every record handed to Actor::setInitData. Being a node, a record lives as long as
// the actor that uses it keeps it as a child.
class BaseBridgeData : public engine::Layer {
public:
    static BaseBridgeData* create();
};
