/*
 * Reads a control's graphics stream back as records and sorts them into the parts of a chart.
 * Stream asks the control for the flat array, and ParseStream cuts it up by the length of each
 * kind. SplitChart, Texts and OfKind work on those records alone and keep their order. DataArray
 * goes the other way and builds the host's table from rows.
 */
#include "ChartFixture.h"

#include "support/DataTable.h"

namespace DuzezEvivaDiroduv::testing_plot {

namespace {
// The length counts the kind itself, so a kind 10 record has 6 fields; 0 marks an unknown kind.
size_t LengthOf(int32_t kind) {
    switch (kind) {
        case 1: return 5;
        case 10: return 7;
        case 11: return 5;
        case 12: return 7;
        case 13: return 8;
        case 14: return 5;
        default: return 0;
    }
}
}  // namespace

std::vector<Record> ParseStream(const Variant& stream, int32_t count) {
    std::vector<Record> records;
    const VariantArray& a = stream.Array();
    EXPECT_EQ(a.LBound(), 0);
    EXPECT_EQ(a.UBound(), count);
    int32_t i = 1;
    while (i <= count) {
        Record r;
        r.kind = a.at(i).AsInteger();
        const size_t n = LengthOf(r.kind);
        // With count 12, a kind 10 record at element 6 ends at 12 and fits, but at 7 it does not.
        // Leaving the loop also matters for length 0, which would never move i on.
        if (n == 0 || i + static_cast<int32_t>(n) - 1 > count) {
            ADD_FAILURE() << "broken record at element " << i;
            break;
        }
        for (size_t k = 1; k < n; ++k) r.fields.push_back(a.at(i + static_cast<int32_t>(k)));
        records.push_back(std::move(r));
        i += static_cast<int32_t>(n);
    }
    return records;
}

VariantArray DataArray(const std::vector<Row>& rows) {
    std::vector<std::vector<double>> cells;
    for (const Row& r : rows) {
        std::vector<double>& row = cells.emplace_back();
        for (const std::optional<double>& v : r) row.push_back(v.value_or(testdata::kEmpty));
    }
    return testdata::Table(cells);
}

ChartParts SplitChart(const std::vector<Record>& records) {
    ChartParts parts;
    parts.all = records;
    int clips = 0;
    bool framed = false;
    for (const Record& r : records) {
        if (r.kind == 1) {
            ++clips;
            continue;
        }
        if (clips >= 2) {
            parts.series.push_back(r);
        } else if (!framed && r.kind == 12) {
            framed = true;  // the frame is the first polygon before the series
        } else {
            (framed ? parts.axesAfterFrame : parts.beforeFrame).push_back(r);
        }
    }
    return parts;
}

std::vector<std::string> Texts(const std::vector<Record>& records) {
    std::vector<std::string> texts;
    for (const Record& r : records)
        if (r.kind == 14) texts.push_back(r.Text());
    return texts;
}

std::vector<Record> OfKind(const std::vector<Record>& records, int32_t kind) {
    std::vector<Record> out;
    for (const Record& r : records)
        if (r.kind == kind) out.push_back(r);
    return out;
}

std::vector<Record> ChartFixture::Stream(int32_t numgraphics) {
    // GraphicsStream takes the request in n and leaves the element count there, so it must run
    // before n is passed on.
    int32_t n = numgraphics;
    Variant s = control->GraphicsStream(n);
    return ParseStream(s, n);
}

}  // namespace DuzezEvivaDiroduv::testing_plot
