#include "plot/CalendarTicks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plot/CivilTime.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr int32_t kFewestLabels = 3, kMostLabels = 12;
// The target count, as linear axes set it: a label every three label widths
// (never closer than the least spacing), at most kMostTargetCount.
constexpr double kTargetSpacingInLabels = 3;
constexpr double kLeastTargetSpacing = 900;  // twips
constexpr double kMostTargetCount = 10;
// Stacked labels keep a quarter of a line between them.
constexpr double kLineSpacing = 1.25;
// A step is not tried when the view would hold this many times too many.
constexpr double kHopelessShare = 2;

constexpr int64_t kMicro = 1000000;  // microseconds per second
constexpr double kMonthSeconds = 2629746, kYearSeconds = 31556952;
// Monday 1970-01-05: weeks start on days congruent to it.
constexpr int64_t kFirstMonday = 4;
// A view crossing more offset changes than this is forged; it gets no ticks.
constexpr int kMostPeriodsInAView = 10000;

struct Step {
    TimeUnit unit;
    int64_t count;  // of the unit; below a day the step in microseconds instead
    double seconds;
};

std::vector<Step> MakeSteps() {
    std::vector<Step> steps;
    for (int64_t decade = 1; decade < kMicro; decade *= 10)
        for (int64_t m : {1, 2, 5}) steps.push_back({TimeUnit::Second, m * decade, static_cast<double>(m * decade) / kMicro});
    for (int64_t s : {1, 2, 5, 10, 15, 30}) steps.push_back({TimeUnit::Second, s * kMicro, static_cast<double>(s)});
    for (int64_t m : {1, 2, 5, 10, 15, 30}) steps.push_back({TimeUnit::Minute, m * 60 * kMicro, m * 60.0});
    for (int64_t h : {1, 3, 6, 12}) steps.push_back({TimeUnit::Hour, h * 3600 * kMicro, h * 3600.0});
    for (int64_t d : {1, 2}) steps.push_back({TimeUnit::Day, d, d * 86400.0});
    for (int64_t w : {1, 2}) steps.push_back({TimeUnit::Week, w, w * 604800.0});
    for (int64_t m : {1, 3, 6}) steps.push_back({TimeUnit::Month, m, m * kMonthSeconds});
    for (int64_t y : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000})
        steps.push_back({TimeUnit::Year, y, y * kYearSeconds});
    return steps;
}

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = MakeSteps();
    return steps;
}

struct Tick {
    double value;
    int64_t local;     // whole seconds on the local clock
    int64_t fraction;  // microseconds
};

// Collects the ticks of one step within [low, high], at most `most` of them
// (one more tells that there are too many).
class TickCollector {
public:
    TickCollector(const TimeTickGoal& goal, size_t most) : g_(goal), zone_(*goal.zone), most_(most) {}

    // False when the view holds too many offset changes to walk.
    bool Collect(const Step& step, std::vector<Tick>& ticks) {
        ticks.clear();
        switch (step.unit) {
            case TimeUnit::Second:
            case TimeUnit::Minute:
            case TimeUnit::Hour:
                return OfClock(step.count, ticks);
            case TimeUnit::Day:
                OfDays(step.count, 0, ticks);
                return true;
            case TimeUnit::Week:
                OfDays(7 * step.count, kFirstMonday, ticks);
                return true;
            case TimeUnit::Month:
            case TimeUnit::Year:
                OfMonths(step.unit == TimeUnit::Year ? 12 * step.count : step.count, ticks);
                return true;
        }
        return true;
    }

private:
    bool Full(const std::vector<Tick>& ticks) const { return ticks.size() > most_; }

    // Steps that divide a day: multiples of the step on the local clock,
    // stretch by stretch of one offset, so a repeated hour has its ticks twice
    // and a skipped one none.
    bool OfClock(int64_t stepMicro, std::vector<Tick>& ticks) const {
        ZoneRules::Period p = zone_.PeriodAt(static_cast<int64_t>(std::floor(g_.low)));
        for (int walked = 0; walked < kMostPeriodsInAView; ++walked) {
            const double from = std::max(g_.low, static_cast<double>(p.begin));
            const int64_t fromSeconds = static_cast<int64_t>(std::floor(from));
            const int64_t fromMicro = (fromSeconds + p.offset) * kMicro +
                                      static_cast<int64_t>(std::floor((from - static_cast<double>(fromSeconds)) * kMicro));
            for (int64_t k = FloorDiv(fromMicro, stepMicro);; ++k) {
                const int64_t localMicro = k * stepMicro;
                const int64_t local = FloorDiv(localMicro, kMicro), micro = localMicro - local * kMicro;
                const int64_t utc = local - p.offset;
                if (utc >= p.end) break;
                const double value = static_cast<double>(utc) + static_cast<double>(micro) / kMicro;
                if (value > g_.high) return true;
                // Far from 1970 a double may not tell microseconds apart.
                if (utc < p.begin || value < g_.low || (!ticks.empty() && value <= ticks.back().value)) continue;
                ticks.push_back({value, local, micro});
                if (Full(ticks)) return true;
            }
            if (p.end == std::numeric_limits<int64_t>::max() || static_cast<double>(p.end) > g_.high) return true;
            p = zone_.PeriodAt(p.end);
        }
        return false;
    }

