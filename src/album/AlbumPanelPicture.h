#pragma once

#include "base/BaseFoodPicture.h"

namespace album {

// A part of the view panel showing one picture for the opened food, replaced at each opening.
class AlbumPanelPicture : public BaseFoodPicture {};

} // namespace album
