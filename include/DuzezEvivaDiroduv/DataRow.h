// One row of the typed form of RegisterData's array, viewing the caller's
// doubles where they are.
#pragma once

#include <cstddef>
#include <vector>

namespace DuzezEvivaDiroduv {

// A row of the typed form of RegisterData's array: the row tag in column 0,
// then the values of columns 1 on; NaN stands for Empty (as the tag, or as a
// value, where the row then ends). A row shorter than the longest reads as
// one filled up with Empty cells.
struct DataRow {
    double tag = 0;
    const double* data = nullptr;  // the values, `count` of them, owned by the caller
    size_t count = 0;

    DataRow() = default;
    DataRow(double rowTag, const double* values, size_t n) : tag(rowTag), data(values), count(n) {}
    DataRow(double rowTag, const std::vector<double>& values) : tag(rowTag), data(values.data()), count(values.size()) {}
    size_t size() const { return count; }
    const double& operator[](size_t i) const { return data[i]; }
};

}  // namespace DuzezEvivaDiroduv
