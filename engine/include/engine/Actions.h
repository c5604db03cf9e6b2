#pragma once

// Every action of the engine in one include.
#include "engine/Action.h"
#include "engine/ActionComposites.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
