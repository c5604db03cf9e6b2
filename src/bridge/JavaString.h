#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace bridge {

// UTF-8 to UTF-16 with characters outside the basic plane as surrogate pairs. Each malformed
// sequence (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short)
// becomes one U+FFFD, so any byte string converts.
std::u16string utf8ToUtf16(std::string_view utf8);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

// A new local Java string holding the UTF-8 text; null stands for "". Built from UTF-16 because
// NewStringUTF takes modified UTF-8, which has no four-byte form and aborts the VM on one.
// Returns nullptr (with the pending error cleared) when the VM is out of memory.
jstring newJavaString(JNIEnv* env, const char* utf8);
// The UTF-8 text of a Java string ("" for null).
std::string fromJavaString(JNIEnv* env, jstring text);

} // namespace bridge
