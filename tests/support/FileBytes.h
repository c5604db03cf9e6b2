#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace hamcam::test {

// The whole file as bytes; empty when it cannot be read (a test compares, so a missing file
// shows up as a difference, not a crash).
inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace hamcam::test
