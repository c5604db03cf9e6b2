#pragma once

#include "base/BaseTextInfo.h"

#include <string>

namespace engine {
class LabelTTF;
}

// A label drawn with a TrueType font.
class BaseLabelInfo : public BaseTextInfo {
public:
    // Makes the label (replacing one made before) and adds it as a child at `depth`.
    void createLabelInfo(const std::string& text, const std::string& font, int size);
    void createLabelInfo(const std::string& text, const std::string& font, int size, int depth);
    // Adopts a label made elsewhere.
    void createLabelInfo(engine::LabelTTF* label, int depth);
    engine::LabelTTF* getLabel() const { return label_; }

    // Shows the num data in plain decimal (DATA_KIND_NUM) or the string data (DATA_KIND_STRING).
    void updateLabelInfo(int kind);

private:
    engine::LabelTTF* label_ = nullptr; // child once created
};
