// Doubles in the lanes of a vector register, for the drawing's block-wise
// mapping of points: SSE2's two lanes here, on every x86-64 processor, and
// AVX's four in PointLanesAvx.cpp. Each operation is the IEEE operation a
// single double takes, lane by lane, so a kernel written once over these
// gives the same bits as the scalar code it stands for.
#pragma once

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"
#include "render/LineGeometry.h"


namespace DuzezEvivaDiroduv::render {

struct SseLanes {
    using V = __m128d;
    static constexpr size_t kCount = 2;
    static V Load(const double* p) { return _mm_loadu_pd(p); }
    static V Set(double v) { return _mm_set1_pd(v); }
    static V Add(V a, V b) { return _mm_add_pd(a, b); }
    static V Sub(V a, V b) { return _mm_sub_pd(a, b); }
    static V Mul(V a, V b) { return _mm_mul_pd(a, b); }
    // The second operand where either is NaN.
    static V Min(V a, V b) { return _mm_min_pd(a, b); }
    static V Max(V a, V b) { return _mm_max_pd(a, b); }
    static V And(V a, V b) { return _mm_and_pd(a, b); }
    static V AllBits() { return _mm_castsi128_pd(_mm_set1_epi32(-1)); }
    static V Ordered(V a, V b) { return _mm_cmpord_pd(a, b); }
    static V Le(V a, V b) { return _mm_cmple_pd(a, b); }
    static V Lt(V a, V b) { return _mm_cmplt_pd(a, b); }
    // RegionCode's tests: not below, not above (true for NaN).
    static V NotLess(V a, V b) { return _mm_cmpnlt_pd(a, b); }
    static V NotGreater(V a, V b) { return _mm_cmpngt_pd(a, b); }
    static V Ge(V a, V b) { return _mm_cmpge_pd(a, b); }
    static int Mask(V mask) { return _mm_movemask_pd(mask); }
    static bool AllSet(V mask) { return _mm_movemask_pd(mask) == 3; }
    static double Lowest(V v) { return _mm_cvtsd_f64(_mm_min_sd(v, _mm_unpackhi_pd(v, v))); }
    static double Highest(V v) { return _mm_cvtsd_f64(_mm_max_sd(v, _mm_unpackhi_pd(v, v))); }
    // Through Single and back: what a Single parameter receives.
    static V Single(V v) { return _mm_cvtps_pd(_mm_cvtpd_ps(v)); }
    // RoundHalfEven: add and take away 2^52 below it; larger values and NaN stay.
    static V Round(V v) {
        const V sign = _mm_set1_pd(-0.0), noFraction = _mm_set1_pd(4503599627370496.0);
        const V a = _mm_andnot_pd(sign, v);
        const V whole = _mm_or_pd(_mm_sub_pd(_mm_add_pd(a, noFraction), noFraction), _mm_and_pd(sign, v));
        const V small = _mm_cmplt_pd(a, noFraction);
        return _mm_or_pd(_mm_and_pd(small, whole), _mm_andnot_pd(small, v));
    }
    // Rounds both to 32-bit integers in the current mode (nearest, halves to
    // even) and stores lane k's point at out[k * stride]. Values beyond 32
    // bits give the integer indefinite.
    static void StorePoints(V x, V y, platform::DevicePoint* out, ptrdiff_t stride) {
        const __m128i points = _mm_unpacklo_epi32(_mm_cvtpd_epi32(x), _mm_cvtpd_epi32(y));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), points);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + stride), _mm_srli_si128(points, 8));
    }
};

// SeriesPlacement over lanes: the drawing positions of data values.
template <class L>
struct LanePlacement {
    typename L::V viewX, viewY, scaleX, scaleY, left, bottom;
    template <class Placement>
    explicit LanePlacement(const Placement& p)
        : viewX(L::Set(p.viewX)), viewY(L::Set(p.viewY)), scaleX(L::Set(p.scaleX)), scaleY(L::Set(p.scaleY)),
          left(L::Set(p.left)), bottom(L::Set(p.bottom)) {}
    typename L::V X(typename L::V v) const { return L::Add(L::Mul(L::Sub(v, viewX), scaleX), left); }
    typename L::V Y(typename L::V v) const { return L::Sub(bottom, L::Mul(L::Sub(v, viewY), scaleY)); }
};

// DeviceTransform over lanes: MapToDeviceUnits of each lane, rounded and
// stored as StorePoints stores.
template <class L>
struct LaneMapping {
    typename L::V scale, xOffset, yOffset, span;
    explicit LaneMapping(const DeviceTransform& m)
        : scale(L::Set(m.scale)), xOffset(L::Set(m.xOffset)), yOffset(L::Set(m.yOffset)), span(L::Set(m.landscapeSpan)) {}
    template <bool kTurned>
    void Store(typename L::V x, typename L::V y, platform::DevicePoint* out, ptrdiff_t stride) const {
        if (kTurned) L::StorePoints(L::Add(L::Mul(L::Sub(span, y), scale), xOffset), L::Add(L::Mul(x, scale), yOffset), out, stride);
        else L::StorePoints(L::Add(L::Mul(x, scale), xOffset), L::Add(L::Mul(y, scale), yOffset), out, stride);
    }
};

// Whether this processor (and its system) runs AVX code.
inline bool HasAvx() {
    static const bool has = __builtin_cpu_supports("avx");
    return has;
}

}  // namespace DuzezEvivaDiroduv::render

#endif
