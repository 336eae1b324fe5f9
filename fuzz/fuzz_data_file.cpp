// The data-file reader of graphctl render: the bytes as a table (its
// dialect found from the content, then each separator forced, with short
// rows padded, then X read as time and with a time pattern) and as JSON,
// and each table that reads turned into the typed rows of RegisterData.
#include <string>

#include "FuzzSupport.h"
#include "render/DataFile.h"
#include "render/TableReader.h"

namespace {

void Read(const std::string& text, int kind) {
    graphctl::TableOptions options;
    if (kind >= 1 && kind <= 4) options.delimiter = ",;\t "[kind - 1];
    if (kind == 5) {
        options.ragged = true;
        options.decimalComma = true;
    }
    if (kind == 7) options.xTime = true;
    if (kind == 8) options.timeFormat = "%d-%b-%y %I:%M:%S %p%z";
    try {
        const graphctl::ChartData chart =
            kind == 6 ? graphctl::ParseJsonData(text, "fuzz") : graphctl::ParseTable(text, options, "fuzz");
        // Every value the rows view is read, so a view past its column shows.
        volatile double sum = 0;
        for (const DuzezEvivaDiroduv::DataRow& r : graphctl::RegDataRows(chart, {-4, -2, 0}))
            for (size_t i = 0; i < r.size(); ++i) sum = sum + r[i];
    } catch (const graphctl::DataError& e) {
        // The message quotes a bounded excerpt of the input.
        if (std::string(e.what()).size() > 400) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::StartOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int kind = 0; kind <= 8; ++kind) Read(text, kind);
    return 0;
}
