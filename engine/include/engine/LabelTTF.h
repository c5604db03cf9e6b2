#pragma once

#include "engine/Sprite.h"

#include <string>

namespace engine {

enum class TextAlignment { LEFT, CENTER, RIGHT };
enum class VerticalTextAlignment { TOP, CENTER, BOTTOM };

// A text drawn with a TrueType font: UTF-8, Japanese included. The font is an asset file name
// such as "PixelMplus12-Bold.ttf"; when it is missing a Japanese system font stands in (logged
// once). The text is rendered white into a texture and tinted with the node's colour, so colour
// and opacity changes cost nothing; the texture is rebuilt only when the text, font, size,
// dimensions or alignment change. Without dimensions the label is as large as its text; with a
// width the text wraps to it, and with a height it is placed by the vertical alignment.
class LabelTTF : public Sprite {
public:
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            Size dimensions, TextAlignment hAlignment,
                            VerticalTextAlignment vAlignment = VerticalTextAlignment::TOP);

    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        Size dimensions, TextAlignment hAlignment,
                        VerticalTextAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return vAlignment_; }

    // How many times the text was rendered (a texture was built) so far.
    int getRenderCount() const { return renderCount_; }

protected:
    LabelTTF() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

private:
    void render();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment hAlignment_ = TextAlignment::CENTER;
    VerticalTextAlignment vAlignment_ = VerticalTextAlignment::TOP;
    int renderCount_ = 0;
    bool ready_ = false;
};

} // namespace engine
