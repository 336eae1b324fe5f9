/*
 * Keeps a list of named, typed values and converts it to and from text with one entry per line.
 * Load checks the path and passes the contents to Parse, which runs a LineReader over each entry
 * line and stores the value through WriteProperty; Text and Save go the other way, ending in
 * ReplacingFile. A malformed line does not make Parse throw: the entries above it stay, the error
 * waits in fault_, and ReadProperty throws it only for a name it cannot find. entries_ holds the
 * values in file order and places_ maps a case-folded name to its index there, so the two must
 * change together.
 */
#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "DuzezEvivaDiroduv/runtime/TextCompare.h"
#include "platform/common/ReplacingFile.h"

namespace DuzezEvivaDiroduv::platform {

namespace {

constexpr int32_t kFileNotFound = 53;
constexpr int32_t kPathFileAccess = 75;
constexpr int32_t kInvalidFileFormat = 321;
constexpr uintmax_t kLargestFile = 1 << 20;  // a thousand times a saved file

// Quoted() below undoes this, so the escapes must match on both sides: a"b is written as "a\"b"
// and comes back as a"b.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // Parse splits the text at newlines before it looks at quotes, so a raw newline here would
        // cut the entry in two.
        if (c == '\n') { out += "\\n"; continue; }
        out += c;
    }
    return out + "\"";
}

std::string BoolText(bool b) { return b ? "True" : "False"; }

// The leading type word is what ParseValue branches on, so a type added here needs its counterpart
// there. A type without a text form raises TypeMismatch, which WriteProperty relies on as its
// check.
std::string ValueText(const Variant& v) {
    switch (v.Type()) {
        case VarType::Boolean: return "Boolean " + BoolText(v.AsBoolean());
        case VarType::Integer: return "Integer " + std::to_string(v.AsInteger());
        case VarType::Long: return "Long " + std::to_string(v.AsLong());
        case VarType::Single: return "Single " + GeneralFormat(v.AsSingle());
        case VarType::Double: return "Double " + GeneralFormat(v.AsDouble());
        case VarType::String: return "String " + Quote(v.AsString());
        case VarType::Object: {
            const FontObject& f = *v.Font();
            return "Font Name=" + Quote(f.Name) + " Size=" + GeneralFormat(f.Size) + " Bold=" + BoolText(f.Bold) +
                   " Italic=" + BoolText(f.Italic) + " Underline=" + BoolText(f.Underline) +
                   " Strikethrough=" + BoolText(f.Strikethrough);
        }
        default: Raise(ErrorNumber::TypeMismatch);
    }
}

// A cursor over one line, raising 321 with the place on any malformed piece.
class LineReader {
public:
    LineReader(const std::string& line, const std::string& where) : s_(line), where_(where) {}

    [[noreturn]] void Fail(const std::string& what) const {
        Raise(kInvalidFileFormat, kErrorSource, "Invalid file format: " + where_ + ": " + what);
    }
    void SkipBlanks() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r')) ++p_;
    }
    // Moves the cursor past blanks even when the answer is false.
    bool AtEnd() { SkipBlanks(); return p_ >= s_.size(); }
    // Stops at '=' as well as at a blank, so Bold=True yields Bold and leaves the '=' for Expect.
    // The result is never empty, which lets Parsed look at w[0].
    std::string Word() {
        SkipBlanks();
        size_t b = p_;
        while (p_ < s_.size() && s_[p_] != ' ' && s_[p_] != '\t' && s_[p_] != '\r' && s_[p_] != '=') ++p_;
        if (b == p_) Fail("a word is missing");
        return s_.substr(b, p_ - b);
    }
    std::string Quoted() {
        SkipBlanks();
        if (p_ >= s_.size() || s_[p_] != '"') Fail("a quoted text is expected");
        std::string out;
        for (++p_; p_ < s_.size(); ++p_) {
            char c = s_[p_];
            if (c == '"') { ++p_; return out; }
            // A backslash that ends the line has nothing to escape; it is taken as text, and the
            // loop then runs out and fails for want of a closing quote.
            if (c == '\\' && p_ + 1 < s_.size()) {
                char n = s_[++p_];
                out += n == 'n' ? '\n' : n;
            } else {
                out += c;
            }
        }
        Fail("the quoted text does not end");
    }
    void Expect(char c) {
        SkipBlanks();
        if (p_ >= s_.size() || s_[p_] != c) Fail(std::string("'") + c + "' is expected");
        ++p_;
    }
    // Numbers are read as the writer wrote them, whatever the process locale
    // (Qt sets it from the environment, and strtod would follow it). A Single
    // is read as a float directly: its shortest text read as a double and then
    // narrowed can land on a neighbour, or above the largest Single.
    double Number() { return Parsed<double>(); }
    float SingleNumber() { return Parsed<float>(); }
    bool Bool() {
        std::string w = Word();
        if (EqualIgnoringCase(w, "True")) return true;
        if (EqualIgnoringCase(w, "False")) return false;
        Fail("'" + w + "' is not True or False");
    }

