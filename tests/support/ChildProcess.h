// A program the tests start and talk to: its standard output read line by
// line with a deadline, its standard input written, and the process ended
// when the object goes away, so no test leaves a process behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ChildProcess {
public:
    // Starts argv[0] (searched on PATH) with the extra environment variables.
    // With mergeErrors its standard error joins standard output.
    ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
                 bool mergeErrors = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    // The next line of standard output, or nothing when the deadline passes
    // or the output ends first.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    // Reads lines until one contains `needle`; every line read is kept in `seen`.
    std::optional<std::string> WaitFor(const std::string& needle, std::chrono::milliseconds timeout,
                                       std::vector<std::string>* seen = nullptr);
    void Write(const std::string& text);
    void CloseInput();
    // Waits for the exit (killing the process after the timeout); the exit status.
    int Wait(std::chrono::milliseconds timeout);
    void Kill();

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
    std::optional<int> status_;
};

// Runs a command to its end and returns its exit status; its standard output
// (and standard error, with mergeErrors) goes to `output` when given.
int RunCommand(const std::vector<std::string>& argv, std::string* output = nullptr,
               const std::map<std::string, std::string>& env = {}, bool mergeErrors = false);

// What a command writes to its standard output and error together, for the
// independent readers (pdfinfo, pdftotext, ...) the tests check files with;
// a command that cannot be started gives the reason instead.
std::string CommandOutput(const std::vector<std::string>& argv);

// The argument quoted for `sh -c`, for the tests that need the shell's redirections.
std::string ShellQuoted(const std::string& arg);

// An X server of its own for a test (Xvfb on a free display, no TCP), ended with the object.
class VirtualDisplay {
public:
    VirtualDisplay(int width = 1280, int height = 1024);
    ~VirtualDisplay();
    bool Ready() const { return ready_; }
    const std::string& Name() const { return name_; }  // ":N"

private:
    std::optional<ChildProcess> server_;
    std::string name_;
    bool ready_ = false;
};

}  // namespace testsupport
