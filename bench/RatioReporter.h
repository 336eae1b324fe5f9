// The console report of a program that weighs one benchmark against its
// baseline: it keeps the time per iteration of both (the mean, when run
// with repetitions) so that the ratio can be printed after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace DuzezEvivaDiroduv::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string measured, std::string baseline)
        : measured_(std::move(measured)), baseline_(std::move(baseline)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool mean = r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean";
            if ((r.run_type != Run::RT_Iteration && !mean) || r.iterations == 0) continue;
            // A mean over repetitions keeps the iterations of one repetition.
            const double seconds = r.real_accumulated_time / static_cast<double>(r.iterations);
            if (r.benchmark_name().rfind(baseline_, 0) == 0) baselineSeconds_ = seconds;
            if (r.benchmark_name().rfind(measured_, 0) == 0) measuredSeconds_ = seconds;
            if (!r.error_occurred) seconds_[r.benchmark_name()] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // "<measured> / baseline: <ratio> (target at most <target>)", when both ran.
    void PrintRatio(double target) const {
        if (baselineSeconds_ > 0 && measuredSeconds_ > 0)
            std::printf("%s / baseline: %.2f (target at most %g)\n", measured_.c_str(),
                        measuredSeconds_ / baselineSeconds_, target);
    }

    // The same for any two benchmarks of the run, by their full names.
    void PrintRatio(const std::string& measured, const std::string& baseline, double target) const {
        const auto m = seconds_.find(measured), b = seconds_.find(baseline);
        if (m != seconds_.end() && b != seconds_.end() && b->second > 0)
            std::printf("%s / %s: %.2f (target at most %g)\n", measured.c_str(), baseline.c_str(),
                        m->second / b->second, target);
    }

private:
    std::map<std::string, double> seconds_;
    std::string measured_, baseline_;
    double measuredSeconds_ = 0, baselineSeconds_ = 0;
};

// Runs the benchmarks the command line selects and prints the ratio of
// `measured` to `baseline` after them.
inline int RunWithRatio(int argc, char** argv, const char* measured, const char* baseline, double target) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(measured, baseline);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(target);
    benchmark::Shutdown();
    return 0;
}

}  // namespace DuzezEvivaDiroduv::bench