    int64_t LocalDayOf(double t) const {
        const int64_t u = static_cast<int64_t>(std::floor(t));
        return FloorDiv(u + zone_.OffsetAt(u), kSecondsPerDay);
    }

    // A tick at the local midnight of `day`, or where that day's clock starts
    // when midnight falls in a gap; false once past the view.
    bool AddMidnight(int64_t day, std::vector<Tick>& ticks) const {
        const int64_t utc = zone_.UtcFromLocal(day * kSecondsPerDay);
        const double value = static_cast<double>(utc);
        if (value > g_.high) return false;
        if (value >= g_.low && (ticks.empty() || value > ticks.back().value))
            ticks.push_back({value, utc + zone_.OffsetAt(utc), 0});
        return !Full(ticks);
    }

    // Every `every`-th day counted from the day `phase` after 1970-01-01.
    void OfDays(int64_t every, int64_t phase, std::vector<Tick>& ticks) const {
        const int64_t first = LocalDayOf(g_.low) - 1;
        const int64_t last = LocalDayOf(g_.high) + 1;
        for (int64_t day = first + FloorMod(phase - first, every); day <= last; day += every)
            if (!AddMidnight(day, ticks)) return;
    }

    // The first of every `every`-th month, counted from January of year 0.
    void OfMonths(int64_t every, std::vector<Tick>& ticks) const {
        const CivilDate low = CivilFromDays(LocalDayOf(g_.low));
        int64_t month = low.year * 12 + low.month - 1 - every;
        month -= FloorMod(month, every);
        const int64_t last = LocalDayOf(g_.high) + 1;
        for (;; month += every) {
            const int64_t day = DaysFromCivil({FloorDiv(month, 12), static_cast<int32_t>(FloorMod(month, 12)) + 1, 1});
            if (day > last || !AddMidnight(day, ticks)) return;
        }
    }

    const TimeTickGoal& g_;
    const ZoneRules& zone_;
    size_t most_;
};

// One step's ticks with their texts.
struct Labelled {
    std::vector<Tick> ticks;
    std::vector<std::string> labels;
    std::vector<std::pair<double, std::string>> context;
};

Labelled Label(const Step& step, std::vector<Tick> ticks) {
    Labelled l;
    const int32_t digits = step.unit == TimeUnit::Second ? FractionDigitsForStep(step.seconds) : 0;
    int64_t perUnit = 1;  // microseconds per 10^-digits
    for (int32_t i = digits; i < 6; ++i) perUnit *= 10;
    for (const Tick& t : ticks) {
        l.labels.push_back(TimeLabel(step.unit, t.local, t.fraction / perUnit, digits));
        std::string context = TimeContext(step.unit, t.local);
        if (!context.empty() && (l.context.empty() || l.context.back().second != context))
            l.context.emplace_back(t.value, std::move(context));
    }
    l.ticks = std::move(ticks);
    return l;
}

// True when no two labels collide, nor two context texts on a horizontal
// axis; the context of the first tick gives way when the next change comes
// too soon after it (the ticks before that change still read the same date).
bool Fit(const TimeTickGoal& g, Labelled& l) {
    const double scale = g.length / (g.high - g.low);
    if (!g.horizontal) {
        for (size_t i = 1; i < l.ticks.size(); ++i)
            if ((l.ticks[i].value - l.ticks[i - 1].value) * scale < kLineSpacing * g.textHeight) return false;
        return true;
    }
    const double gap = g.textWidth("0");
    double previous = 0;
    for (size_t i = 0; i < l.ticks.size(); ++i) {
        const double w = g.textWidth(l.labels[i]);
        if (i > 0 && (l.ticks[i].value - l.ticks[i - 1].value) * scale < (previous + w) / 2 + gap) return false;
        previous = w;
    }
    // Context texts clear one another whether drawn centred on their ticks
    // or starting at them.
    auto clear = [&](size_t i) {
        const double w = std::max(g.textWidth(l.context[i - 1].second), g.textWidth(l.context[i].second));
        return (l.context[i].first - l.context[i - 1].first) * scale >= w + gap;
    };
    if (l.context.size() > 1 && !clear(1)) l.context.erase(l.context.begin());
    for (size_t i = 1; i < l.context.size(); ++i)
        if (!clear(i)) return false;
    return true;
}

