// AVX's four lanes for the kernels of PointLaneKernels.h. This is the one
// file built for AVX: the library calls it only where the processor has it.
// Its lane type has internal linkage, so every function made here from a
// template is this file's own and none can stand in for another file's.
#include "render/PointLaneKernels.h"

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>

namespace DuzezEvivaDiroduv::render {

namespace {

// The lane type the kernels are instantiated with, each V holding four doubles. Comparisons give
// masks, every bit of a lane set where the test holds and clear where it does not, so And joins
// tests and Mask or AllSet reads them.
struct AvxLanes {
    using V = __m256d;
    static constexpr size_t kCount = 4;
    // An unaligned load, so a kernel may start at any element of an array.
    static V Load(const double* p) { return _mm256_loadu_pd(p); }
    static V Set(double v) { return _mm256_set1_pd(v); }
    static V Add(V a, V b) { return _mm256_add_pd(a, b); }
    static V Sub(V a, V b) { return _mm256_sub_pd(a, b); }
    static V Mul(V a, V b) { return _mm256_mul_pd(a, b); }
    // Where either operand is NaN, Min and Max give the second one: Min(NaN, 3) is 3 but Min(3,
    // NaN) is NaN, so the operands must not be swapped.
    static V Min(V a, V b) { return _mm256_min_pd(a, b); }
    static V Max(V a, V b) { return _mm256_max_pd(a, b); }
    static V And(V a, V b) { return _mm256_and_pd(a, b); }
    // The neutral start for a chain of And; read as doubles these bits are NaN, so the value
    // serves only as a mask.
    static V AllBits() { return _mm256_castsi256_pd(_mm256_set1_epi32(-1)); }
    static V Ordered(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_ORD_Q); }
    static V Le(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_LE_OQ); }
    static V Lt(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }
    // True for a NaN operand as well, unlike Ge, which is false for one; the same holds for
    // NotGreater against Le.
    static V NotLess(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_NLT_UQ); }
    static V NotGreater(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_NGT_UQ); }
    static V Ge(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_GE_OQ); }
    static int Mask(V mask) { return _mm256_movemask_pd(mask); }
    static bool AllSet(V mask) { return _mm256_movemask_pd(mask) == 15; }
    static double Lowest(V v) {
        // Folds the upper two lanes onto the lower two, then the pair onto one: 4, 1, 3, 2 becomes
        // 3, 1 and then 1.
        const __m128d half = _mm_min_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
        return _mm_cvtsd_f64(_mm_min_sd(half, _mm_unpackhi_pd(half, half)));
    }
    static double Highest(V v) {
        const __m128d half = _mm_max_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
        return _mm_cvtsd_f64(_mm_max_sd(half, _mm_unpackhi_pd(half, half)));
    }
    // Narrows to Single and widens again, so later tests see the value a cast to float leaves, not
    // the finer double.
    static V Single(V v) { return _mm256_cvtps_pd(_mm256_cvtpd_ps(v)); }
    // Nearest, halves to even, as RoundHalfEven.
    static V Round(V v) {
        return _mm256_round_pd(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    }
    // Writes four points, `stride` elements apart, as pairs of 32-bit integers with x first. With
    // x 1, 2, 3, 4 and y 5, 6, 7, 8, `low` holds 1, 5, 2, 6 and `high` 3, 7, 4, 8, and each 8-byte
    // half is one point. A value outside 32 bits would become the lowest integer.
    static void StorePoints(V x, V y, platform::DevicePoint* out, ptrdiff_t stride) {
        const __m128i xs = _mm256_cvtpd_epi32(x), ys = _mm256_cvtpd_epi32(y);
        const __m128i low = _mm_unpacklo_epi32(xs, ys), high = _mm_unpackhi_epi32(xs, ys);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), low);
        _mm_storeh_pd(reinterpret_cast<double*>(out + stride), _mm_castsi128_pd(low));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 2 * stride), high);
        _mm_storeh_pd(reinterpret_cast<double*>(out + 3 * stride), _mm_castsi128_pd(high));
    }
};

}  // namespace

// The run-time `turned` becomes a template argument here, once a call, so the kernel need not test
// it for each point.
size_t MapLineLanesAvx(bool turned, const SeriesPlacement& p, const DeviceTransform& m, const LaneBox& clip,
                       const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments,
                       LineBlockExtent& extent, uint8_t* flags) {
    return turned ? MapLineLanes<AvxLanes, true>(p, m, clip, xs, ys, n, segments, extent, flags)
                  : MapLineLanes<AvxLanes, false>(p, m, clip, xs, ys, n, segments, extent, flags);
}

size_t MapSquareLanesAvx(bool turned, const SeriesPlacement& p, const DeviceTransform& m, const LaneBox& rect,
                         const LaneBox& clip, double ms, const double* xs, const double* ys, size_t n, uint8_t* flags,
                         platform::DevicePoint* corners, bool& ends) {
    return turned ? MapSquareLanes<AvxLanes, true>(p, m, rect, clip, ms, xs, ys, n, flags, corners, ends)
                  : MapSquareLanes<AvxLanes, false>(p, m, rect, clip, ms, xs, ys, n, flags, corners, ends);
}

}  // namespace DuzezEvivaDiroduv::render

#endif