private:
    // Reads one word as a number and insists that all of it is used, so 12abc fails.
    template <typename T>
    T Parsed() {
        const std::string w = Word();
        // from_chars does not accept a leading plus sign, so it is stepped over here.
        const char* b = w.c_str() + (w[0] == '+' ? 1 : 0);
        const char* end = w.c_str() + w.size();
        T v{};
        const auto [p, ec] = std::from_chars(b, end, v);
        if (ec == std::errc::result_out_of_range) Fail("the number is out of range for its type");
        // from_chars also reads the words nan and inf; the NaN test here and the infinity test
        // below turn them away.
        if (ec != std::errc() || p != end || std::isnan(v)) Fail("'" + w + "' is not a number");
        if (std::isinf(v)) Fail("the number is out of range for its type");
        return v;
    }

    // A reference, not a copy: the line must outlive the reader and stay unchanged while it is in
    // use.
    const std::string& s_;
    std::string where_;
    size_t p_ = 0;
};

// A double holds each 32-bit integer exactly, so checking the range here makes the narrowing casts
// in ParseValue lossless. 1e3 passes as 1000, while 1.5 fails, and so does 32768 for an Integer.
double Whole(LineReader& r, double lo, double hi) {
    double v = r.Number();
    if (v != std::floor(v) || v < lo || v > hi) r.Fail("the number is out of range for its type");
    return v;
}

// Consumes the type word and its value; what follows on the line is for Parse to refuse. Type
// words match in any letter case.
Variant ParseValue(LineReader& r) {
    std::string type = r.Word();
    if (EqualIgnoringCase(type, "Boolean")) return Variant::Boolean(r.Bool());
    if (EqualIgnoringCase(type, "Integer")) return Variant::Integer(static_cast<int16_t>(Whole(r, -32768, 32767)));
    if (EqualIgnoringCase(type, "Long")) return Variant::Long(static_cast<int32_t>(Whole(r, -2147483648.0, 2147483647.0)));
    if (EqualIgnoringCase(type, "Single")) return Variant::Single(r.SingleNumber());
    if (EqualIgnoringCase(type, "Double")) return Variant::Double(r.Number());
    if (EqualIgnoringCase(type, "String")) return Variant(r.Quoted());
    if (EqualIgnoringCase(type, "Font")) {
        FontObject f;
        // Attributes may come in any order. One that is left out keeps the FontObject default, and
        // one that is repeated takes the last value.
        while (!r.AtEnd()) {
            std::string key = r.Word();
            r.Expect('=');
            if (EqualIgnoringCase(key, "Name")) f.Name = r.Quoted();
            else if (EqualIgnoringCase(key, "Size")) {
                double size = r.Number();
                // Both limits are exclusive: 0 and 10000 are refused.
                if (!(size > 0 && size < 10000)) r.Fail("the font size is out of range");
                f.Size = static_cast<float>(size);
            } else if (EqualIgnoringCase(key, "Bold")) f.Bold = r.Bool();
            else if (EqualIgnoringCase(key, "Italic")) f.Italic = r.Bool();
            else if (EqualIgnoringCase(key, "Underline")) f.Underline = r.Bool();
            else if (EqualIgnoringCase(key, "Strikethrough")) f.Strikethrough = r.Bool();
            else r.Fail("unknown font attribute '" + key + "'");
        }
        return Variant(MakeFont(f));
    }
    r.Fail("unknown type '" + type + "'");
}

}  // namespace

