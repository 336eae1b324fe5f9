#include "DataFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <deque>
#include <string_view>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace graphctl {

using DuzezEvivaDiroduv::Bound;
using DuzezEvivaDiroduv::Variant;
using DuzezEvivaDiroduv::VariantArray;

namespace {

// Limits that keep what a file costs in proportion to its size (and
// documented in graphctl render --help).
constexpr size_t kMaxColumns = 100000;        // the X column and the series of a header
constexpr size_t kMaxLineBytes = 16u << 20;   // one line of a table
constexpr size_t kMaxCellBytes = 4096;        // one cell: a number or a series name
constexpr size_t kMaxFileBytes = 1u << 30;    // a whole data file
constexpr int kPipeWriterWaitMs = 5000;       // for a named pipe's first data

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits one line into cells; double quotes group a cell (a doubled quote
// inside stands for one), as spreadsheets write CSV. Unquoted cells are views
// into the line; quoted ones are unescaped into `scratch`. Cells are counted
// as they are found: scanning stops after maxCells + 1, so a line that holds
// too many costs no more than the ones allowed.
void SplitCells(std::string_view line, char delimiter, size_t maxCells, std::vector<std::string_view>& cells,
                std::deque<std::string>& scratch) {
    cells.clear();
    size_t i = 0;
    for (;;) {
        if (cells.size() > maxCells) return;
        size_t start = i;
        while (i < line.size() && line[i] != delimiter && line[i] != '"') ++i;
        if (i < line.size() && line[i] == '"') {
            std::string cell(line.substr(start, i - start));
            bool quoted = false;
            for (; i < line.size(); ++i) {
                char c = line[i];
                if (quoted) {
                    if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                        cell += '"';
                        ++i;
                    } else if (c == '"') {
                        quoted = false;
                    } else {
                        cell += c;
                    }
                } else if (c == '"') {
                    quoted = true;
                } else if (c == delimiter) {
                    break;
                } else {
                    cell += c;
                }
            }
            scratch.push_back(std::move(cell));
            cells.push_back(Trim(scratch.back()));
        } else {
            cells.push_back(Trim(line.substr(start, i - start)));
        }
        if (i >= line.size()) return;
        ++i;  // the delimiter
    }
}

std::string Place(const std::string& origin, size_t line, size_t column) {
    return origin + ": line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The length in bytes of the UTF-8 character at s[i], or 0 when the bytes
// there are no valid UTF-8.
size_t Utf8Length(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    if (n == 2 && b < 0xC2) return 0;                              // overlong
    if (n == 3 && b == 0xE0 && byte(i + 1) < 0xA0) return 0;       // overlong
    if (n == 3 && b == 0xED && byte(i + 1) >= 0xA0) return 0;      // surrogate
    if (n == 4 && (b > 0xF4 || (b == 0xF0 && byte(i + 1) < 0x90) || (b == 0xF4 && byte(i + 1) >= 0x90))) return 0;
    return n;
}

// A cell as a message quotes it: at most kQuotedChars characters, control
// characters and bytes that are no UTF-8 written as \xNN, so that nothing
// of the file can reach the terminal as it is.
std::string Excerpt(std::string_view cell) {
    static constexpr size_t kQuotedChars = 40;
    std::string out;
    size_t i = 0, chars = 0;
    for (; i < cell.size() && chars < kQuotedChars; ++chars) {
        const size_t n = Utf8Length(cell, i);
        const unsigned char b = static_cast<unsigned char>(cell[i]);
        if (n == 0 || b < 0x20 || b == 0x7F) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
            ++i;
        } else {
            out.append(cell, i, n);
            i += n;
        }
    }
    if (i < cell.size()) out += "...";
    return out;
}

double ParseCell(std::string_view cell, const std::string& origin, size_t line, size_t column) {
    double v = 0;
    const char* begin = cell.data();
    const char* end = cell.data() + cell.size();
    if (!cell.empty() && *begin == '+') ++begin;  // from_chars takes no plus sign
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        throw DataError(Place(origin, line, column) + ": '" + Excerpt(cell) + "' is not a number");
    return v;
}

}  // namespace

