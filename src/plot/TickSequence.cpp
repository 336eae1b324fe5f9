#include "plot/TickSequence.h"

#include <cmath>
#include <limits>

#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

float TickStart(float a, float d) {
    double q = Divide(a, d);
    double whole = std::floor(q);
    if (whole == static_cast<double>(static_cast<float>(q))) return a;
    return ToSingle(whole * d);
}

std::vector<float> TickValues(float a, float b, float d) {
    std::vector<float> values;
    const float start = TickStart(a, d);
    const bool rising = d > 0;
    auto inRange = [&](float t) { return rising ? t <= b : t >= b; };
    const float away = rising ? std::numeric_limits<float>::infinity()
                              : -std::numeric_limits<float>::infinity();

    float t = start;
    int64_t visited = 0;
    while (inRange(t) && visited < kMaxTicksPerAxis) {
        bool moved = values.empty() || (rising ? t > values.back() : t < values.back());
        if (t >= a && moved) values.push_back(t);
        ++visited;
        float next = static_cast<float>(static_cast<double>(t) + d);
        // Far from zero a small step is lost in the Single's rounding; count
        // whole multiples of the step instead, and at worst take the next Single.
        if (next == t) next = static_cast<float>(static_cast<double>(start) + static_cast<double>(visited) * d);
        if (next == t) next = std::nextafter(t, away);
        t = next;
    }
    return values;
}

int32_t LogLinearYStep(int32_t n) {
    if (n <= 10) return 1;
    return n / 11 + 1;
}

}  // namespace DuzezEvivaDiroduv
