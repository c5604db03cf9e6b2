#pragma once

#include <gtest/gtest.h>

#include <string>

namespace hamcam::test {

// Names a test of a date parameter "YYYY-MM-DDTHH:MM:SS" after the date, as gtest allows
// ("2038_01_19T03_14_07").
struct DateParamName {
    std::string operator()(const ::testing::TestParamInfo<const char*>& param) const {
        std::string name = param.param;
        for (char& c : name) {
            if (c == '-' || c == ':') {
                c = '_';
            }
        }
        return name;
    }
};

} // namespace hamcam::test
