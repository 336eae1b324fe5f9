// The data-file reader of graphctl render: the bytes as CSV, TSV and JSON,
// and each table that reads turned into the RegisterData array.
#include <string>

#include "FuzzSupport.h"
#include "render/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::StartOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int kind = 0; kind < 3; ++kind) {
        try {
            const graphctl::ChartData chart = kind == 2 ? graphctl::ParseRegDataJson(text, "fuzz")
                                                        : graphctl::ParseTable(text, kind ? '\t' : ',', "fuzz");
            graphctl::BuildRegData(chart, -999, {-4, -2, 0});
        } catch (const graphctl::DataError& e) {
            // The message quotes a bounded excerpt of the input.
            if (std::string(e.what()).size() > 400) __builtin_trap();
        }
    }
    return 0;
}
