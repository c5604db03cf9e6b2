#include "game/LiveCameraAddBridgeData.h"

#include "data/GameConstData.h"
#include "data/GameTag.h"
#include "game/LiveCameraBridgeData.h"

#include <array>

namespace game {

namespace {

struct CameraPlace {
    // Cameras 1 to 5 hang from the information band at the right and bottom; camera 0 stands on
    // its own above the bottom edge.
    bool fromTop;
    float x;      // from the left edge, or from the right edge when negative
    float offset; // below the band (fromTop) or above the bottom edge
    const char* stem;
};

// Cameras 3 and 5 use the pictures numbered 5 and 3.
constexpr std::array<CameraPlace, data::GameConstData::GAME_CAMERA_NUM> kPlaces{{
    {false, 200, 540, "button_live_camera_0"},
    {true, -120, 100, "button_live_camera_1"},
    {true, -120, 300, "button_live_camera_2"},
    {true, -120, 500, "button_live_camera_5"},
    {true, 100, 500, "button_live_camera_4"},
    {true, 300, 500, "button_live_camera_3"},
}};

} // namespace

LiveCameraAddBridgeData* LiveCameraAddBridgeData::create() {
    return engine::createAutoreleased<LiveCameraAddBridgeData>();
}

bool LiveCameraAddBridgeData::init() {
    if (!BaseContentAddBridgeData::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_LIVECAMERA_ADDDATA);
    return true;
}

BaseContentBridgeData* LiveCameraAddBridgeData::addContentBridgeData(BaseContentBridgeData* data,
                                                                     int index) {
    auto* camera = dynamic_cast<LiveCameraBridgeData*>(data);
    if (camera == nullptr || index < 0 || index >= static_cast<int>(kPlaces.size())) {
        return data;
    }
    const CameraPlace& place = kPlaces[static_cast<std::size_t>(index)];
    float x = place.x < 0 ? getDisplayEndWidth() + place.x : place.x;
    float y = place.fromTop
                  ? getDisplayEndHeight() - data::GameConstData::INFO_HEIGHT - place.offset
                  : getDisplayStartHeight() + place.offset;
    camera->setContentPosition(engine::Vec2(x, y));
    camera->setKindPlace(index);
    camera->setCameraSec(CAMERA_WAIT_SEC);
    camera->setCameraBackImage(place.stem);
    return camera;
}

} // namespace game
