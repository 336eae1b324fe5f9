// The host's data array into the series store: one pass to learn the shape
// (groups, series, points), one to store every value already transformed to
// axis coordinates. A cell that cannot be read is skipped, never fatal.
#include <span>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/ControlCore.h"
#include "scaling/AxisKind.h"
#include "scaling/MissingValue.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "model/ContinueOnError.h"

namespace DuzezEvivaDiroduv {

namespace {
constexpr double kMissing = -1e32;

// A tag's number, without raising: texts count when they read as numbers.
bool TagNumber(const Variant& tag, double& out) {
    if (tag.TryNumber(out)) return true;
    if (tag.Type() != VarType::String) return false;
    return ContinueOnError([&] {
        if (!ParseNumber(tag.AsString(), out)) Raise(ErrorNumber::TypeMismatch);
    });
}

bool IsXTag(const Variant& tag) {
    double t = 0;
    return TagNumber(tag, t) && t == 1.0;
}

// The host's array as rows: the first row and the first column are those at
// the array's own lower bounds, whatever those bounds are.
class VariantRows {
public:
    explicit VariantRows(const VariantArray& a) {
        if (a.Dims() != 2 || a.Size() == 0) return;
        rows_ = a.UBound(1) - a.LBound(1) + 1;
        width_ = a.UBound(2) - a.LBound(2);
        cells_ = a.data();
    }
    int32_t Rows() const { return rows_; }
    int32_t Width() const { return width_; }  // value columns after the tag
    // Cells 0 (the tag) to Width() of a row.
    const Variant* Row(int32_t r) const { return cells_ + static_cast<int64_t>(r) * (width_ + 1); }
    bool IsXRow(int32_t r) const { return r == 0 || IsXTag(Row(r)[0]); }
    // Values up to the first Empty cell.
    int32_t Length(int32_t r) const {
        const Variant* row = Row(r);
        int32_t n = 0;
        while (n < width_ && !row[n + 1].IsEmpty()) ++n;
        return n;
    }

private:
    const Variant* cells_ = nullptr;
    int32_t rows_ = 0;
    int32_t width_ = 0;
};

// Rows of doubles, NaN for Empty, read as the array of the longest row's
// width whose shorter rows end in Empty cells.
class TypedRows {
public:
    // A row's cells by column, Empty (NaN) past its values.
    class Cells {
    public:
        Cells(const DataRow& row) : row_(row) {}
        double operator[](int32_t j) const {
            if (j == 0) return row_.tag;
            return static_cast<size_t>(j) <= row_.size() ? row_[static_cast<size_t>(j) - 1] : kEmpty;
        }

    private:
        const DataRow& row_;
    };

