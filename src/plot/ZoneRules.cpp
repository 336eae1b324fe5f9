// The queries of a zone: which offset holds at an instant, from the file's
// transitions or, after the last one, from the zone's yearly rule.
#include "plot/ZoneRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "plot/CivilTime.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr int64_t kNoLimitBefore = std::numeric_limits<int64_t>::min();
constexpr int64_t kNoLimitAfter = std::numeric_limits<int64_t>::max();
// The rule is evaluated within +-2^59 seconds (far beyond any calendar in
// use), where its day arithmetic cannot overflow.
constexpr int64_t kRuleReach = int64_t{1} << 59;
// Offsets lie within -89999 .. 93599 seconds (the file reader checks): a
// local time's instants are no farther from it than this.
constexpr int64_t kWidestOffset = 93600;
// A local time is looked for among this many stretches at most; only a
// forged file packs more transitions into two days.
constexpr int kMostStretchesAroundALocalTime = 1000;

}  // namespace

ZoneRules ZoneRules::Utc() {
    ZoneRules zone;
    zone.name_ = "UTC";
    zone.types_.push_back({0, false, "UTC"});
    return zone;
}

int64_t ZoneRules::RuleInstant(const RuleDate& date, int64_t year, int32_t offsetBefore) const {
    const int64_t januaryFirst = DaysFromCivil({year, 1, 1});
    int64_t day = januaryFirst;
    if (date.kind == 'J') {
        day = januaryFirst + date.day - 1 + (IsLeapYear(year) && date.day >= 60 ? 1 : 0);
    } else if (date.kind == 'D') {
        day = januaryFirst + date.day;
    } else {
        const int64_t first = DaysFromCivil({year, date.month, 1});
        const int64_t last = first + DaysInMonth(year, date.month) - 1;
        day = first + (date.day - WeekdayFromDays(first) + 7) % 7 + int64_t{date.week - 1} * 7;
        while (day > last) day -= 7;  // week 5 means the last such weekday
    }
    return day * kSecondsPerDay + date.time - offsetBefore;
}

ZoneRules::Span ZoneRules::RuleSpanAt(int64_t utcSeconds, int64_t notBefore) const {
    const Rule& rule = *rule_;
    if (!rule.hasDst) return {notBefore, kNoLimitAfter, rule.standardType};
    const int64_t t = std::clamp(utcSeconds, -kRuleReach, kRuleReach);
    const int32_t standard = types_[rule.standardType].offset, dst = types_[rule.dstType].offset;
    const int64_t year = CivilFromDays(FloorDiv(t + standard, kSecondsPerDay)).year;

    // The changes of the year around t and of the years either side.
    struct Change {
        int64_t at;
        size_t type;
    };
    std::array<Change, 6> changes;
    for (int64_t i = 0; i < 3; ++i) {
        changes[2 * i] = {RuleInstant(rule.start, year - 1 + i, standard), rule.dstType};
        changes[2 * i + 1] = {RuleInstant(rule.end, year - 1 + i, dst), rule.standardType};
    }
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.at < b.at; });

    Span span{notBefore, kNoLimitAfter, changes.front().type == rule.dstType ? rule.standardType : rule.dstType};
    for (const Change& c : changes) {
        if (c.at <= t) {
            span.begin = std::max(c.at, notBefore);
            span.type = c.type;
        } else {
            span.end = c.at;
            break;
        }
    }
    // Instants beyond the rule's reach belong to the stretch at its edge.
    if (utcSeconds >= span.end) span.end = kNoLimitAfter;
    if (utcSeconds < span.begin) span.begin = notBefore;
    if (span.end <= span.begin) span.end = kNoLimitAfter;
    return span;
}

ZoneRules::Span ZoneRules::SpanAt(int64_t utcSeconds) const {
    if (transitions_.empty()) {
        if (rule_) return RuleSpanAt(utcSeconds, kNoLimitBefore);
        return {kNoLimitBefore, kNoLimitAfter, 0};
    }
    const auto next = std::upper_bound(transitions_.begin(), transitions_.end(), utcSeconds);
    const size_t i = static_cast<size_t>(next - transitions_.begin());
    if (i == 0) return {kNoLimitBefore, transitions_.front(), 0};
    if (i < transitions_.size()) return {transitions_[i - 1], transitions_[i], transitionTypes_[i - 1]};
    if (rule_) return RuleSpanAt(utcSeconds, transitions_.back());
    return {transitions_.back(), kNoLimitAfter, transitionTypes_.back()};
}

int32_t ZoneRules::OffsetAt(int64_t utcSeconds) const { return types_[SpanAt(utcSeconds).type].offset; }

std::string ZoneRules::AbbreviationAt(int64_t utcSeconds) const {
    return types_[SpanAt(utcSeconds).type].abbreviation;
}

ZoneRules::Period ZoneRules::PeriodAt(int64_t utcSeconds) const {
    const Span s = SpanAt(utcSeconds);
    return {s.begin, s.end, types_[s.type].offset};
}

int64_t ZoneRules::UtcFromLocal(int64_t localSeconds) const {
    const int64_t local = std::clamp(localSeconds, -kRuleReach, kRuleReach);
    // Walk the stretches from before the earliest possible instant; the first
    // that holds local - offset is the earlier of two, and one whose candidate
    // lies before its start, right after one whose candidate lay past its
    // end, follows a gap.
    Span s = SpanAt(local - kWidestOffset);
    for (int i = 0; i < kMostStretchesAroundALocalTime; ++i) {
        const int64_t candidate = local - types_[s.type].offset;
        if (candidate < s.begin) return s.begin;
        if (candidate < s.end || s.end == kNoLimitAfter) return candidate;
        s = SpanAt(s.end);
    }
    return local - OffsetAt(local);
}

bool ZoneRules::AlwaysUtc() const {
    return std::all_of(types_.begin(), types_.end(), [](const LocalType& t) { return t.offset == 0; });
}

}  // namespace DuzezEvivaDiroduv
