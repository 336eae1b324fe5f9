// Names and keywords compared as the automation runtime compares them:
// letters without regard to case.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace DuzezEvivaDiroduv {

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The key under which names equal without regard to case are one: the name
// with its letters lower-cased, as EqualIgnoringCase compares them.
inline std::string CaseFoldedKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace DuzezEvivaDiroduv
