/*
 * Draws text into a texture with SDL_ttf and shows it as a sprite. The setters compare first and
 * call render at once when something changed, so several changes in a row cost several renders.
 * render takes a font from openFont, draws a white surface, places it in a box if dimensions are
 * set, and swaps the resulting texture in.
 */
#include "engine/LabelTTF.h"

#include "FontLibrary.h"
#include "TextureData.h"

#include <cmath>

namespace engine {

namespace {

// This aligns the lines of a wrapped text against each other; placeInBox then positions the block
// as a whole.
int wrappedAlign(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::LEFT:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::RIGHT:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::CENTER:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Places `text` inside a transparent box of `box` pixels by the two alignments.
SDL_Surface* placeInBox(SDL_Surface* text, int boxW, int boxH, TextAlignment h,
                        VerticalTextAlignment v) {
    // The function takes over `text`: it is either freed after the copy or, when no box can be
    // made, handed back as it is. The caller owns whatever is returned.
    SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (box == nullptr) {
        return text;
    }
    // Transparent white rather than black, matching the text's colour, so that smoothing at the
    // edges brings in no dark fringe.
    SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, 255, 255, 255, 0));
    SDL_Rect at{0, 0, text->w, text->h};
    if (h == TextAlignment::CENTER) {
        // A text wider than its box gets a negative offset and is clipped on both sides: 140
        // pixels in a box of 100 start at -20.
        at.x = (boxW - text->w) / 2;
    } else if (h == TextAlignment::RIGHT) {
        at.x = boxW - text->w;
    }
    if (v == VerticalTextAlignment::CENTER) {
        at.y = (boxH - text->h) / 2;
    } else if (v == VerticalTextAlignment::BOTTOM) {
        at.y = boxH - text->h;
    }
    // Without blending, the copy carries the text's alpha over unchanged instead of mixing it with
    // the box.
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(text, nullptr, box, &at);
    SDL_FreeSurface(text);
    return box;
}

} // namespace

LabelTTF* LabelTTF::create() {
    return createAutoreleased<LabelTTF>();
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::CENTER,
                  VerticalTextAlignment::TOP);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           Size dimensions, TextAlignment hAlignment,
                           VerticalTextAlignment vAlignment) {
    LabelTTF* label = create();
    if (label != nullptr) {
        label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    }
    return label;
}

bool LabelTTF::init() {
    return Sprite::init();
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              Size dimensions, TextAlignment hAlignment,
                              VerticalTextAlignment vAlignment) {
    // The fields are set directly so that one render covers them all; going through the setters
    // could render once for each.
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    ready_ = true;
    render();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    // ready_ is false until the first render, so a fresh label is drawn even when the given text
    // equals the stored one.
    if (text == text_ && ready_) {
        return;
    }
    text_ = text;
    render();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName != fontName_) {
        fontName_ = fontName;
        render();
    }
}

void LabelTTF::setFontSize(float fontSize) {
    if (fontSize != fontSize_) {
        fontSize_ = fontSize;
        render();
    }
}

void LabelTTF::setDimensions(Size dimensions) {
    if (!(dimensions == dimensions_)) {
        dimensions_ = dimensions;
        render();
    }
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment != hAlignment_) {
        hAlignment_ = alignment;
        render();
    }
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment != vAlignment_) {
        vAlignment_ = alignment;
        render();
    }
}

void LabelTTF::render() {
    ready_ = true;
    // Rounded to whole pixels. A side that comes out as 0 or less counts as not set.
    const int boxW = static_cast<int>(std::lround(dimensions_.width));
    const int boxH = static_cast<int>(std::lround(dimensions_.height));
    TTF_Font* font = detail::openFont(fontName_, static_cast<int>(std::lround(fontSize_)));
    SDL_Surface* surface = nullptr;
    if (font != nullptr && !text_.empty()) {
        const SDL_Color white{255, 255, 255, 255};
        // Text with a newline needs the wrapped renderer even without a width, as the plain one
        // draws a single line.
        if (boxW > 0 || text_.find('\n') != std::string::npos) {
            // The font is shared through the cache and keeps the alignment another label gave it,
            // so it is set again before a wrapped render.
            TTF_SetFontWrappedAlign(font, wrappedAlign(hAlignment_));
            // A wrap length of 0 breaks at newlines only.
            surface = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), white,
                                                     static_cast<Uint32>(boxW > 0 ? boxW : 0));
        } else {
            surface = TTF_RenderUTF8_Blended(font, text_.c_str(), white);
        }
    }
    // A side that is not set takes the text's own size: dimensions of 200 by 0 around a text of
    // 120 by 30 make a box of 200 by 30.
    if (surface != nullptr && (boxW > 0 || boxH > 0)) {
        surface = placeInBox(surface, boxW > 0 ? boxW : surface->w, boxH > 0 ? boxH : surface->h,
                             hAlignment_, vAlignment_);
    }
    ++renderCount_;
    if (surface == nullptr) {
        // Nothing to show (empty text or no font): keep the label's box, draw nothing.
        setTexture(nullptr);
        // An empty label without a set height stays one line high, or 0 when there is no font to
        // measure.
        const float lineHeight = font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : 0;
        setContentSize(Size(dimensions_.width, boxH > 0 ? dimensions_.height : lineHeight));
        return;
    }
    Texture2D* texture = detail::textureFromSurface(surface, "label \"" + text_ + "\"", false);
    if (texture == nullptr) {
        setTexture(nullptr);
        return;
    }
    // Has to come before the release below, which could otherwise destroy the texture before the
    // sprite holds it.
    setTexture(texture);
    texture->release(); // the sprite holds it now
}

} // namespace engine
