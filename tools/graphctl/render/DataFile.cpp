#include "DataFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <charconv>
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

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits one line into cells; double quotes group a cell (a doubled quote
// inside stands for one), as spreadsheets write CSV. Unquoted cells are views
// into the line; quoted ones are unescaped into `scratch`.
void SplitCells(std::string_view line, char delimiter, std::vector<std::string_view>& cells,
                std::deque<std::string>& scratch) {
    cells.clear();
    size_t i = 0;
    for (;;) {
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

double ParseCell(std::string_view cell, const std::string& origin, size_t line, size_t column) {
    double v = 0;
    const char* begin = cell.data();
    const char* end = cell.data() + cell.size();
    if (!cell.empty() && *begin == '+') ++begin;  // from_chars takes no plus sign
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        throw DataError(Place(origin, line, column) + ": '" + std::string(cell) + "' is not a number");
    return v;
}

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

}  // namespace

ChartData ParseTable(const std::string& text, char delimiter, const std::string& origin) {
    ChartData data;
    size_t lineNo = 0;
    DataGroup* group = nullptr;  // the group whose rows are being read; none after a blank line
    std::vector<std::string_view> cells;
    std::deque<std::string> scratch;
    const size_t totalLines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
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
        scratch.clear();
        SplitCells(line, delimiter, cells, scratch);
        if (!group) {
            if (cells.size() < 2)
                throw DataError(origin + ": line " + std::to_string(lineNo) +
                                ": a header needs an X column and at least one series column");
            if (!data.groups.empty()) FitGroup(data.groups.back());  // before the next one reserves
            data.groups.emplace_back();
            group = &data.groups.back();
            group->seriesNames.assign(cells.begin() + 1, cells.end());
            group->y.resize(group->seriesNames.size());
            // Room for every line left, so that no column is copied as it
            // grows; pages that stay unused take no memory.
            ReserveGroup(*group, totalLines - lineNo);
            continue;
        }
        size_t columns = group->seriesNames.size() + 1;
        if (cells.size() > columns)
            throw DataError(Place(origin, lineNo, columns + 1) + ": more cells than the header names");
        if (cells[0].empty()) throw DataError(Place(origin, lineNo, 1) + ": the X value is missing");
        group->x.push_back(ParseCell(cells[0], origin, lineNo, 1));
        for (size_t s = 0; s + 1 < columns; ++s) {
            std::string_view cell = s + 1 < cells.size() ? cells[s + 1] : std::string_view();
            group->y[s].push_back(cell.empty() ? kMissingCell : ParseCell(cell, origin, lineNo, s + 2));
        }
    }
    if (!data.groups.empty()) FitGroup(data.groups.back());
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

ChartData ReadChartFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw DataError(path + ": is a folder, not a data file");
    std::ifstream f(path, std::ios::binary);
    if (!f) throw DataError(path + ": cannot open the file");
    std::string text;
    f.seekg(0, std::ios::end);
    std::streamoff size = f.tellg();
    f.seekg(0, std::ios::beg);
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        f.read(text.data(), size);
        text.resize(static_cast<size_t>(f.gcount()));
    }
    if (f.bad() || size < 0) throw DataError(path + ": cannot read the file");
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

std::vector<DuzezEvivaDiroduv::DataRow> RegDataRows(const ChartData& data, const std::vector<double>& rowTags) {
    std::vector<DuzezEvivaDiroduv::DataRow> rows;
    size_t series = 0;
    for (const DataGroup& g : data.groups) {
        rows.push_back({rows.empty() ? 0.0 : 1.0, g.x});
        for (const auto& ys : g.y) {
            rows.push_back({series < rowTags.size() ? rowTags[series] : 0.0, ys});
            ++series;
        }
    }
    return rows;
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
