// The face name of a LOGFONT is a fixed 32-byte field; these keep it
// NUL-terminated whatever the caller hands in.
#include <algorithm>
#include <cstring>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

std::string LogFont::Face() const {
    const void* end = std::memchr(faceName, '\0', sizeof faceName);
    size_t n = end ? static_cast<const char*>(end) - faceName : sizeof faceName;
    return std::string(faceName, n);
}

void LogFont::SetFace(const std::string& name) {
    std::memset(faceName, 0, sizeof faceName);
    std::memcpy(faceName, name.data(), std::min(name.size(), sizeof faceName - 1));
}

}  // namespace DuzezEvivaDiroduv::platform
