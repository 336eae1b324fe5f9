// Every file graphctl writes, on a disk that fills up: each output kind
// fails with status 2 (or error 75 in the automation protocol) and a clear
// message, and the file that was there before survives byte for byte, with
// no temporary file left behind. Two ways to make the writes fail: a small
// tmpfs mounted in a mount namespace of the test's own (as root), and a file
// size limit (ulimit -f, writes fail with "File too large") that needs no
// privileges. Targets that are no regular file are refused and left alone.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/ChildProcess.h"
#include "support/FileText.h"

namespace fs = std::filesystem;
using testsupport::RunCommand;
using testsupport::ShellQuoted;

namespace {

// The outputs, the command that writes each, and what the message says.
struct Output {
    std::string file;
    std::string command;  // run in the disk's folder; $G is graphctl, $D the data
};

const std::vector<Output> kOutputs = {
    {"c.png", "$G render $D -o c.png"},
    {"c.json", "$G render $D -o c.json"},
    {"c.pdf", "$G render $D -o c.pdf"},
    {"c.emf", "$G render $D -o c.emf"},
    {"c.svg", "$G render $D -o c.svg"},
    {"s.txt", "printf '%s\\n' '{\"host\": \"new\"}' '{\"host\": \"save\", \"file\": \"s.txt\"}' | $G automate"},
    {"shot.png", "printf '%s\\n' '{\"host\": \"new\"}' '{\"host\": \"snapshot\", \"file\": \"shot.png\"}' | $G automate"},
};

class OutputSafety : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ded-full-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "disk");
        fs::create_directories(dir_ / "after");
        std::ofstream(dir_ / "d.csv") << "x,a,b\n1,2,5\n2,3,6\n3,4.5,7\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The old content of each output: a few hundred bytes, smaller than any
    // new file, so that only the writes of the new one can fail.
    static std::string OldContent(const std::string& file) { return "old " + file + "\n" + std::string(200, 'o'); }

    // The script that puts the old files on the disk, fills it (`fill`),
    // runs every output with `limit` before it, and copies what is left to
    // "after". Each command's status and messages end up in the output.
    std::string Script(const std::string& mount, const std::string& fill, const std::string& limit) const {
        std::string s = "set -u; G=" + ShellQuoted(DED_GRAPHCTL) + "; D=" + ShellQuoted((dir_ / "d.csv").string()) +
                        "; export QT_QPA_PLATFORM=offscreen; " + mount + "cd " +
                        ShellQuoted((dir_ / "disk").string()) + " || exit 99; ";
        for (const Output& o : kOutputs)
            s += "printf '%s' " + ShellQuoted(OldContent(o.file)) + " > " + o.file + "; ";
        s += fill;
        for (const Output& o : kOutputs)
            s += "echo \"== " + o.file + "\"; (" + limit + o.command + "); echo \"status $?\"; ";
        s += "rm -f fill; cp -a . " + ShellQuoted((dir_ / "after").string()) + "/; ";
        return s;
    }

    // Runs the script and checks every output, the message naming `reason`.
    void ExpectEveryOutputFailsAndKeepsTheOldFiles(const std::string& output, const std::string& reason) {
        std::map<std::string, std::string> part;  // what each command said
        std::string current;
        size_t at = 0;
        while (at < output.size()) {
            const size_t end = output.find('\n', at);
            const std::string line = output.substr(at, end - at);
            at = end == std::string::npos ? output.size() : end + 1;
            if (line.rfind("== ", 0) == 0) current = line.substr(3);
            else part[current] += line + "\n";
        }
        for (const Output& o : kOutputs) {
            SCOPED_TRACE(o.file);
            const std::string& said = part[o.file];
            const bool automate = o.command.find("automate") != std::string::npos;
            if (automate) {
                EXPECT_NE(said.find("\"number\": 75"), std::string::npos) << said;
            } else {
                EXPECT_NE(said.find("status 2"), std::string::npos) << said;
                EXPECT_EQ(said.find("wrote"), std::string::npos) << said;
            }
            // The PDF writer reports no failed write; the file's missing end does.
            const std::string why = o.file == "c.pdf" ? "could not be written completely" : reason;
            EXPECT_NE(said.find(why), std::string::npos) << said;
            EXPECT_EQ(testsupport::ReadAll(dir_ / "after" / o.file), OldContent(o.file));
        }
        size_t files = 0;
        for (const auto& e : fs::directory_iterator(dir_ / "after")) {
            ++files;
            EXPECT_NE(e.path().filename().string()[0], '.') << "a temporary file was left: " << e.path();
        }
        EXPECT_EQ(files, kOutputs.size());
    }

    fs::path dir_;
};

