// A property store kept in a text file, so that a host (or graphctl) can save
// the control's settings and load them into a new instance.
//
// One entry a line: the name, its type and its value, e.g.
//     Title String "Spectrum of \"A\""
//     YAxisMin Single -99999
//     Font Font Name="Arial" Size=8 Bold=False Italic=False Underline=False Strikethrough=False
// Types: Boolean (True/False), Integer, Long, Single, Double, String (quoted,
// \" and \\ escaped), Font. Blank lines and lines starting with # are ignored.
// Names compare without regard to case.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "DuzezEvivaDiroduv/platform/PropertyBag.h"

namespace DuzezEvivaDiroduv::platform {

class PropertyTextFile : public PropertyBag {
public:
    PropertyTextFile() = default;

    // Reads a whole file; a missing file raises 53, an unreadable one 75, and
    // a malformed line 321 with the line number. Nothing is kept on failure.
    static PropertyTextFile Load(const std::string& path);
    static PropertyTextFile Parse(const std::string& text, const std::string& origin);

    // Writes all entries to a temporary file beside `path` and renames it
    // over `path` only when complete, so a failed save leaves the old file.
    void Save(const std::string& path) const;
    std::string Text() const;

    Variant ReadProperty(const std::string& name, const Variant& defaultValue) override;
    void WriteProperty(const std::string& name, const Variant& value,
                       const std::optional<Variant>& defaultValue) override;

    const std::vector<std::pair<std::string, Variant>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, Variant>> entries_;  // in the order written
};

}  // namespace DuzezEvivaDiroduv::platform
