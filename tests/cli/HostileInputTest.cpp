// Inputs built to cost far more than their size, each at two sizes: the
// peak memory of graphctl grows no faster than the input (a small multiple
// of the extra bytes), and what it says stays short. The times of the same
// inputs are weighed in bench/hostile_inputs.cpp.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

// Under AddressSanitizer (the sanitizer build) every allocation carries
// shadow memory and a quarantine, so peaks say nothing of the reader.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

struct Measured {
    int status = -1;
    long peakKiB = 0;     // graphctl's largest resident set
    std::string said;     // standard output and error
};

constexpr const char* kTime = "/usr/bin/time";

// Runs graphctl with `args`, standard input from `input` (or nothing). Its
// peak memory is measured by GNU time: a process forked from this test
// would count the test's own memory as its peak.
Measured RunGraphctl(const std::vector<std::string>& args, const fs::path& input, const fs::path& dir) {
    const fs::path out = dir / "said.txt", peak = dir / "peak.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || o < 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(o, 1);
        ::dup2(o, 2);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<std::string> all = {kTime, "-f", "%M", "-o", peak.string(), DED_GRAPHCTL};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(kTime, argv.data());
        ::_exit(127);
    }
    Measured m;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid) m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m.said = testsupport::ReadAll(out);
    // GNU time writes "Command exited with non-zero status N" before the figure.
    const std::string figures = testsupport::ReadAll(peak);
    const size_t last = figures.find_last_of("0123456789");
    if (last != std::string::npos) {
        const size_t first = figures.find_last_not_of("0123456789", last);
        m.peakKiB = std::stol(figures.substr(first == std::string::npos ? 0 : first + 1, last + 1));
    }
    return m;
}

class HostileInput : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ded-hostile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The input at `bytes`, written by `make`, run with `args` ("@" is the file).
    Measured Run(size_t bytes, const std::function<void(std::ofstream&, size_t)>& make,
                 std::vector<std::string> args, bool asInput = false) {
        const fs::path file = dir_ / ("input-" + std::to_string(bytes) + ".csv");
        {
            std::ofstream f(file, std::ios::binary);
            make(f, bytes);
        }
        for (std::string& a : args)
            if (a == "@") a = file.string();
        Measured m = RunGraphctl(args, asInput ? file : fs::path(), dir_);
        fs::remove(file);
        return m;
    }

    fs::path dir_;
};

// The memory the larger input costs beyond the smaller one, per extra byte.
double ExtraBytesPerByte(const Measured& small, const Measured& large, size_t smallBytes, size_t largeBytes) {
    return (static_cast<double>(large.peakKiB) - small.peakKiB) * 1024 / static_cast<double>(largeBytes - smallBytes);
}

void Repeat(std::ofstream& f, const std::string& piece, size_t bytes) {
    std::string block;
    while (block.size() < (1u << 16)) block += piece;
    for (size_t done = 0; done < bytes; done += block.size()) f.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), bytes - done)));
}

TEST_F(HostileInput, MemoryGrowsWithTheInputNotFasterAndMessagesStayShort) {
    if (::access(kTime, X_OK) != 0) GTEST_SKIP() << "GNU time (" << kTime << ") measures the peaks; it is missing";
    if (kAddressSanitizer) GTEST_SKIP() << "peaks under AddressSanitizer are the sanitizer's";
    struct Case {
        const char* what;
        std::function<void(std::ofstream&, size_t)> make;
        std::vector<std::string> args;
        bool asInput;
        int status;
        const char* says;
        double bytesPerByte;  // at most, beyond the smaller input
    };
    const Case cases[] = {
        {"a header line of commas",
         [](std::ofstream& f, size_t n) { f << "x"; Repeat(f, ",", n); f << "\n1,2\n"; },
         {"render", "@", "-o", (dir_ / "o.png").string()}, false, 2, "a record may have at most 100000 cells", 3},
        {"a data line of commas",
         [](std::ofstream& f, size_t n) { f << "x,a\n1"; Repeat(f, ",", n); f << "\n"; },
         {"render", "@", "-o", (dir_ / "o.png").string()}, false, 2, "line 2: a record may have at most 100000 cells", 3},
        {"a cell that is no number",
         [](std::ofstream& f, size_t n) { f << "x,a\n1,"; Repeat(f, "z\x1b", n); f << "\n"; },
         {"render", "@", "-o", (dir_ / "o.png").string()}, false, 2, "the cell is longer than 4096 bytes", 3},
        {"one long request line",
         [](std::ofstream& f, size_t n) { f << "{\"get\": \"Title\", \"pad\": \""; Repeat(f, "p", n); f << "\"}\n"; },
         {"automate"}, true, 0, "\"ok\": true", 8},
    };
    const size_t small = 6000000, large = 12000000;  // both within the line limit
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Measured a = Run(small, c.make, c.args, c.asInput);
        const Measured b = Run(large, c.make, c.args, c.asInput);
        for (const Measured* m : {&a, &b}) {
            EXPECT_EQ(m->status, c.status) << m->said.substr(0, 300);
            EXPECT_NE(m->said.find(c.says), std::string::npos) << m->said.substr(0, 300);
            EXPECT_LT(m->said.size(), 400u) << "the message quotes a bounded excerpt";
            EXPECT_EQ(m->said.find('\x1b'), std::string::npos) << "no raw control characters";
        }
        const double perByte = ExtraBytesPerByte(a, b, small, large);
        std::printf("%-28s peak %6ld KiB at %zu bytes, %6ld KiB at %zu bytes: %.2f bytes per extra byte\n", c.what,
                    a.peakKiB, small, b.peakKiB, large, perByte);
        EXPECT_LE(perByte, c.bytesPerByte);
    }
}

}  // namespace
