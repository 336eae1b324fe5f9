// RegisterData's array as the protocol sends it, a list of equally long rows
// of numbers and nulls, read straight into doubles for the typed form of
// RegisterData instead of a Variant per value. Anything else (texts, typed
// numbers, arrays with bounds, ragged rows) is left to the Variant form.
#pragma once

#include <QJsonValue>
#include <optional>
#include <vector>

#include "model/ControlCore.h"

namespace graphctl::automate {

class NumberRows {
public:
    // The rows of `list`, or nothing when it is not a list of that kind.
    static std::optional<NumberRows> From(const QJsonValue& list);
    // Rows of `width` cells each, one after the other in `cells`.
    static NumberRows FromCells(std::vector<double> cells, size_t width);
    // Views into this object: valid while it lives.
    const std::vector<DuzezEvivaDiroduv::DataRow>& Rows() const { return rows_; }

private:
    std::vector<double> cells_;  // row by row, null as NaN
    std::vector<DuzezEvivaDiroduv::DataRow> rows_;
};

}  // namespace graphctl::automate
