// A control on the Qt container with helpers to register small data sets
// and to read the graphics stream back as records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv::testing_plot {

// One record of a graphics stream: its kind and the elements after it.
struct Record {
    int32_t kind = 0;
    std::vector<Variant> fields;

    float F(size_t i) const { return fields.at(i).AsSingle(); }
    int32_t L(size_t i) const { return fields.at(i).AsLong(); }
    const std::string& Text() const { return fields.at(3).AsString(); }  // kind 14
    // Vertex k (1-based) of a polygon record.
    float VX(int32_t k) const { return fields.at(1).Singles().at(k); }
    float VY(int32_t k) const { return fields.at(2).Singles().at(k); }
};

// The records of a stream; fails the test when the layout is broken.
std::vector<Record> ParseStream(const Variant& stream, int32_t count);

// A row of the host's data array: a tag and values, nullopt for Empty.
using Row = std::vector<std::optional<double>>;
VariantArray DataArray(const std::vector<Row>& rows);

// The parts of a chart's stream, in drawing order.
struct ChartParts {
    std::vector<Record> beforeFrame;  // legend, Y ticks and labels
    std::vector<Record> axesAfterFrame;  // title, axis labels, X ticks and labels
    std::vector<Record> series;  // after the plot rectangle became the clip
    std::vector<Record> all;
};
ChartParts SplitChart(const std::vector<Record>& records);

std::vector<std::string> Texts(const std::vector<Record>& records);
std::vector<Record> OfKind(const std::vector<Record>& records, int32_t kind);

class ChartFixture : public ControlFixture {
protected:
    void Register(const std::vector<Row>& rows) { control->RegisterData(DataArray(rows)); }
    // The stream of the whole chart (numgraphics 0) or of the legend alone (-1).
    std::vector<Record> Stream(int32_t numgraphics = 0);
    ChartParts Chart() { return SplitChart(Stream()); }
};

}  // namespace DuzezEvivaDiroduv::testing_plot
