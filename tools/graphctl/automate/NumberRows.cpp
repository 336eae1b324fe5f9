/*
 * Packs a list of equally long rows into one flat vector of doubles and builds a row view onto
 * each stretch of it. From checks and copies a parsed JSON list, then shares FromCells with
 * callers that already hold flat cells. The views point into the vector, so they are made only
 * once it is full.
 */
#include "NumberRows.h"

#include <QJsonArray>
#include <limits>

namespace graphctl::automate {

std::optional<NumberRows> NumberRows::From(const QJsonValue& list) {
    if (!list.isArray()) return std::nullopt;
    const QJsonArray rows = list.toArray();
    if (rows.isEmpty() || !rows.first().isArray()) return std::nullopt;
    const qsizetype width = rows.first().toArray().size();
    // Rows without cells are declined, so width is at least 1 from here on.
    if (width < 1) return std::nullopt;

    NumberRows out;
    out.cells_.reserve(static_cast<size_t>(rows.size()) * static_cast<size_t>(width));
    for (const QJsonValue& r : rows) {
        if (!r.isArray()) return std::nullopt;
        const QJsonArray row = r.toArray();
        // One row of another length declines the whole list; the cells gathered so far are
        // dropped.
        if (row.size() != width) return std::nullopt;
        for (const QJsonValue& cell : row) {
            if (cell.isDouble()) out.cells_.push_back(cell.toDouble());
            else if (cell.isNull() || cell.isUndefined()) out.cells_.push_back(std::numeric_limits<double>::quiet_NaN());
            else return std::nullopt;
        }
    }
    return FromCells(std::move(out.cells_), static_cast<size_t>(width));
}

NumberRows NumberRows::FromCells(std::vector<double> cells, size_t width) {
    NumberRows out;
    out.cells_ = std::move(cells);
    // Six cells at width 3 give rows at 0 and 3, each with its first cell by value and a pointer
    // to the other 2. Cells left over that do not fill a row get no view, and width 0 gives no
    // rows.
    for (size_t at = 0; width > 0 && at + width <= out.cells_.size(); at += width)
        out.rows_.push_back({out.cells_[at], out.cells_.data() + at + 1, width - 1});
    return out;
}

}  // namespace graphctl::automate
