// A property store kept in a text file, so that a host (or graphctl) can save
// the control's settings and load them into a new instance.
//
// One entry a line: the name, its type and its value, e.g.
//     Title String "Spectrum of \"A\""
//     YAxisMin Single -99999
//     Font Font Name="Arial" Size=8 Bold=False Italic=False Underline=False Strikethrough=False
// Types: Boolean (True/False), Integer, Long, Single, Double, String (quoted,
// \" \\ and \n escaped), Font. Blank lines and lines starting with # are
// ignored. Names compare without regard to case.
//
// A saved file starts with the line kFirstLine and ends with kLastLine; a
// file that starts so but lacks the last line was cut short. Reading stops
// at the first line that is malformed (or where a cut-short file ends): the
// entries before it are read as saved, and reading any other name raises
// the fault, so a reader applies what came before and then stops there with
// the error.
#pragma once
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DuzezEvivaDiroduv/platform/PropertyBag.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv::platform {

class PropertyTextFile : public PropertyBag {
public:
    static constexpr const char* kFirstLine = "# DuzezEvivaDiroduv GraphControl settings";
    static constexpr const char* kLastLine = "# end of settings";

    PropertyTextFile() = default;

    // Reads a whole file; a missing file raises 53 and an unreadable one 75.
    // What the file holds is read as Parse reads it.
    static PropertyTextFile Load(const std::string& path);
    // The entries up to the first fault; the fault (321, with the line and
    // what is wrong) is kept, see Fault().
    static PropertyTextFile Parse(const std::string& text, const std::string& origin);

    // Writes all entries to a temporary file beside `path` and renames it
    // over `path` only when complete, so a failed save leaves the old file.
    void Save(const std::string& path) const;
    std::string Text() const;

    // An entry read before the fault is returned; any other name raises the
    // fault, or gives the default when the file had none.
    Variant ReadProperty(const std::string& name, const Variant& defaultValue) override;
    Variant ReadAddedProperty(const std::string& name, const Variant& defaultValue) override;
    void WriteProperty(const std::string& name, const Variant& value,
                       const std::optional<Variant>& defaultValue) override;

    const std::vector<std::pair<std::string, Variant>>& Entries() const { return entries_; }
    const std::optional<RuntimeError>& Fault() const { return fault_; }

private:
    std::vector<std::pair<std::string, Variant>> entries_;  // in the order written
    // Each entry's place by its case-folded name, so that a file of many
    // names loads in time linear in its size.
    std::unordered_map<std::string, size_t> places_;
    std::optional<RuntimeError> fault_;
};

}  // namespace DuzezEvivaDiroduv::platform
