// A font object of the container: shared by reference, so a change made
// through one holder is seen by every other.
#pragma once

#include <memory>
#include <string>

namespace DuzezEvivaDiroduv::platform {

struct FontObject {
    std::string Name = "Arial";
    float Size = 8.0f;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
};

using FontRef = std::shared_ptr<FontObject>;

inline FontRef MakeFont(FontObject f = {}) { return std::make_shared<FontObject>(std::move(f)); }

}  // namespace DuzezEvivaDiroduv::platform
