// Data arrays as a host builds them: rows of numbers, with kEmpty leaving a
// cell Empty, at the lower bounds the host chose.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv::testdata {

inline const double kEmpty = std::numeric_limits<double>::quiet_NaN();

inline VariantArray Table(const std::vector<std::vector<double>>& rows, int32_t rowLower = 0,
                          int32_t colLower = 0) {
    size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    VariantArray a = VariantArray::Dim2(rowLower, rowLower + static_cast<int32_t>(rows.size()) - 1,
                                        colLower, colLower + static_cast<int32_t>(width) - 1);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j)
            if (!std::isnan(rows[i][j]))
                a.at(rowLower + static_cast<int32_t>(i), colLower + static_cast<int32_t>(j)) = Variant(rows[i][j]);
    return a;
}

// The number of the run-time error the call raised, 0 when none.
inline int32_t ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

}  // namespace DuzezEvivaDiroduv::testdata
