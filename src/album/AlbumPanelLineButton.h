#pragma once

#include "album/AlbumPanelShareButton.h"

namespace album {

// Shares the panel's picture on LINE, without a text.
class AlbumPanelLineButton : public AlbumPanelShareButton {
public:
    static AlbumPanelLineButton* create();
    bool init() override;

    // The picture says it all: the food is not needed.
    void setInitData(BaseBridgeData* data) override {}

protected:
    void share(const std::string& imagePath) override;
};

} // namespace album