TEST_F(OutputSafety, AFullTmpfsFailsEveryOutputAndKeepsTheOldFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    std::string probe;
    if (RunCommand({"unshare", "-m", "sh", "-c",
                    "mount -t tmpfs -o size=16k tmpfs " + ShellQuoted((dir_ / "disk").string())},
                   &probe, {}, true) != 0)
        GTEST_SKIP() << "no mount namespace here: " << probe;
    const std::string disk = ShellQuoted((dir_ / "disk").string());
    std::string output;
    RunCommand({"unshare", "-m", "sh", "-c",
                Script("mount -t tmpfs -o size=64k tmpfs " + disk + " || exit 98; ",
                       "dd if=/dev/zero of=fill bs=1k count=1000 2>/dev/null; ", "")},
               &output, {}, true);
    ExpectEveryOutputFailsAndKeepsTheOldFiles(output, "No space left on device");
}

TEST_F(OutputSafety, AFileSizeLimitFailsEveryOutputAndKeepsTheOldFiles) {
    std::string probe;
    if (RunCommand({"sh", "-c", "ulimit -S -f 1"}, &probe, {}, true) != 0)
        GTEST_SKIP() << "no file size limit here: " << probe;
    // SIGXFSZ ignored, so a write beyond the limit fails with EFBIG instead.
    std::string output;
    RunCommand({"sh", "-c", Script("trap '' XFSZ; ", "", "ulimit -S -f 1; ")}, &output, {}, true);
    ExpectEveryOutputFailsAndKeepsTheOldFiles(output, "File too large");
}

TEST_F(OutputSafety, TargetsThatAreNoRegularFileAreRefusedAndLeftAlone) {
    // Nodes of the test's own, so that a fault can never replace a device
    // the machine uses: a FIFO, and as root a null device; links to them and
    // to a folder.
    const bool root = ::geteuid() == 0;
    for (const std::string kind : {"png", "json", "pdf", "emf"}) {
        SCOPED_TRACE(kind);
        const fs::path fifo = dir_ / ("pipe." + kind), device = dir_ / ("null." + kind);
        const fs::path toFifo = dir_ / ("to-pipe." + kind), toFolder = dir_ / ("to-folder." + kind);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        fs::create_symlink(fifo, toFifo);
        fs::create_symlink(dir_ / "disk", toFolder);
        std::vector<std::pair<fs::path, fs::file_type>> cases = {
            {fifo, fs::file_type::fifo}, {toFifo, fs::file_type::symlink}, {toFolder, fs::file_type::symlink}};
        if (root && ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
            const fs::path toDevice = dir_ / ("to-null." + kind);
            fs::create_symlink(device, toDevice);
            cases.push_back({device, fs::file_type::character});
            cases.push_back({toDevice, fs::file_type::symlink});
        }
        for (const auto& [out, stays] : cases) {
            std::string said;
            EXPECT_EQ(RunCommand({DED_GRAPHCTL, "render", (dir_ / "d.csv").string(), "-o", out.string()}, &said,
                                 {{"QT_QPA_PLATFORM", "offscreen"}}, true),
                      2)
                << out << ": " << said;
            const std::string why = out == toFolder ? "it is a folder" : "not a regular file";
            EXPECT_NE(said.find(why), std::string::npos) << said;
            EXPECT_EQ(fs::symlink_status(out).type(), stays) << out;
        }
        EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    }
}

}  // namespace