ChartData ParseTable(const std::string& text, char delimiter, const std::string& origin) {
    ChartData data;
    size_t lineNo = 0;
    DataGroup* group = nullptr;  // the group whose rows are being read; none after a blank line
    std::vector<std::string_view> cells;
    std::deque<std::string> scratch;
    for (size_t pos = 0; pos < text.size();) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string_view line(text.data() + pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (Trim(line).empty()) {
            group = nullptr;
            continue;
        }
        if (line.size() > kMaxLineBytes)
            throw DataError(origin + ": line " + std::to_string(lineNo) + " is longer than " +
                            std::to_string(kMaxLineBytes) + " bytes");
        scratch.clear();
        const size_t allowed = group ? group->seriesNames.size() + 1 : kMaxColumns;
        SplitCells(line, delimiter, allowed, cells, scratch);
        for (size_t c = 0; c < cells.size(); ++c)
            if (cells[c].size() > kMaxCellBytes)
                throw DataError(Place(origin, lineNo, c + 1) + ": the cell is longer than " +
                                std::to_string(kMaxCellBytes) + " bytes ('" + Excerpt(cells[c]) + "')");
        if (!group) {
            if (cells.size() > kMaxColumns)
                throw DataError(origin + ": line " + std::to_string(lineNo) + ": a header may have at most " +
                                std::to_string(kMaxColumns) + " columns");
            if (cells.size() < 2)
                throw DataError(origin + ": line " + std::to_string(lineNo) +
                                ": a header needs an X column and at least one series column");
            data.groups.emplace_back();
            group = &data.groups.back();
            group->seriesNames.assign(cells.begin() + 1, cells.end());
            group->y.resize(group->seriesNames.size());
            continue;
        }
        size_t columns = group->seriesNames.size() + 1;
        if (cells.size() > columns)
            throw DataError(Place(origin, lineNo, columns + 1) + ": more cells than the header names");
        if (cells[0].empty()) throw DataError(Place(origin, lineNo, 1) + ": the X value is missing");
        group->x.push_back(ParseCell(cells[0], origin, lineNo, 1));
        for (size_t s = 0; s + 1 < columns; ++s) {
            std::string_view cell = s + 1 < cells.size() ? cells[s + 1] : std::string_view();
            group->y[s].push_back(cell.empty() ? std::nullopt
                                               : std::optional(ParseCell(cell, origin, lineNo, s + 2)));
        }
    }
    if (data.groups.empty()) throw DataError(origin + ": no data (a header row and data rows are needed)");
    for (const DataGroup& g : data.groups)
        if (g.x.empty()) throw DataError(origin + ": a group has a header but no data rows");
    return data;
}

ChartData ParseRegDataJson(const std::string& text, const std::string& origin) {
    QJsonParseError err{};
    QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &err);
    if (err.error != QJsonParseError::NoError)
        throw DataError(origin + ": not valid JSON at offset " + std::to_string(err.offset) + ": " +
                        err.errorString().toStdString());
    if (!doc.isArray() || doc.array().isEmpty())
        throw DataError(origin + ": expected a list of rows (the RegisterData array)");
    QJsonArray rows = doc.array();
    qsizetype width = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (!rows[r].isArray())
            throw DataError(origin + ": row " + std::to_string(r) + " is not a list");
        width = std::max(width, rows[r].toArray().size());
    }
    if (width < 2) throw DataError(origin + ": rows need a tag and at least one value");
    VariantArray reg({Bound{0, static_cast<int32_t>(rows.size() - 1)}, Bound{0, static_cast<int32_t>(width - 1)}});
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QJsonArray row = rows[r].toArray();
        for (qsizetype c = 0; c < row.size(); ++c) {
            QJsonValue v = row[c];
            if (v.isNull()) continue;
            if (!v.isDouble())
                throw DataError(origin + ": row " + std::to_string(r) + ", column " + std::to_string(c) +
                                ": expected a number or null");
            reg.at(static_cast<int32_t>(r), static_cast<int32_t>(c)) = Variant(v.toDouble());
        }
    }
    ChartData data;
    data.regData = std::move(reg);
    return data;
}

