// Arrays that keep the bounds of every dimension as the caller gave them.
//
// Elements are stored with the last index running fastest, so a row of a
// two-dimensional table (one series, one group) is contiguous in memory.
// Checked access raises run-time error 9 (subscript out of range).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv {

struct Bound {
    int32_t lower = 0;
    int32_t upper = -1;
    int64_t count() const { return static_cast<int64_t>(upper) - lower + 1; }
    bool operator==(const Bound& o) const { return lower == o.lower && upper == o.upper; }
    bool operator!=(const Bound& o) const { return !(*this == o); }
};

// Refuses dimensions whose element count cannot be held (error 7).
int64_t CheckedElementCount(const std::vector<Bound>& bounds);

template <class T>
class Array {
public:
    Array() = default;
    explicit Array(std::vector<Bound> bounds) { Redim(std::move(bounds)); }
    Array(std::initializer_list<Bound> bounds) { Redim(std::vector<Bound>(bounds)); }

    static Array Dim1(int32_t lower, int32_t upper) { return Array({Bound{lower, upper}}); }
    static Array Dim2(int32_t l1, int32_t u1, int32_t l2, int32_t u2) {
        return Array({Bound{l1, u1}, Bound{l2, u2}});
    }

    // Recreates the array; every element takes the value-initialised state.
    void Redim(std::vector<Bound> bounds) {
        int64_t n = CheckedElementCount(bounds);
        bounds_ = std::move(bounds);
        data_.assign(static_cast<size_t>(n), T{});
    }
    // Changes the upper bound of a one-dimensional array, keeping contents.
    void RedimPreserve(int32_t upper) {
        if (bounds_.size() != 1) Raise(9);
        Bound b{bounds_[0].lower, upper};
        int64_t n = CheckedElementCount({b});
        bounds_[0] = b;
        data_.resize(static_cast<size_t>(n));
    }

    int Dims() const { return static_cast<int>(bounds_.size()); }
    const std::vector<Bound>& Bounds() const { return bounds_; }
    int32_t LBound(int dim = 1) const { return BoundOf(dim).lower; }
    int32_t UBound(int dim = 1) const { return BoundOf(dim).upper; }
    int64_t Size() const { return static_cast<int64_t>(data_.size()); }
    bool Allocated() const { return !bounds_.empty(); }

    T& at(int32_t i) { return data_[Offset1(i)]; }
    const T& at(int32_t i) const { return data_[Offset1(i)]; }
    T& at(int32_t i, int32_t j) { return data_[Offset2(i, j)]; }
    const T& at(int32_t i, int32_t j) const { return data_[Offset2(i, j)]; }
    T& at(const std::vector<int32_t>& index) { return data_[OffsetN(index)]; }
    const T& at(const std::vector<int32_t>& index) const { return data_[OffsetN(index)]; }

    // Whether an index lies within the bounds (no error).
    bool Contains(int32_t i) const {
        return bounds_.size() == 1 && i >= bounds_[0].lower && i <= bounds_[0].upper;
    }
    bool Contains(int32_t i, int32_t j) const {
        return bounds_.size() == 2 && i >= bounds_[0].lower && i <= bounds_[0].upper &&
               j >= bounds_[1].lower && j <= bounds_[1].upper;
    }

    // Raw storage, last index fastest.
    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    std::vector<T>& storage() { return data_; }
    const std::vector<T>& storage() const { return data_; }

    bool operator==(const Array& o) const { return bounds_ == o.bounds_ && data_ == o.data_; }

private:
    const Bound& BoundOf(int dim) const {
        if (dim < 1 || dim > static_cast<int>(bounds_.size())) Raise(9);
        return bounds_[dim - 1];
    }
    size_t Offset1(int32_t i) const {
        if (bounds_.size() != 1 || i < bounds_[0].lower || i > bounds_[0].upper) Raise(9);
        return static_cast<size_t>(static_cast<int64_t>(i) - bounds_[0].lower);
    }
    size_t Offset2(int32_t i, int32_t j) const {
        if (bounds_.size() != 2 || i < bounds_[0].lower || i > bounds_[0].upper ||
            j < bounds_[1].lower || j > bounds_[1].upper)
            Raise(9);
        return static_cast<size_t>((static_cast<int64_t>(i) - bounds_[0].lower) * bounds_[1].count() +
                                   (static_cast<int64_t>(j) - bounds_[1].lower));
    }
    size_t OffsetN(const std::vector<int32_t>& index) const {
        if (index.size() != bounds_.size()) Raise(9);
        int64_t off = 0;
        for (size_t d = 0; d < index.size(); ++d) {
            if (index[d] < bounds_[d].lower || index[d] > bounds_[d].upper) Raise(9);
            off = off * bounds_[d].count() + (static_cast<int64_t>(index[d]) - bounds_[d].lower);
        }
        return static_cast<size_t>(off);
    }

    std::vector<Bound> bounds_;
    std::vector<T> data_;
};

using SingleArray = Array<float>;

}  // namespace DuzezEvivaDiroduv
