#include "DataFile.h"

#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "TableReader.h"
#include "automate/ValueMapping.h"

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

// A graphics stream as `-o FILE.json` writes it: the count and the elements, typed.
ChartData StreamFromJson(const QJsonObject& o, const std::string& origin) {
    if (!o.value("count").isDouble() || !o.value("stream").isArray())
        throw DataError(origin + ": a JSON object must be a graphics stream: {\"count\": N, \"stream\": [...]}");
    GraphicsStreamData s;
    const double count = o.value("count").toDouble();
    const QJsonArray elements = o.value("stream").toArray();
    if (count < 0 || count != std::floor(count) || count >= static_cast<double>(elements.size()) + 1)
        throw DataError(origin + ": the stream's count does not match its " + std::to_string(elements.size()) +
                        " elements");
    s.count = static_cast<int32_t>(count);
    try {
        s.stream = automate::FromJson(elements, {});
    } catch (const DuzezEvivaDiroduv::RuntimeError& e) {
        throw DataError(origin + ": the stream holds a value that is not a stream element (" + e.Description() + ")");
    } catch (const std::exception& e) {
        throw DataError(origin + ": the stream holds a value that is not a stream element (" + e.what() + ")");
    }
    ChartData data;
    data.stream = std::move(s);
    return data;
}

}  // namespace

ChartData ParseJsonData(const std::string& text, const std::string& origin) {
    QJsonParseError err{};
    QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &err);
    if (err.error != QJsonParseError::NoError)
        throw DataError(origin + ": not valid JSON at offset " + std::to_string(err.offset) + ": " +
                        err.errorString().toStdString());
    if (doc.isObject()) return StreamFromJson(doc.object(), origin);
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

ChartData ReadChartFile(const std::string& path, const TableOptions& options) {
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
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && (text[first] == '[' || text[first] == '{')) return ParseJsonData(text, path);
    return ParseTable(text, options, path);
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
