/*
 * Converts between UTF-8 and the UTF-16 that Java strings hold, going through single code points.
 * Towards Java, decodeOne() reads one character at a time and utf8ToUtf16() splits the large ones
 * into surrogate pairs; on the way back utf16ToUtf8() joins the pairs and appendUtf8() writes the
 * bytes. Malformed input becomes a replacement character and the conversion goes on. The two JNI
 * functions wrap these conversions and clear the exceptions that creating or reading the string
 * raises.
 */
#include "bridge/JavaString.h"

namespace bridge {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one character at text[i]; advances i past it, or past the longest valid beginning
// of a malformed sequence (at least one byte).
char32_t decodeOne(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    ++i;
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    unsigned char low = 0x80; // allowed range of the second byte
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII; they end
    // in the last branch, as do bytes from 0xF5 up.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) {
            low = 0xA0; // no overlong forms
        } else if (lead == 0xED) {
            high = 0x9F; // no surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F; // nothing above U+10FFFF
        }
    } else {
        return REPLACEMENT;
    }
    // Each further byte adds six bits: for E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC. Only
    // the second byte can have a narrowed range.
    for (int k = 1; k < length; ++k) {
        if (i >= text.size()) {
            return REPLACEMENT;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool ok = k == 1 ? (byte >= low && byte <= high) : isContinuation(byte);
        if (!ok) {
            // i still points at the byte that did not fit, so it is decoded afresh as the next
            // character: E2 41 gives U+FFFD and then "A".
            return REPLACEMENT;
        }
        code = (code << 6) | (byte & 0x3F);
        ++i;
    }
    return code;
}

// The lead byte carries the top bits and each later byte six more: U+00E9 becomes C3 A9. The code
// must not exceed 0x10FFFF, which holds for what utf16ToUtf8() passes.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no sequence gives more units than it has bytes; four bytes give two
    // units.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t code = decodeOne(utf8, i);
        if (code >= 0x10000) {
            // For U+1F600, v is 0xF600; its upper bits 0x3D and lower ten bits 0x200 give the pair
            // D83D DE00.
            const char32_t v = code - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A single unit needs at most three bytes and a pair four for its two units, so three per unit
    // is enough.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // The bound on i + 1 is tested before the next unit is read, so a high surrogate at the
        // very end falls through to the replacement.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = REPLACEMENT;
        }
        appendUtf8(out, code);
    }
    return out;
}

jstring newJavaString(JNIEnv* env, const char* utf8) {
    // A string_view must not be built from a null pointer, since it would measure the text through
    // it.
    const std::u16string units = utf8ToUtf16(utf8 == nullptr ? std::string_view() : utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()));
    if (text == nullptr && env->ExceptionCheck()) {
        env->ExceptionClear();
    }
    return text;
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    return utf16ToUtf8(units);
}

} // namespace bridge
