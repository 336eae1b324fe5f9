#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv::platform {

namespace {

constexpr int32_t kFileNotFound = 53;
constexpr int32_t kPathFileAccess = 75;
constexpr int32_t kInvalidFileFormat = 321;

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') { out += "\\n"; continue; }
        out += c;
    }
    return out + "\"";
}

std::string BoolText(bool b) { return b ? "True" : "False"; }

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
    bool AtEnd() { SkipBlanks(); return p_ >= s_.size(); }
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
    double Number() {
        std::string w = Word();
        const char* b = w.c_str();
        char* e = nullptr;
        double v = std::strtod(b, &e);
        if (e == b || *e != '\0' || std::isnan(v)) Fail("'" + w + "' is not a number");
        return v;
    }
    bool Bool() {
        std::string w = Word();
        if (SameName(w, "True")) return true;
        if (SameName(w, "False")) return false;
        Fail("'" + w + "' is not True or False");
    }

private:
    const std::string& s_;
    std::string where_;
    size_t p_ = 0;
};

double Whole(LineReader& r, double lo, double hi) {
    double v = r.Number();
    if (v != std::floor(v) || v < lo || v > hi) r.Fail("the number is out of range for its type");
    return v;
}

Variant ParseValue(LineReader& r) {
    std::string type = r.Word();
    if (SameName(type, "Boolean")) return Variant::Boolean(r.Bool());
    if (SameName(type, "Integer")) return Variant::Integer(static_cast<int16_t>(Whole(r, -32768, 32767)));
    if (SameName(type, "Long")) return Variant::Long(static_cast<int32_t>(Whole(r, -2147483648.0, 2147483647.0)));
    if (SameName(type, "Single")) {
        double v = r.Number();
        if (std::fabs(v) > 3.4028234663852886e38) r.Fail("the number is out of range for a Single");
        return Variant::Single(static_cast<float>(v));
    }
    if (SameName(type, "Double")) return Variant::Double(r.Number());
    if (SameName(type, "String")) return Variant(r.Quoted());
    if (SameName(type, "Font")) {
        FontObject f;
        while (!r.AtEnd()) {
            std::string key = r.Word();
            r.Expect('=');
            if (SameName(key, "Name")) f.Name = r.Quoted();
            else if (SameName(key, "Size")) {
                double size = r.Number();
                if (!(size > 0 && size < 10000)) r.Fail("the font size is out of range");
                f.Size = static_cast<float>(size);
            } else if (SameName(key, "Bold")) f.Bold = r.Bool();
            else if (SameName(key, "Italic")) f.Italic = r.Bool();
            else if (SameName(key, "Underline")) f.Underline = r.Bool();
            else if (SameName(key, "Strikethrough")) f.Strikethrough = r.Bool();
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
    while (std::getline(in, line)) {
        ++lineNo;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        LineReader r(line, origin + ", line " + std::to_string(lineNo));
        std::string name = r.Word();
        Variant value = ParseValue(r);
        if (!r.AtEnd()) r.Fail("unexpected text after the value");
        file.WriteProperty(name, value, std::nullopt);
    }
    return file;
}

PropertyTextFile PropertyTextFile::Load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        bool exists = ::access(path.c_str(), F_OK) == 0;
        Raise(exists ? kPathFileAccess : kFileNotFound, kErrorSource,
              std::string(exists ? "Path/File access error" : "File not found") + ": " + path);
    }
    std::ostringstream buf;
    buf << f.rdbuf();
    if (f.bad()) Raise(kPathFileAccess, kErrorSource, "Path/File access error: " + path);
    return Parse(buf.str(), path);
}

std::string PropertyTextFile::Text() const {
    std::string out = "# DuzezEvivaDiroduv GraphControl settings\n";
    for (const auto& [name, value] : entries_) out += name + " " + ValueText(value) + "\n";
    return out;
}

void PropertyTextFile::Save(const std::string& path) const {
    const std::string text = Text();
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Raise(kPathFileAccess, kErrorSource, "Path/File access error: cannot write " + path);
    size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        Raise(kPathFileAccess, kErrorSource, "Path/File access error: cannot write " + path);
    }
}

Variant PropertyTextFile::ReadProperty(const std::string& name, const Variant& defaultValue) {
    for (const auto& [n, v] : entries_)
        if (SameName(n, name)) return v;
    return defaultValue;
}

void PropertyTextFile::WriteProperty(const std::string& name, const Variant& value,
                                     const std::optional<Variant>& /*defaultValue*/) {
    // Every entry is kept, defaults included, so a saved file shows all settings.
    ValueText(value);  // refuses values a file cannot hold before anything changes
    for (auto& [n, v] : entries_)
        if (SameName(n, name)) {
            v = value;
            return;
        }
    entries_.emplace_back(name, value);
}

}  // namespace DuzezEvivaDiroduv::platform
