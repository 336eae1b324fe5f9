// The polygon library's table and its point test.
//
// Column k (1..n) describes the edge from corner k to corner k + 1 (the last
// edge closes back to corner 1): (1) x of corner k, (2) y of corner k,
// (3) the edge's x run, (4) its y run, (5) its squared length. Column n + 1 is
// the bounding box with, in row 5, the larger side of that box, so that the
// boundary tolerance follows the polygon's own size whatever the data units.
#include "DuzezEvivaDiroduv/platform/PolygonLibrary.h"

#include <algorithm>
#include <cmath>

namespace DuzezEvivaDiroduv::platform {

namespace {

constexpr int kRows = 5;

bool HasShape(const Array<double>& t, int32_t n) {
    if (n < 1 || t.Dims() != 2) return false;
    const auto& b = t.Bounds();
    return b[0].lower == 1 && b[0].upper == kRows && b[1].lower == 1 &&
           static_cast<int64_t>(b[1].upper) == static_cast<int64_t>(n) + 1;
}

// Row r (1..5) of the table as a contiguous run of n + 1 columns.
const double* Row(const Array<double>& t, int32_t n, int r) {
    return t.data() + static_cast<size_t>(r - 1) * (static_cast<size_t>(n) + 1);
}
double* Row(Array<double>& t, int32_t n, int r) {
    return t.data() + static_cast<size_t>(r - 1) * (static_cast<size_t>(n) + 1);
}

}  // namespace

int32_t CNVPOL(int32_t num_corn, Array<double>& pol_cof, const float* x, const float* y,
               float /*tolerance*/) {
    const int32_t n = num_corn;
    if (!HasShape(pol_cof, n) || x == nullptr || y == nullptr) return 0;
    double* cx = Row(pol_cof, n, 1);
    double* cy = Row(pol_cof, n, 2);
    double* rx = Row(pol_cof, n, 3);
    double* ry = Row(pol_cof, n, 4);
    double* len2 = Row(pol_cof, n, 5);
    double xmin = x[0], xmax = x[0], ymin = y[0], ymax = y[0];
    for (int32_t k = 0; k < n; ++k) {
        const int32_t next = (k + 1 == n) ? 0 : k + 1;
        cx[k] = x[k];
        cy[k] = y[k];
        rx[k] = static_cast<double>(x[next]) - x[k];
        ry[k] = static_cast<double>(y[next]) - y[k];
        len2[k] = rx[k] * rx[k] + ry[k] * ry[k];
        xmin = std::min<double>(xmin, x[k]);
        xmax = std::max<double>(xmax, x[k]);
        ymin = std::min<double>(ymin, y[k]);
        ymax = std::max<double>(ymax, y[k]);
    }
    cx[n] = xmin;
    cy[n] = xmax;
    rx[n] = ymin;
    ry[n] = ymax;
    len2[n] = std::max(xmax - xmin, ymax - ymin);
    return 1;
}

int32_t INPOLY(float x, float y, int32_t num_corn, const Array<double>& pol_cof, float tolerance) {
    const int32_t n = num_corn;
    if (!HasShape(pol_cof, n) || std::isnan(x) || std::isnan(y)) return 0;
    const double* cx = Row(pol_cof, n, 1);
    const double* cy = Row(pol_cof, n, 2);
    const double* rx = Row(pol_cof, n, 3);
    const double* ry = Row(pol_cof, n, 4);
    const double* len2 = Row(pol_cof, n, 5);
    const double px = x, py = y;
    const double tol = std::max(0.0, static_cast<double>(tolerance)) * len2[n];
    const double tol2 = tol * tol;

    // On the outline first: the crossing count below is only trusted for
    // points clearly away from every edge.
    for (int32_t k = 0; k < n; ++k) {
        const double ux = px - cx[k], uy = py - cy[k];
        double t = 0;
        if (len2[k] > 0) t = std::clamp((ux * rx[k] + uy * ry[k]) / len2[k], 0.0, 1.0);
        const double dx = ux - t * rx[k], dy = uy - t * ry[k];
        if (dx * dx + dy * dy <= tol2) return 1;
    }

    // Even-odd crossings of a ray towards +x; each edge is half-open in y so
    // that a ray through a corner counts the corner once.
    bool inside = false;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t next = (k + 1 == n) ? 0 : k + 1;
        const double y0 = cy[k], y1 = cy[next];
        if ((y0 > py) == (y1 > py)) continue;
        const double xc = cx[k] + (py - y0) / ry[k] * rx[k];
        if (px < xc) inside = !inside;
    }
    return inside ? 1 : 0;
}

}  // namespace DuzezEvivaDiroduv::platform
