#include "TableReader.h"

#include "DataLimits.h"
#include "XColumn.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>
#include <string_view>

namespace graphctl {

namespace {

constexpr size_t kSampleRecords = 64;

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Walks the text record by record. A record ends at a newline outside double
// quotes, so a quoted cell may hold delimiters, doubled quotes and newlines
// (RFC 4180). Unquoted cells are views into the text; quoted ones are
// unescaped into scratch storage that lives until the next record.
class RecordScanner {
public:
    RecordScanner(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    // False at the end. `line` is the line the record starts on; a blank
    // record has no cells, a comment ('#' first) is skipped.
    //
    // Bounded: at most kMaxColumns + 1 cells are kept (the rest of a longer
    // record is passed over), and a quoted cell keeps at most
    // kMaxCellBytes + 1 bytes, so that a record costs no more than one of
    // the largest allowed; RecordBytes() tells how long the record was.
    bool Next(std::vector<std::string_view>& cells, size_t& line) {
        for (;;) {
            if (pos_ >= text_.size()) return false;
            line = line_;
            cells.clear();
            scratch_.clear();
            const size_t start = pos_;
            recordStart_ = start;
            size_t first = start;
            while (first < text_.size() && IsBlank(text_[first])) ++first;
            if (first < text_.size() && text_[first] == '#') {
                SkipLine();
                continue;
            }
            if (first >= text_.size() || text_[first] == '\n') {
                SkipLine();
                return true;  // blank: no cells
            }
            ReadCells(cells);
            return true;
        }
    }

    void SkipLine() {
        size_t nl = text_.find('\n', pos_);
        pos_ = nl == std::string_view::npos ? text_.size() : nl + 1;
        ++line_;
    }

    size_t RecordBytes() const { return pos_ - recordStart_; }

private:
    void ReadCells(std::vector<std::string_view>& cells) {
        if (delimiter_ == ' ') {
            ReadAlignedCells(cells);
            return;
        }
        for (;;) {
            if (cells.size() > kMaxColumns) {
                SkipRestOfRecord();
                return;
            }
            size_t i = pos_;
            while (i < text_.size() && text_[i] != delimiter_ && text_[i] != '"' && text_[i] != '\n') ++i;
            if (i < text_.size() && text_[i] == '"') {
                i = ReadQuoted(pos_, cells);
            } else {
                cells.push_back(Trim(text_.substr(pos_, i - pos_)));
            }
            if (i >= text_.size()) {
                pos_ = text_.size();
                return;
            }
            pos_ = i + 1;
            if (text_[i] == '\n') {
                ++line_;
                return;
            }
        }
    }

    // A cell with quotes from `start`; returns the position of the delimiter,
    // newline or end that ends it.
    size_t ReadQuoted(size_t start, std::vector<std::string_view>& cells) {
        std::string cell;
        bool quoted = false;
        size_t i = start;
        for (; i < text_.size(); ++i) {
            const char c = text_[i];
            if (quoted) {
                if (c == '"' && i + 1 < text_.size() && text_[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    if (c == '\n') ++line_;
                    if (cell.size() <= kMaxCellBytes) cell += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == delimiter_ || c == '\n') {
                break;
            } else if (cell.size() <= kMaxCellBytes) {
                cell += c;
            }
        }
        scratch_.push_back(std::move(cell));
        cells.push_back(Trim(scratch_.back()));
        return i;
    }

    // Passes over what is left of a record (to its newline outside quotes).
    void SkipRestOfRecord() {
        bool quoted = false;
        size_t i = pos_;
        for (; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '"') quoted = !quoted;
            else if (c == '\n' && quoted) ++line_;
            else if (c == '\n') break;
        }
        pos_ = i < text_.size() ? i + 1 : text_.size();
        if (i < text_.size()) ++line_;
    }

    // Columns aligned by runs of blanks: no empty cells, no quoting.
    void ReadAlignedCells(std::vector<std::string_view>& cells) {
        size_t nl = text_.find('\n', pos_);
        if (nl == std::string_view::npos) nl = text_.size();
        std::string_view line = text_.substr(pos_, nl - pos_);
        size_t i = 0;
        while (i < line.size() && cells.size() <= kMaxColumns) {
            while (i < line.size() && IsBlank(line[i])) ++i;
            size_t b = i;
            while (i < line.size() && !IsBlank(line[i])) ++i;
            if (i > b) cells.push_back(line.substr(b, i - b));
        }
        pos_ = nl < text_.size() ? nl + 1 : nl;
        ++line_;
    }

    std::string_view text_;
    char delimiter_;
    size_t pos_ = 0;
    size_t recordStart_ = 0;
    size_t line_ = 1;
    std::deque<std::string> scratch_;
};

bool IsGap(std::string_view cell) {
    if (cell.empty()) return true;
    if (cell.size() > 9) return false;
    const std::string c = Lower(cell);
    return c == "nan" || c == "na" || c == "n/a" || c == "inf" || c == "-inf" || c == "+inf" ||
           c == "infinity" || c == "-infinity" || c == "+infinity";
}

}  // namespace

std::optional<double> CellNumber(std::string_view cell, bool decimalComma) {
    char buffer[64];
    if (decimalComma) {
        if (cell.size() >= sizeof buffer) return std::nullopt;
        size_t n = 0;
        for (char c : cell) {
            if (c == '.') return std::nullopt;  // a point in a decimal-comma table
            buffer[n++] = c == ',' ? '.' : c;
        }
        cell = std::string_view(buffer, n);
    }
    const char* begin = cell.data();
    const char* end = begin + cell.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes no plus sign
    double v = 0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

bool LooksNumeric(std::string_view cell, bool decimalComma) {
    return IsGap(cell) || CellNumber(cell, decimalComma).has_value();
}

// Room for every line left, so that no column is copied as it grows; pages
// that stay unused take no memory.
void ReserveGroup(DataGroup& g, size_t points) {
    g.x.reserve(points);
    for (auto& ys : g.y) ys.reserve(points);
}

// Gives back what a group reserved beyond its points when that is much: a
// file of many groups would otherwise hold a reservation per group.
void FitGroup(DataGroup& g) {
    auto fit = [](std::vector<double>& v) {
        if (v.capacity() - v.size() > v.size() / 8 + 1024) v.shrink_to_fit();
    };
    fit(g.x);
    for (auto& ys : g.y) fit(ys);
}

std::string Place(const std::string& origin, size_t line, size_t column) {
    return origin + ": line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The records of the first group, as cell counts and texts, for finding the dialect.
std::vector<std::vector<std::string>> SampleRecords(std::string_view text, char delimiter, size_t skip) {
    RecordScanner scanner(text, delimiter);
    for (size_t i = 0; i < skip; ++i) scanner.SkipLine();
    std::vector<std::vector<std::string>> sample;
    std::vector<std::string_view> cells;
    size_t line = 0;
    size_t sampled = 0;  // cells kept: the sample stays small whatever the records hold
    while (sample.size() < kSampleRecords && sampled <= kMaxColumns && scanner.Next(cells, line)) {
        if (cells.empty()) {
            if (!sample.empty()) break;  // the first group ends
            continue;
        }
        sample.emplace_back(cells.begin(), cells.end());
        sampled += cells.size();
    }
    return sample;
}

// True when every sampled record has the same count of at least two cells.
bool Consistent(const std::vector<std::vector<std::string>>& sample) {
    if (sample.empty() || sample.front().size() < 2) return false;
    for (const auto& r : sample)
        if (r.size() != sample.front().size()) return false;
    return true;
}

}  // namespace

bool IsGapText(const std::string& cell) { return IsGap(Trim(cell)); }

TableDialect FindDialect(const std::string& text, const TableOptions& options) {
    TableDialect d;
    if (options.delimiter) {
        d.delimiter = *options.delimiter;
    } else {
        // Semicolons and tabs seldom occur inside data, so a consistent split
        // on them wins over commas (which may be decimal commas); columns
        // aligned by blanks come last.
        d.delimiter = 0;
        for (char candidate : {'\t', ';', ',', ' '}) {
            if (Consistent(SampleRecords(text, candidate, options.skip))) {
                d.delimiter = candidate;
                break;
            }
        }
        if (!d.delimiter) d.delimiter = ',';
    }
    if (options.decimalComma) {
        d.decimalComma = *options.decimalComma;
    } else if (d.delimiter != ',') {
        // Decimal commas where the cells hold commas and no points, and read as numbers so.
        bool comma = false, point = false, allRead = true;
        const auto sample = SampleRecords(text, d.delimiter, options.skip);
        for (size_t r = 0; r < sample.size(); ++r)
            for (const std::string& cell : sample[r]) {
                comma |= cell.find(',') != std::string::npos;
                point |= cell.find('.') != std::string::npos;
                if (r > 0 && cell.find(',') != std::string::npos && !LooksNumeric(Trim(cell), true)) allRead = false;
            }
        d.decimalComma = comma && !point && allRead;
    }
    return d;
}

ChartData ParseTable(const std::string& text, const TableOptions& options, const std::string& origin) {
    const TableDialect dialect = FindDialect(text, options);
    RecordScanner scanner(text, dialect.delimiter);
    for (size_t i = 0; i < options.skip; ++i) scanner.SkipLine();

    ChartData data;
    struct Columns {
        size_t width = 0;
        size_t x = 0;
        std::vector<size_t> y;
    } columns;
    DataGroup* group = nullptr;  // none after a blank line: the next record starts a group
    std::vector<std::string_view> cells;
    size_t line = 0;
    const size_t totalLines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::optional<XColumnReader> xReader;
    try {
        xReader.emplace(options, dialect.decimalComma);
    } catch (const std::invalid_argument& e) {
        throw DataError("--time-format: " + std::string(e.what()));
    }
    // The X column of a group's first record as far as it is known before the
    // header is read: by its number, or the first; none when --x names it.
    std::optional<size_t> xGuess = 0;
    if (options.x) {
        const auto n = CellNumber(*options.x, false);
        xGuess = n && *n >= 1 && *n == std::floor(*n) ? std::optional<size_t>(static_cast<size_t>(*n) - 1) : std::nullopt;
    }

    // Where the chosen columns lie in a group of this header (or width).
    auto choose = [&](const std::vector<std::string_view>& header, bool named, size_t lineNo) {
        Columns c;
        c.width = header.size();
        auto find = [&](const std::string& wanted, const char* what) -> size_t {
            const auto n = CellNumber(wanted, false);
            if (n && *n == std::floor(*n)) {
                if (*n < 1 || *n > static_cast<double>(c.width))
                    throw DataError(origin + ": line " + std::to_string(lineNo) + ": " + what + " column " + wanted +
                                    " does not exist (the table has " + std::to_string(c.width) + " columns)");
                return static_cast<size_t>(*n) - 1;
            }
            if (!named)
                throw DataError(origin + ": " + what + " column '" + wanted +
                                "' is a name, but the table has no header row; give its number");
            for (size_t i = 0; i < c.width; ++i)
                if (header[i] == wanted) return i;
            for (size_t i = 0; i < c.width; ++i)
                if (Lower(header[i]) == Lower(wanted)) return i;
            throw DataError(origin + ": line " + std::to_string(lineNo) + ": no column named '" + wanted + "'");
        };
        c.x = options.x ? find(*options.x, "the X") : 0;
        if (options.y.empty()) {
            for (size_t i = 0; i < c.width; ++i)
                if (i != c.x) c.y.push_back(i);
        } else {
            for (const std::string& wanted : options.y) c.y.push_back(find(wanted, "a Y"));
        }
        if (c.y.empty())
            throw DataError(origin + ": line " + std::to_string(lineNo) +
                            ": a table needs an X column and at least one series column");
        return c;
    };

    auto readRow = [&](const std::vector<std::string_view>& row, size_t lineNo) {
        if (row.size() > columns.width)
            throw DataError(Place(origin, lineNo, columns.width + 1) + ": the row has " + std::to_string(row.size()) +
                            " cells, the header " + std::to_string(columns.width));
        if (row.size() < columns.width && !options.ragged)
            throw DataError(origin + ": line " + std::to_string(lineNo) + ": the row has " + std::to_string(row.size()) +
                            " cells, the header " + std::to_string(columns.width) +
                            " (--ragged reads the missing cells as gaps)");
        auto cell = [&](size_t i) { return i < row.size() ? row[i] : std::string_view(); };
        const std::string_view xCell = cell(columns.x);
        if (IsGap(xCell)) throw DataError(Place(origin, lineNo, columns.x + 1) + ": the X value is missing");
        std::string problem;
        const auto x = xReader->Read(xCell, problem);
        if (!x) throw DataError(Place(origin, lineNo, columns.x + 1) + ": " + problem);
        group->x.push_back(*x);
        for (size_t s = 0; s < columns.y.size(); ++s) {
            const std::string_view c = cell(columns.y[s]);
            if (IsGap(c)) {
                group->y[s].push_back(kMissingCell);
                continue;
            }
            const auto v = CellNumber(c, dialect.decimalComma);
            if (!v)
                throw DataError(Place(origin, lineNo, columns.y[s] + 1) + ": '" + Excerpt(c) + "' is not a number");
            group->y[s].push_back(*v);
        }
    };

    while (scanner.Next(cells, line)) {
        if (scanner.RecordBytes() > kMaxLineBytes)
            throw DataError(origin + ": line " + std::to_string(line) + " is longer than " +
                            std::to_string(kMaxLineBytes) + " bytes");
        if (cells.size() > kMaxColumns)
            throw DataError(origin + ": line " + std::to_string(line) + ": a record may have at most " +
                            std::to_string(kMaxColumns) + " cells");
        for (size_t c = 0; c < cells.size(); ++c)
            if (cells[c].size() > kMaxCellBytes)
                throw DataError(Place(origin, line, c + 1) + ": the cell is longer than " +
                                std::to_string(kMaxCellBytes) + " bytes ('" + Excerpt(cells[c]) + "')");
        if (cells.empty()) {
            group = nullptr;
            continue;
        }
        if (group) {
            readRow(cells, line);
            continue;
        }
        // A group's first record: a header, unless every cell reads as a number
        // (or as what the X column holds, a date for instance).
        auto readsAsData = [&](size_t i) {
            return LooksNumeric(cells[i], dialect.decimalComma) || (i == xGuess && xReader->Fits(cells[i]));
        };
        bool header = false;
        for (size_t i = 0; i < cells.size() && !header; ++i) header = !readsAsData(i);
        if (cells.size() < 2 && !(options.x || !options.y.empty()))
            throw DataError(origin + ": line " + std::to_string(line) +
                            ": a table needs an X column and at least one series column" +
                            (dialect.delimiter == ',' ? " (no separator found: use --delimiter)" : ""));
        columns = choose(cells, header, line);
        if (!data.groups.empty()) FitGroup(data.groups.back());  // before the next one reserves
        data.groups.emplace_back();
        group = &data.groups.back();
        for (size_t i : columns.y)
            group->seriesNames.push_back(header ? std::string(cells[i]) : "column " + std::to_string(i + 1));
        group->y.resize(columns.y.size());
        ReserveGroup(*group, totalLines > line ? totalLines - line + 1 : 1);
        if (!header) readRow(cells, line);
    }
    if (data.groups.empty()) throw DataError(origin + ": no data (a header row and data rows are needed)");
    for (const DataGroup& g : data.groups)
        if (g.x.empty()) throw DataError(origin + ": a group has a header but no data rows");
    data.xIsTime = xReader->IsTime();
    data.xTimeOfDayOnly = data.xIsTime && xReader->TimeOfDayOnly();
    return data;
}

}  // namespace graphctl
