#pragma once

namespace data {

// Build-time layout and developer settings.
class ConstData {
public:
    // Margins of the usable display area; the bottom one leaves room for the advert banner.
    static constexpr float ADVICE_LEFT = 0.0f;
    static constexpr float ADVICE_RIGHT = 0.0f;
    static constexpr float ADVICE_UP = 0.0f;
    static constexpr float ADVICE_DOWN = 100.0f;
    // Developer preset number; 0 in a shipped build.
    static constexpr int INIT_DEBUG = 0;
};

} // namespace data