bool ValidGoal(const TimeTickGoal& g) {
    return g.zone && std::isfinite(g.low) && std::isfinite(g.high) && g.low < g.high && std::isfinite(g.length) &&
           g.length > 0 && std::isfinite(g.textHeight) && g.textHeight >= 0 && (!g.horizontal || g.textWidth) &&
           g.low >= static_cast<double>(kEarliestTimeSeconds) && g.high <= static_cast<double>(kLatestTimeSeconds);
}

}  // namespace

std::optional<TimeTicks> ChooseTimeTicks(const TimeTickGoal& goal) {
    if (!ValidGoal(goal)) return std::nullopt;
    const double span = goal.high - goal.low;
    const double labelSize = goal.horizontal ? goal.textWidth("00:00") : goal.textHeight;
    const double spacing = std::max(kTargetSpacingInLabels * labelSize, kLeastTargetSpacing);
    const double target = std::clamp(goal.length / spacing + 1, static_cast<double>(kFewestLabels), kMostTargetCount);

    // The legible step nearest the target count; failing that, the legible
    // step with the most (one or two) ticks. Ties go to the larger step.
    TickCollector collector(goal, kMostLabels);
    std::vector<Tick> ticks;
    std::optional<Labelled> best, fewer;
    const Step* bestStep = nullptr;
    const Step* fewerStep = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Step& step : Steps()) {
        if (span / step.seconds > kHopelessShare * kMostLabels) continue;
        if (!collector.Collect(step, ticks) || ticks.empty() || ticks.size() > kMostLabels) continue;
        const int32_t count = static_cast<int32_t>(ticks.size());
        const double distance = std::fabs(count - target);
        const bool counts = count >= kFewestLabels;
        if (counts ? distance > bestDistance : (best || (fewer && fewer->ticks.size() > ticks.size()))) continue;
        Labelled labelled = Label(step, ticks);
        if (!Fit(goal, labelled)) continue;
        if (counts) {
            best = std::move(labelled);
            bestStep = &step;
            bestDistance = distance;
        } else {
            fewer = std::move(labelled);
            fewerStep = &step;
        }
    }
    if (!best && !fewer) return std::nullopt;
    Labelled& chosen = best ? *best : *fewer;
    const Step& step = best ? *bestStep : *fewerStep;
    TimeTicks result;
    for (const Tick& t : chosen.ticks) result.values.push_back(t.value);
    result.labels = std::move(chosen.labels);
    result.context = std::move(chosen.context);
    result.nominalStep = step.seconds;
    result.unit = TimeUnitName(step.unit);
    return result;
}

std::optional<TimeTicks> FixedTimeTicks(double low, double high, double step, const ZoneRules& zone, size_t most) {
    if (!(step > 0) || !std::isfinite(low) || !std::isfinite(high) || !(low < high)) return std::nullopt;
    if ((high - low) / step > static_cast<double>(most)) return std::nullopt;
    const std::optional<LocalClock> start = LocalClockAt(low, zone, 0);
    if (!start) return std::nullopt;
    TimeTicks ticks;
    ticks.nominalStep = step;
    ticks.unit = std::fmod(step, 86400) == 0 ? "day" : std::fmod(step, 60) == 0 ? "minute" : "second";
    const double offset = start->offset;
    std::string lastContext;
    for (double k = std::ceil((low + offset) / step); ; k += 1) {
        const double t = k * step - offset;
        if (t > high) break;
        if (t < low) continue;
        ticks.values.push_back(t);
        ticks.labels.push_back(FormatTimeLabelForUnit(t, zone, ticks.unit, step));
        std::string context = FormatTimeContextForUnit(t, zone, ticks.unit);
        if (!context.empty() && context != lastContext) ticks.context.emplace_back(t, context);
        lastContext = std::move(context);
    }
    if (ticks.values.empty()) return std::nullopt;
    return ticks;
}

}  // namespace DuzezEvivaDiroduv
