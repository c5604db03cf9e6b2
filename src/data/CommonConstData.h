#pragma once

namespace data {

// Values shared by every screen.
class CommonConstData {
public:
    // "Not set" marker of float fields and keys; int fields and keys hold INIT_VALUE_INT.
    static constexpr float INIT_VALUE = -999.0f;
    static constexpr int INIT_VALUE_INT = -999;
    // Named flag through which a loading actor tells its scene that it is done.
    static constexpr const char* CONFIRM_LOAD = "ConfirmLoad";
};

} // namespace data
