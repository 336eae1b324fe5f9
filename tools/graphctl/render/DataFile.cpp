/*
 * Reads a chart's data from a file or pipe and turns it into ChartData. ReadChartFile checks what
 * the path is, reads it all into memory within a size limit, and lets the first character that is
 * not blank choose between JSON and a table. A JSON object becomes a recorded graphics stream, a
 * JSON list the RegisterData array. Problems found in the input are raised as DataError, with the
 * path or origin in front. RegDataRows later flattens table groups into tagged rows, and
 * ExampleData supplies data without any file.
 */
#include "DataFile.h"

#include "DataLimits.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "TableReader.h"
#include "automate/ValueMapping.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// A graphics stream as `-o FILE.json` writes it: the count and the elements, typed.
ChartData StreamFromJson(const QJsonObject& o, const std::string& origin) {
    if (!o.value("count").isDouble() || !o.value("stream").isArray())
        throw DataError(origin + ": a JSON object must be a graphics stream: {\"count\": N, \"stream\": [...]}");
    GraphicsStreamData s;
    const double count = o.value("count").toDouble();
    const QJsonArray elements = o.value("stream").toArray();
    // The count may be smaller than the list but not larger: with 3 elements, 0 to 3 pass and 4 is
    // refused.
    if (count < 0 || count != std::floor(count) || count >= static_cast<double>(elements.size()) + 1)
        throw DataError(origin + ": the stream's count does not match its " + std::to_string(elements.size()) +
                        " elements");
    s.count = static_cast<int32_t>(count);
    try {
        // The font table is empty, so an element that refers to a font by name is refused. That
        // RequestError reaches the second handler, and both handlers add the origin.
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
        // The widest row sets the number of columns: [[0,1,2],[0,5]] makes 2 rows by 3 columns.
        width = std::max(width, rows[r].toArray().size());
    }
    if (width < 2) throw DataError(origin + ": rows need a tag and at least one value");
    VariantArray reg({Bound{0, static_cast<int32_t>(rows.size() - 1)}, Bound{0, static_cast<int32_t>(width - 1)}});
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QJsonArray row = rows[r].toArray();
        for (qsizetype c = 0; c < row.size(); ++c) {
            QJsonValue v = row[c];
            // A null leaves its cell as the array was created, and so does the missing end of a
            // shorter row.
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
        // A signal can interrupt the wait, which then starts again with the full time.
        while ((ready = ::poll(&p, 1, kPipeWriterWaitMs)) < 0 && errno == EINTR) {
        }
        if (ready == 0)
            throw DataError(path + ": nothing was written to the pipe within " +
                            std::to_string(kPipeWriterWaitMs / 1000) + " seconds");
    }
    // The pipe was opened non-blocking. Unless the flag is cleared, read would fail with EAGAIN
    // whenever the writer pauses.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
        throw DataError(path + ": cannot read the file: " + std::strerror(errno));
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw DataError(path + ": cannot read the file: " + std::strerror(errno));
        if (n == 0) return text;
        // Tested before appending, so the text never grows past the limit. This is the only size
        // check a pipe gets, and it also catches a file that grows while it is read.
        if (text.size() + static_cast<size_t>(n) > kMaxFileBytes)
            throw DataError(path + ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
        text.append(chunk, static_cast<size_t>(n));
    }
}

// A pipe that some program holds (a shell's process substitution) rather
// than a named one on the file system, which may have no writer at all.
bool IsAnonymousPipe(int fd) {
    // readlink does not terminate its result, so one byte is kept back from it and the length it
    // returns is used below.
    char target[64] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    // On Linux the link of an anonymous pipe reads like "pipe:[12345]", while a named one shows
    // its path. If the link cannot be read, n is -1 and the pipe is treated as named, so the wait
    // has a limit.
    return n > 5 && std::string_view(target, static_cast<size_t>(n)).starts_with("pipe:");
}

// Closes the descriptor on every way out of ReadChartFile, including the exceptions thrown while
// reading.
struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

}  // namespace

ChartData ReadChartFile(const std::string& path, const TableOptions& options) {
    std::error_code ec;
    // With an error code the test does not throw for a path it cannot examine; the stat below
    // reports that case.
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
    // The path may have come to mean something else between stat and open, so the descriptor
    // itself is examined. The kind and size used from here on come from this second result.
    if (::fstat(fd, &st) != 0 || (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)))
        throw DataError(path + ": is not a regular file or a pipe");
    const bool fifo = S_ISFIFO(st.st_mode);
    const std::string text =
        ReadToEnd(fd, path, fifo && !IsAnonymousPipe(fd), fifo ? 0 : static_cast<size_t>(st.st_size));
    // Empty or blank text has no such character and goes to ParseTable.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && (text[first] == '[' || text[first] == '{')) return ParseJsonData(text, path);
    return ParseTable(text, options, path);
}

std::vector<DuzezEvivaDiroduv::DataRow> RegDataRows(const ChartData& data, const std::vector<double>& rowTags) {
    std::vector<DuzezEvivaDiroduv::DataRow> rows;
    size_t series = 0;
    for (const DataGroup& g : data.groups) {
        // Tag 0 opens the first group and tag 1 each later one, with the group's X values in the
        // same row.
        rows.push_back({rows.empty() ? 0.0 : 1.0, g.x});
        for (const auto& ys : g.y) {
            // The series index runs on across groups, and series beyond the given tags get 0. Two
            // groups of 2 and 1 series with rowTags {-2} give rows tagged 0, -2, 0, 1, 0.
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
    // 61 points, with t from 0 to 15 in steps of 0.25. The amplitude falls from 10 to about 0.8.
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
