/*
 * Scans one request line by hand, copying the numbers under "args" into a flat vector of doubles
 * while writing their echo in the same pass. LiftRows walks the members of the outer object with a
 * Reader, hands "args" to ReadArgs and skips the other values. It then splices "[null]" over the
 * text it consumed, so the JSON parser still judges the rest of the line. A failed step yields
 * nullopt and no partial result leaves LiftRows.
 */
#include "LiftedRows.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include "JsonText.h"

namespace graphctl::automate {

namespace {

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the line that moves forward only. A failed read may leave it in mid-token, so a
// caller gives up on the line instead of trying another reading.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    size_t At() const { return at_; }
    void SkipSpace() {
        while (at_ < s_.size() && Space(s_[at_])) ++at_;
    }
    bool Eat(char c) {
        SkipSpace();
        if (at_ >= s_.size() || s_[at_] != c) return false;
        ++at_;
        return true;
    }
    // Peeks without consuming; the end of the text reads as '\0'.
    char Next() {
        SkipSpace();
        return at_ < s_.size() ? s_[at_] : '\0';
    }

    // A key without escapes, its opening quote next.
    std::optional<std::string_view> Key() {
        if (!Eat('"')) return std::nullopt;
        const size_t start = at_;
        while (at_ < s_.size() && s_[at_] != '"') {
            // An escaped key could spell "args" in another way, so the whole line is declined.
            if (s_[at_] == '\\') return std::nullopt;
            ++at_;
        }
        if (at_ >= s_.size()) return std::nullopt;
        // The view ends before the closing quote, while the post-increment moves the cursor past
        // it.
        return s_.substr(start, at_++ - start);
    }

    // Past any value, without judging it: the parser does that.
    bool SkipValue() {
        SkipSpace();
        if (at_ >= s_.size()) return false;
        if (s_[at_] == '"') return SkipString();
        if (s_[at_] != '[' && s_[at_] != '{') {
            // A literal: up to what ends it.
            while (at_ < s_.size() && s_[at_] != ',' && s_[at_] != '}' && s_[at_] != ']' && !Space(s_[at_])) ++at_;
            return true;
        }
        // Only the depth is counted, not which bracket closes which: "[}" passes here and stays in
        // the text the parser gets. Strings are skipped whole, so brackets inside them do not
        // count.
        for (int depth = 0; at_ < s_.size();) {
            const char c = s_[at_];
            if (c == '"') {
                if (!SkipString()) return false;
                continue;
            }
            ++at_;
            if (c == '[' || c == '{') ++depth;
            else if ((c == ']' || c == '}') && --depth == 0) return true;
        }
        return false;
    }

    // A JSON number as the grammar spells it, or null: into `value`, and
    // its echo onto `echo` as the parser's value would be written back (a
    // whole number that fits 64 bits as that integer, others as a double).
    bool Cell(double& value, std::string& echo) {
        SkipSpace();
        if (s_.substr(at_, 4) == "null") {
            at_ += 4;
            value = std::numeric_limits<double>::quiet_NaN();
            echo += "null";
            return true;
        }
        const size_t start = at_;
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        if (at_ >= s_.size() || !Digit(s_[at_])) return false;
        // A leading zero stands alone: for "01" the cell ends after the 0, and the caller then
        // finds neither a comma nor a bracket and declines the line.
        if (s_[at_] == '0') ++at_;
        else while (at_ < s_.size() && Digit(s_[at_])) ++at_;
        bool whole = true;
        if (at_ < s_.size() && s_[at_] == '.') {
            whole = false;
            if (++at_ >= s_.size() || !Digit(s_[at_])) return false;
            while (at_ < s_.size() && Digit(s_[at_])) ++at_;
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            whole = false;
            if (++at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            if (at_ >= s_.size() || !Digit(s_[at_])) return false;
            while (at_ < s_.size() && Digit(s_[at_])) ++at_;
        }
        const char* first = s_.data() + start;
        const char* last = s_.data() + at_;
        if (whole) {
            int64_t n = 0;
            const auto r = std::from_chars(first, last, n);
            // A whole number beyond 64 bits fails here and is read again as a double below.
            if (r.ec == std::errc() && r.ptr == last) {
                value = static_cast<double>(n);
                echo += JsonInt(n);
                return true;
            }
        }
        // Out of range (infinite, or below the least double) is the parser's to judge.
        const auto r = std::from_chars(first, last, value);
        if (r.ec != std::errc() || r.ptr != last) return false;
        echo += JsonDouble(value);
        return true;
    }

private:
    bool SkipString() {
        for (++at_; at_ < s_.size(); ++at_) {
            // Steps over the escaped character, so that \" does not end the string.
            if (s_[at_] == '\\') ++at_;
            else if (s_[at_] == '"') return ++at_, true;
        }
        return false;
    }

    std::string_view s_;
    size_t at_ = 0;
};

// The value of "args" from its opening bracket: [ [ row, row, ... ] ].
bool ReadArgs(Reader& in, std::vector<double>& cells, size_t& width, std::string& echo) {
    // Needs at least one row and one cell: "[[]]" and "[[[]]]" both fail, so width is never 0 on
    // success.
    if (!in.Eat('[') || !in.Eat('[')) return false;
    echo += "[[";
    width = 0;
    for (size_t row = 0;; ++row) {
        if (!in.Eat('[')) return false;
        echo += row == 0 ? "[" : ", [";
        size_t count = 0;
        for (;; ++count) {
            if (count > 0) echo += ", ";
            double v = 0;
            if (!in.Cell(v, echo)) return false;
            cells.push_back(v);
            if (in.Eat(']')) break;
            if (!in.Eat(',')) return false;
        }
        // The break skips the loop's own increment: for [1, 2] count is 1 here and becomes 2.
        ++count;
        echo += ']';
        if (row == 0) width = count;
        else if (count != width) return false;
        if (in.Eat(']')) break;
        if (!in.Eat(',')) return false;
    }
    echo += "]]";
    return in.Eat(']');
}

}  // namespace

std::optional<LiftedRows> LiftRows(std::string_view line) {
    Reader in(line);
    if (!in.Eat('{')) return std::nullopt;
    std::vector<double> cells;
    size_t width = 0, from = 0, to = 0;
    std::string echo;
    bool found = false;
    if (in.Next() != '}') {
        while (true) {
            const std::optional<std::string_view> key = in.Key();
            if (!key || !in.Eat(':')) return std::nullopt;
            if (*key == "args") {
                // A second "args" would leave it open which one counts.
                if (found) return std::nullopt;
                found = true;
                in.SkipSpace();
                from = in.At();
                if (!ReadArgs(in, cells, width, echo)) return std::nullopt;
                to = in.At();
            } else if (!in.SkipValue()) {
                return std::nullopt;
            }
            if (in.Eat('}')) break;
            if (!in.Eat(',')) return std::nullopt;
        }
    }
    if (!found) return std::nullopt;
    // Moving the cells and the rows keeps the vector's buffer, so the row views stay valid.
    LiftedRows lifted{NumberRows::FromCells(std::move(cells), width), std::move(echo), {}};
    lifted.rest.reserve(line.size() - (to - from) + 6);
    // For {"call":"RegisterData","args":[[[1,2]]]} the rest is
    // {"call":"RegisterData","args":[null]} and the echo is [[[1, 2]]]. Text after the closing
    // brace is kept too, for the parser to judge.
    lifted.rest.append(line.substr(0, from)).append("[null]").append(line.substr(to));
    return lifted;
}

}  // namespace graphctl::automate