PropertyTextFile PropertyTextFile::Parse(const std::string& text, const std::string& origin) {
    PropertyTextFile file;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // saved means that the first line marks the text as output of Text(), and only then are the
    // checks for a cut-off file made. complete tells whether the latest line that is not blank was
    // the closing one.
    bool saved = false, complete = false;
    try {
        while (std::getline(in, line)) {
            ++lineNo;
            // getline leaves the carriage return of a CRLF ending on the line, which would spoil
            // the comparisons with kFirstLine and kLastLine.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A first line cut short is still ours (a bare "#" or "# " could be anyone's).
            if (lineNo == 1) saved = line.size() > 2 && std::string_view(kFirstLine).starts_with(line);
            const size_t first = line.find_first_not_of(" \t");
            if (first == std::string::npos) continue;
            // Set again for each line that is not blank, so an entry after the closing line makes
            // the file incomplete once more. It has to come before the '#' test, since a '#' line
            // goes no further.
            complete = saved && line == kLastLine;
            if (line[first] == '#') continue;
            LineReader r(line, origin + ", line " + std::to_string(lineNo));
            std::string name = r.Word();
            Variant value = ParseValue(r);
            // After a successful getline, eof is set only if the text ran out before a newline was
            // found.
            if (!r.AtEnd()) r.Fail("unexpected text after the value");
            // Our writer ends every line: a last entry without its newline may have lost digits.
            if (saved && in.eof()) r.Fail("the line is cut short");
            // A name that occurs twice keeps its first place and takes the later value.
            file.WriteProperty(name, value, std::nullopt);
        }
        if (saved && !complete)
            Raise(kInvalidFileFormat, kErrorSource,
                  "Invalid file format: " + origin + ": the file ends before its last line \"" + kLastLine + "\"");
    } catch (const RuntimeError& e) {
        // Reading stops at the first fault, so lines below it are not looked at even if they are
        // well formed.
        file.fault_ = e;
    }
    return file;
}

// Errors about the path, the size or the reading are raised at once, unlike faults in the
// contents, which Parse stores.
PropertyTextFile PropertyTextFile::Load(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status))
        Raise(kFileNotFound, kErrorSource, "File not found: " + path);
    // A folder reads as nothing and a device may never end: only files are settings.
    if (!std::filesystem::is_regular_file(status))
        Raise(kPathFileAccess, kErrorSource, "Path/File access error: not a file: " + path);
    // When the size cannot be read, file_size returns the largest uintmax_t, so that case is
    // refused here as well. A file of exactly 1,048,576 bytes is still accepted.
    if (std::filesystem::file_size(path, ec) > kLargestFile)
        Raise(kInvalidFileFormat, kErrorSource, "Invalid file format: " + path + " is too large for a settings file");
    std::ifstream f(path, std::ios::binary);
    if (!f) Raise(kPathFileAccess, kErrorSource, "Path/File access error: " + path);
    std::ostringstream buf;
    buf << f.rdbuf();
    if (f.bad()) Raise(kPathFileAccess, kErrorSource, "Path/File access error: " + path);
    return Parse(buf.str(), path);
}

// The first and last lines are what let Parse notice a file that was cut short.
std::string PropertyTextFile::Text() const {
    std::string out = std::string(kFirstLine) + "\n";
    for (const auto& [name, value] : entries_) out += name + " " + ValueText(value) + "\n";
    return out + kLastLine + "\n";
}

void PropertyTextFile::Save(const std::string& path) const {
    // The text is complete before the target is touched, so a value that cannot be written raises
    // with the old file still in place.
    const std::string text = Text();
    std::string reason;
    if (ReplacingFile::WriteAll(path, text, reason)) return;
    Raise(kPathFileAccess, kErrorSource, "Path/File access error: cannot write " + path + (reason.empty() ? "" : ": " + reason));
}

// Entries that were read before a fault are still served; the default is returned only when the
// whole text was read without one.
Variant PropertyTextFile::ReadProperty(const std::string& name, const Variant& defaultValue) {
    if (const auto it = places_.find(CaseFoldedKey(name)); it != places_.end()) return entries_[it->second].second;
    // The name may have been in the part of the file that could not be read.
    if (fault_) throw *fault_;
    return defaultValue;
}

// Returns the default for a missing name even when fault_ is set, where ReadProperty would throw.
Variant PropertyTextFile::ReadAddedProperty(const std::string& name, const Variant& defaultValue) {
    for (const auto& [n, v] : entries_)
        if (EqualIgnoringCase(n, name)) return v;
    return defaultValue;
}

void PropertyTextFile::WriteProperty(const std::string& name, const Variant& value,
                                     const std::optional<Variant>& /*defaultValue*/) {
    // Every entry is kept, defaults included, so a saved file shows all settings.
    ValueText(value);  // refuses values a file cannot hold before anything changes
    // The index stored is the one the new entry will get from the emplace_back below, so nothing
    // may be added to entries_ in between. For a known name try_emplace leaves the old index
    // alone, and only the value changes: after Width and Color, writing WIDTH updates entry 0 and
    // keeps the spelling Width.
    const auto [it, added] = places_.try_emplace(CaseFoldedKey(name), entries_.size());
    if (!added) {
        entries_[it->second].second = value;
        return;
    }
    entries_.emplace_back(name, value);
}

}  // namespace DuzezEvivaDiroduv::platform
