#pragma once

#include "base/BaseFoodPicture.h"

namespace harvest {

// A label of the harvest result that shows one picture chosen by the caught food.
class HarvestPictureLabel : public BaseFoodPicture {};

} // namespace harvest
