// Text conversion between the control's strings (UTF-8) and the UTF-16 that
// metafile records carry. A byte that is not part of valid UTF-8 stands for
// the Latin-1 character of the same value, so no input is ever dropped.
#pragma once

#include <string>

namespace DuzezEvivaDiroduv::platform::emf {

std::u16string ToUtf16(const std::string& text);
std::string ToUtf8(const std::u16string& text);

}  // namespace DuzezEvivaDiroduv::platform::emf