namespace {

// Reads what fd holds up to its end, at most kMaxFileBytes. A named pipe
// without a writer would keep the reader waiting for ever: it gets
// kPipeWriterWaitMs for its first data, then the reading blocks as usual.
std::string ReadToEnd(int fd, const std::string& path, bool waitForWriter, size_t expected) {
    std::string text;
    text.reserve(expected + 1);  // a file's size, so that its text is held once
    char chunk[1 << 16];
    if (waitForWriter) {
        pollfd p{fd, POLLIN, 0};
        int ready;
        while ((ready = ::poll(&p, 1, kPipeWriterWaitMs)) < 0 && errno == EINTR) {
        }
        if (ready == 0)
            throw DataError(path + ": nothing was written to the pipe within " +
                            std::to_string(kPipeWriterWaitMs / 1000) + " seconds");
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
        throw DataError(path + ": cannot read the file: " + std::strerror(errno));
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw DataError(path + ": cannot read the file: " + std::strerror(errno));
        if (n == 0) return text;
        if (text.size() + static_cast<size_t>(n) > kMaxFileBytes)
            throw DataError(path + ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
        text.append(chunk, static_cast<size_t>(n));
    }
}

// A pipe that some program holds (a shell's process substitution) rather
// than a named one on the file system, which may have no writer at all.
bool IsAnonymousPipe(int fd) {
    char target[64] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    return n > 5 && std::string_view(target, static_cast<size_t>(n)).starts_with("pipe:");
}

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

}  // namespace

ChartData ReadChartFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw DataError(path + ": is a folder, not a data file");
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw DataError(path + ": cannot open the file");
    // Only files and pipes end: a device (a terminal, /dev/zero) or a socket is refused.
    const bool pipe = S_ISFIFO(st.st_mode);
    if (!S_ISREG(st.st_mode) && !pipe) throw DataError(path + ": is not a regular file or a pipe");
    if (!pipe && static_cast<uint64_t>(st.st_size) > kMaxFileBytes)
        throw DataError(path + ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
    // Opened without waiting: a named pipe's open would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (pipe ? O_NONBLOCK : 0));
    if (fd < 0) throw DataError(path + ": cannot open the file");
    const FdCloser closer{fd};
    if (::fstat(fd, &st) != 0 || (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)))
        throw DataError(path + ": is not a regular file or a pipe");
    const bool fifo = S_ISFIFO(st.st_mode);
    const std::string text =
        ReadToEnd(fd, path, fifo && !IsAnonymousPipe(fd), fifo ? 0 : static_cast<size_t>(st.st_size));
    auto endsWith = [&](const char* ext) {
        std::string e(ext);
        if (path.size() < e.size()) return false;
        std::string tail = path.substr(path.size() - e.size());
        for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return tail == e;
    };
    if (endsWith(".json")) return ParseRegDataJson(text, path);
    char delimiter = (endsWith(".tsv") || endsWith(".tab")) ? '\t' : ',';
    return ParseTable(text, delimiter, path);
}

VariantArray BuildRegData(const ChartData& data, double missingValue, const std::vector<double>& rowTags) {
    if (data.regData) return *data.regData;
    size_t rows = 0, points = 0;
    for (const DataGroup& g : data.groups) {
        rows += 1 + g.y.size();
        points = std::max(points, g.x.size());
    }
    VariantArray reg({Bound{0, static_cast<int32_t>(rows - 1)}, Bound{0, static_cast<int32_t>(points)}});
    int32_t row = 0;
    size_t series = 0;
    for (const DataGroup& g : data.groups) {
        reg.at(row, 0) = Variant(row == 0 ? 0.0 : 1.0);
        for (size_t j = 0; j < g.x.size(); ++j) reg.at(row, static_cast<int32_t>(j + 1)) = Variant(g.x[j]);
        ++row;
        for (const auto& ys : g.y) {
            reg.at(row, 0) = Variant(series < rowTags.size() ? rowTags[series] : 0.0);
            for (size_t j = 0; j < ys.size(); ++j)
                reg.at(row, static_cast<int32_t>(j + 1)) = Variant(ys[j] ? *ys[j] : missingValue);
            ++row;
            ++series;
        }
    }
    return reg;
}

ChartData ExampleData() {
    DataGroup g;
    g.seriesNames = {"damped sine", "damped cosine"};
    g.y.resize(2);
    for (int i = 0; i <= 60; ++i) {
        double t = i * 0.25;
        g.x.push_back(t);
        g.y[0].push_back(std::exp(-t / 6) * std::sin(t) * 10);
        g.y[1].push_back(std::exp(-t / 6) * std::cos(t) * 10);
    }
    ChartData data;
    data.groups.push_back(std::move(g));
    return data;
}

}  // namespace graphctl