    explicit TypedRows(std::span<const DataRow> rows) : rows_(rows) {
        size_t width = 0;
        for (const DataRow& r : rows) width = std::max(width, r.size());
        // Columns are numbered by 32-bit integers, as in an array.
        width_ = static_cast<int32_t>(std::min<size_t>(width, INT32_MAX - 1));
        if (rows.size() > static_cast<size_t>(INT32_MAX)) rows_ = rows.first(static_cast<size_t>(INT32_MAX));
    }
    int32_t Rows() const { return static_cast<int32_t>(rows_.size()); }
    int32_t Width() const { return width_; }
    Cells Row(int32_t r) const { return Cells(rows_[static_cast<size_t>(r)]); }
    // A row's values where they lie (column 1 first), and how many there are.
    const double* Values(int32_t r, size_t& count) const {
        count = rows_[static_cast<size_t>(r)].count;
        return rows_[static_cast<size_t>(r)].data;
    }
    bool IsXRow(int32_t r) const { return r == 0 || rows_[static_cast<size_t>(r)].tag == 1.0; }
    int32_t Length(int32_t r) const {
        const std::span<const double> v(rows_[static_cast<size_t>(r)].data, rows_[static_cast<size_t>(r)].count);
        const size_t limit = std::min(v.size(), static_cast<size_t>(width_));
        size_t n = 0;
        while (n < limit && !std::isnan(v[n])) ++n;
        return static_cast<int32_t>(n);
    }

private:
    static constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();
    std::span<const DataRow> rows_;
    int32_t width_ = 0;
};

// Variant rows hold no doubles to read in place.
const double* RawValues(const VariantRows&, int32_t, size_t& count) {
    count = 0;
    return nullptr;
}
const double* RawValues(const TypedRows& rows, int32_t r, size_t& count) { return rows.Values(r, count); }

// The cells of either kind of row: Empty, a number, or (a Variant only)
// something to convert.
bool IsEmptyCell(const Variant& cell) { return cell.IsEmpty(); }
bool IsEmptyCell(double cell) { return std::isnan(cell); }
bool CellNumber(const Variant& cell, double& v) { return cell.TryNumber(v); }
bool CellNumber(double cell, double& v) {
    v = cell;
    return !std::isnan(cell);
}
double TagValue(const Variant& tag) { return tag.IsEmpty() ? 0.0 : CDbl(tag); }
double TagValue(double tag) { return std::isnan(tag) ? 0.0 : tag; }

// Recreates a table that is too small in either dimension, with exactly the
// rows and columns asked for; a table large enough keeps size and values.
template <class T>
void EnsureTable(Array<T>& a, int32_t rows, int32_t colLower, int32_t colUpper) {
    bool fits = a.Dims() == 2 && a.UBound(1) >= rows && a.UBound(2) >= colUpper;
    if (!fits) a = Array<T>::Dim2(1, std::max(rows, 1), colLower, colUpper);
}

// Grows a per-series table keeping what the host set for the series it
// already had; new series start with the given default.
template <class T>
void GrowSeriesTable(Array<T>& a, int32_t upper, const T& initial) {
    int32_t old = a.Allocated() ? a.UBound(1) : -1;
    if (old >= upper) return;
    if (a.Allocated()) a.RedimPreserve(upper);
    else a = Array<T>::Dim1(0, upper);
    for (int32_t i = std::max(old + 1, 0); i <= upper; ++i) a.at(i) = initial;
}

// Time axes measure from an origin near the data: their least values.
template <class Rows>
void PlaceTimeOrigins(ControlCore& c, const Rows& data) {
    double leastX = std::numeric_limits<double>::infinity(), leastY = leastX;
    const bool timeX = IsTimeAxis(c.axes.XAxisType), timeY = IsTimeAxis(c.axes.YAxisType);
    for (int32_t r = 0; r < data.Rows(); ++r) {
        const bool x = data.IsXRow(r);
        if (x ? !timeX : !timeY) continue;
        const auto row = data.Row(r);
        const int32_t n = x ? data.Length(r) : data.Width();
        double& least = x ? leastX : leastY;
        for (int32_t j = 1; j <= n; ++j) {
            double v = 0;
            if (!CellNumber(row[j], v)) continue;
            if (!std::isfinite(v) || v < -1e30 || (!x && IsMissingValue(v, c.cfg.DataNull))) continue;
            least = std::min(least, v);
        }
    }
    c.TimeOriginForData(true, leastX);
    c.TimeOriginForData(false, leastY);
}

// RegisterData over either kind of rows.
template <class Rows>
void StoreRows(ControlCore& c, const Rows& data) {
    SeriesStore& st = c.store;

    // Shape. Every X row is counted, also a last one: a group without
    // series is an empty group, not a group borrowing the next one's series.
    int32_t groups = 0;
    for (int32_t r = 0; r < data.Rows(); ++r)
        if (data.IsXRow(r)) ++groups;
    ContinueOnError([&] {
        if (!st.GroupTable.Allocated() || st.GroupTable.UBound(1) < groups)
            st.GroupTable = Array<int32_t>::Dim2(1, groups, 1, 3);
    });

    st.GroupCount = st.SeriesCount = st.MaxPoints = 0;
    for (int32_t r = 0; r < data.Rows(); ++r) {
        ContinueOnError([&] {
            if (data.IsXRow(r)) {
                int32_t g = ++st.GroupCount;
                int32_t points = data.Length(r);
                st.GroupTable.at(g, 1) = st.SeriesCount + 1;
                st.GroupTable.at(g, 2) = st.SeriesCount;
                st.GroupTable.at(g, 3) = points;
                st.MaxPoints = std::max(st.MaxPoints, points);
            } else {
                ++st.SeriesCount;
                st.GroupTable.at(st.GroupCount, 2) = st.SeriesCount;
            }
        });
    }

    ContinueOnError([&] { EnsureTable(st.XData, st.GroupCount, 1, st.MaxPoints); });
    ContinueOnError([&] {
        bool fits = st.YData.Dims() == 2 && st.YData.UBound(1) >= st.SeriesCount &&
                    st.YData.UBound(2) >= st.MaxPoints;
        if (fits) return;
        int32_t rows = std::max(st.SeriesCount, 1);
        st.YData = Array<double>::Dim2(1, rows, 0, st.MaxPoints);
        st.PointMarkers = Array<int32_t>::Dim2(1, rows, 1, st.MaxPoints);
        st.PointMarkerColours = Array<int32_t>::Dim2(1, rows, 1, st.MaxPoints);
    });
    ContinueOnError([&] {
        GrowSeriesTable<int32_t>(st.SeriesColour, st.SeriesCount, 0);
        GrowSeriesTable<std::string>(st.SeriesLegend, st.SeriesCount, std::string());
        GrowSeriesTable<uint8_t>(st.SeriesSelectable, st.SeriesCount, 1);
        GrowSeriesTable<int32_t>(st.SeriesLineWeight, st.SeriesCount, 1);
    });

    c.sel.PointIsSelected = false;
    st.GroupCount = st.SeriesCount = 0;
    if (IsTimeAxis(c.axes.XAxisType) || IsTimeAxis(c.axes.YAxisType)) PlaceTimeOrigins(c, data);

    // Values. Rows are written through row pointers: the tables were sized
    // above, and only the columns that exist are touched.
    const int32_t xColumns = st.XData.Dims() == 2 ? st.XData.UBound(2) : 0;
    const int32_t yColumns = st.YData.Dims() == 2 ? st.YData.UBound(2) : 0;
    const int32_t markerColumns = st.PointMarkers.Dims() == 2 ? st.PointMarkers.UBound(2) : 0;
    const int32_t colourColumns =
        st.PointMarkerColours.Dims() == 2 ? st.PointMarkerColours.UBound(2) : 0;
    int32_t groupPoints = 0;
    int32_t seriesInGroup = 0;
    for (int32_t r = 0; r < data.Rows(); ++r) {
        const auto row = data.Row(r);
        if (data.IsXRow(r)) {
            int32_t g = ++st.GroupCount;
            seriesInGroup = 0;
            groupPoints = data.Length(r);
            if (!st.XData.Contains(g, 1)) continue;
            double* x = &st.XData.at(g, 1);
            int32_t n = std::min(groupPoints, xColumns);
            size_t count = 0;
            const double* raw = RawValues(data, r, count);
            if (raw && c.axes.XAxisType == AxisTypes::linear && count >= static_cast<size_t>(n)) {
                std::copy_n(raw, n, x);  // a linear axis stores its values as they are
                continue;
            }
            if (raw && IsTimeAxis(c.axes.XAxisType) && count >= static_cast<size_t>(n)) {
                for (int32_t j = 0; j < n; ++j) x[j] = c.AxisTransformX(raw[j]);
                continue;
            }
            for (int32_t j = 1; j <= n; ++j)
                ContinueOnError([&] { x[j - 1] = c.AxisTransformX(row[j]); });
            continue;
        }

        int32_t s = ++st.SeriesCount;
        int32_t k = ++seriesInGroup;
        ContinueOnError([&] { st.YData.at(s, 0) = TagValue(row[0]); });
        if (st.YData.Contains(s, 0)) {
            double* y = &st.YData.at(s, 0);
            // Values up to the first Empty cell (or the last column the
            // table has), transformed as they are stored.
            const int32_t limit = std::min(data.Width(), yColumns);
            int32_t j = 1;
            size_t count = 0;
            const double* raw = RawValues(data, r, count);
            if (raw && c.axes.YAxisType == AxisTypes::linear) {
                // Doubles on a linear axis: the transform is the missing-value
                // rule alone, in one plain loop over the values where they lie.
                const int32_t n = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(limit), count));
                const float null = c.cfg.DataNull;
                for (; j <= n; ++j) {
                    const double v = raw[j - 1];
                    if (std::isnan(v)) break;  // Empty ends the row
                    y[j] = IsMissingValue(v, null) ? kMissing : v;
                }
            } else {
                for (; j <= limit; ++j) {
                    const auto& cell = row[j];
                    double v = 0;
                    if (CellNumber(cell, v)) ContinueOnError([&] { y[j] = c.AxisTransformY(v); });
                    else if (IsEmptyCell(cell)) break;
                    else ContinueOnError([&] { y[j] = c.AxisTransformY(cell); });
                }
            }
            const int32_t length = j - 1;
            // A row shorter than its group's X row has no values for the
            // last points: they are missing, not left from older data.
            for (; j <= std::min(groupPoints, yColumns); ++j) y[j] = kMissing;
            const int32_t touched = std::max(length, groupPoints);
            if (st.PointMarkers.Contains(s, 1))
                std::fill_n(&st.PointMarkers.at(s, 1), std::min(touched, markerColumns), 0);
            if (st.PointMarkerColours.Contains(s, 1))
                std::fill_n(&st.PointMarkerColours.at(s, 1), std::min(touched, colourColumns), -1);
        }
        ContinueOnError([&] {
            int32_t pen = 0;
            if (k > 1) c.set_pen_colour(k - 1, pen);
            st.SeriesColour.at(s) = pen;
        });
        ContinueOnError([&] { st.SeriesLineWeight.at(s) = 1; });
    }
}
}  // namespace

void ControlCore::RegisterData(const VariantArray& RegData) { StoreRows(*this, VariantRows(RegData)); }

void ControlCore::RegisterData(const std::vector<DataRow>& RegData) {
    StoreRows(*this, TypedRows(std::span<const DataRow>(RegData)));
}

void ControlCore::Clear() {
    store.GroupCount = 0;
    store.SeriesCount = 0;
    store.MaxPoints = 0;
    site_.Picture(platform::PictureId::Picture_graph).Cls();
    ClearGraphics();
}

}  // namespace DuzezEvivaDiroduv
