/*
 * Prepares the process once, builds a control whose prompts need no user, and turns fuzzer bytes
 * into Variants and arrays. StartOnce has to come before any Qt object, so the ControlOnSite
 * constructor calls it first. ConsumeVariant and ConsumeArray call each other and pass a depth
 * along, which ends the nesting. Both draw from the caller's provider, so changing the order of
 * draws changes what a saved input means.
 */
#include "FuzzSupport.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "QtApplication.h"

namespace fuzzsupport {

using namespace DuzezEvivaDiroduv;

void StartOnce() {
    // The static's initializer runs the setup on the first call only. The 0 given to setenv keeps
    // a platform the environment already names.
    static const bool started = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The process id keeps fuzzers running side by side in separate folders.
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("ded-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        // The exit handler captures nothing, so it needs a static path. Built before the handler
        // is registered, the path is destroyed after the handler has run.
        static const std::filesystem::path folder = dir;
        std::atexit([] {
            std::error_code ec;
            // Leaves the folder before deleting it. The error_code forms are used because an
            // exception leaving an exit handler would terminate the process.
            std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
            std::filesystem::remove_all(folder, ec);
        });
        // Has to follow setenv: Qt reads the platform name when the application is created.
        qt::EnsureApplication();
        return true;
    }();
    (void)started;
}

class ControlOnSite::Prompts : public qt::PromptResponder {
public:
    platform::MsgBoxResult AnswerMsgBox(const std::string&, platform::MsgBoxButtons b) override {
        return b == platform::MsgBoxButtons::YesNo ? platform::MsgBoxResult::No : platform::MsgBoxResult::OK;
    }
    std::optional<std::string> AnswerSaveDialog(const platform::SaveFileRequest&) override { return std::nullopt; }
    std::optional<platform::MenuId> AnswerMenu() override { return std::nullopt; }
};

ControlOnSite::ControlOnSite() {
    StartOnce();
    // Built in order of dependence: the site gets a raw pointer to the prompts, and the control a
    // reference to the site.
    prompts_ = std::make_unique<Prompts>();
    site_ = std::make_unique<qt::QtControlSite>(nullptr, 4755, 3315);
    site_->setPromptResponder(prompts_.get());
    control_ = std::make_unique<ControlCore>(*site_);
}

ControlOnSite::~ControlOnSite() {
    // The control goes before the site it refers to; prompts_ is destroyed last, as a member.
    control_.reset();
    site_.reset();
}

Variant ConsumeVariant(FuzzedDataProvider& in, int depth) {
    // Choice 9, an array, exists only at depth 0. Its elements are drawn at depth 1, where the
    // range ends at 8, so they are scalars.
    switch (in.ConsumeIntegralInRange<int>(0, depth < 1 ? 9 : 8)) {
        case 0: return Variant();
        case 1: return Variant::Integer(in.ConsumeIntegral<int16_t>());
        case 2: return Variant::Long(in.ConsumeIntegral<int32_t>());
        case 3: return Variant::Single(in.ConsumeFloatingPoint<float>());
        case 4: return Variant(in.ConsumeFloatingPoint<double>());
        case 5: return Variant::Boolean(in.ConsumeBool());
        case 6: return Variant(in.ConsumeRandomLengthString(16));
        // Small whole numbers: the kinds, counts and colours a stream holds.
        case 7: return Variant::Integer(in.ConsumeIntegralInRange<int16_t>(-2, 16));
        case 8: return Variant(static_cast<double>(in.ConsumeIntegralInRange<int>(-100, 5000)));
        default: return Variant(ConsumeArray(in, 1, depth + 1));
    }
}

VariantArray ConsumeArray(FuzzedDataProvider& in, int dims, int depth) {
    // Bounds anywhere, the element count kept small: lower bounds near the
    // ends of the Long range find overflows in index arithmetic.
    const auto lower = [&] {
        switch (in.ConsumeIntegralInRange<int>(0, 3)) {
            case 0: return in.ConsumeIntegralInRange<int32_t>(-2, 2);
            case 1: return INT32_MAX - in.ConsumeIntegralInRange<int32_t>(0, 8);
            case 2: return INT32_MIN + in.ConsumeIntegralInRange<int32_t>(0, 8);
            default: return in.ConsumeIntegral<int32_t>();
        }
    };
    std::vector<Bound> bounds;
    for (int d = 0; d < dims; ++d) {
        const int32_t lo = lower();
        // At least one element, so hi is never below lo; two dimensions give at most 64 * 24 =
        // 1536 elements.
        const int64_t count = in.ConsumeIntegralInRange<int64_t>(1, d == 0 ? 64 : 24);
        // The sum is 64-bit, then capped: lo = INT32_MAX - 3 with count 10 ends at INT32_MAX and
        // leaves 4 elements.
        const int32_t hi = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, lo + count - 1));
        bounds.push_back(Bound{lo, hi});
    }
    VariantArray a(bounds);
    if (dims == 1) {
        // The 64-bit index can step past an upper bound of INT32_MAX, where a 32-bit one would
        // overflow. Elements left when the bytes run out are not assigned.
        for (int64_t i = bounds[0].lower; i <= bounds[0].upper && in.remaining_bytes() > 0; ++i)
            a.at(static_cast<int32_t>(i)) = ConsumeVariant(in, depth);
    } else {
        // Reads bounds[1], so dims must be at least 2 here.
        for (int64_t r = bounds[0].lower; r <= bounds[0].upper && in.remaining_bytes() > 0; ++r)
            for (int64_t c = bounds[1].lower; c <= bounds[1].upper && in.remaining_bytes() > 0; ++c)
                a.at(static_cast<int32_t>(r), static_cast<int32_t>(c)) = ConsumeVariant(in, depth);
    }
    return a;
}

}  // namespace fuzzsupport
