/*
 * Runs other programs for the tests, with pipes on their standard input and output and a time
 * limit on reading and waiting. Output is gathered in a buffer and handed out line by line; the
 * exit status is stored once, when the process is reaped, and everything that asks about the
 * process goes through that stored value. Commands that run to their end and a display server that
 * stays up are both built on this.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testsupport {

using Clock = std::chrono::steady_clock;

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                           bool mergeErrors) {
    int inPipe[2], outPipe[2];
    // Close-on-exec keeps the pipe ends themselves out of the child; only the copies made by dup2
    // below survive. A child that held the write end of its own input would never see that input
    // end.
    if (::pipe2(inPipe, O_CLOEXEC) != 0 || ::pipe2(outPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    if (mergeErrors) posix_spawn_file_actions_adddup2(&actions, outPipe[1], 2);

    std::map<std::string, std::string> merged;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        size_t eq = kv.find('=');
        if (eq != std::string::npos) merged[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    // Entries given by the caller replace inherited ones of the same name.
    for (const auto& [k, v] : env) merged[k] = v;
    std::vector<std::string> envText;
    for (const auto& [k, v] : merged) envText.push_back(k + "=" + v);
    // The pointers lead into the strings, so both string lists must be complete before they are
    // taken and must live until the spawn.
    std::vector<char*> envp, args;
    for (auto& s : envText) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (auto& s : argCopy) args.push_back(s.data());
    args.push_back(nullptr);

    // The result is itself the error number; errno is not used. The program is looked up in PATH.
    int rc = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
    // The child's pipe ends are closed here too: while this process held the write end, reading
    // would never reach the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    in_ = inPipe[1];
    out_ = outPipe[0];
    if (rc != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
    }
}

ChildProcess::~ChildProcess() {
    Kill();
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
}

// Also reaps the child as soon as it has ended, which can be done only once. Death by a signal is
// stored as 128 plus the signal number, as shells report it.
bool ChildProcess::Running() {
    if (pid_ < 0 || status_) return false;
    int st = 0;
    if (::waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        return false;
    }
    return true;
}

// Gives the next line without its newline, or nothing on timeout or at the end of the output.
// After a timeout a partial line stays in the buffer for the next call. A line already buffered is
// returned even when no time is left.
std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    for (;;) {
        size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || out_ < 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        // On timeout or an interrupted wait, the loop goes round to check the deadline again.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0) {
            ::close(out_);
            // Later calls see the closed output and return at once. Text left without a final
            // newline still counts as a line.
            out_ = -1;
            if (!buffer_.empty()) {
                std::string rest;
                rest.swap(buffer_);
                return rest;
            }
            return std::nullopt;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

// The timeout covers the whole search, not each line. Lines passed over are consumed; the caller
// can get them, and the match, through seen.
std::optional<std::string> ChildProcess::WaitFor(const std::string& needle, std::chrono::milliseconds timeout,
                                                 std::vector<std::string>* seen) {
    auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        auto line = ReadLine(left);
        if (!line) return std::nullopt;
        if (seen) seen->push_back(*line);
        if (line->find(needle) != std::string::npos) return line;
    }
    return std::nullopt;
}

void ChildProcess::Write(const std::string& text) {
    size_t done = 0;
    while (in_ >= 0 && done < text.size()) {
        ssize_t n = ::write(in_, text.data() + done, text.size() - done);
        if (n <= 0) break;
        // A pipe may take only part of the text, so the rest is offered again.
        done += static_cast<size_t>(n);
    }
}

void ChildProcess::CloseInput() {
    if (in_ >= 0) ::close(in_);
    // Marks the input as closed, so that neither Write nor the destructor uses the descriptor
    // again.
    in_ = -1;
}

// Does not read output, so a child blocked on a full pipe would run into the timeout and be
// killed. RunCommand therefore reads first.
int ChildProcess::Wait(std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    while (Running() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (Running()) Kill();
    return status_.value_or(-1);
}

void ChildProcess::Kill() {
    if (!Running()) return;
    ::kill(pid_, SIGTERM);
    // Leaves the child up to 100 * 10 ms, one second, to end by itself before it is forced.
    for (int i = 0; i < 100 && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (Running()) ::kill(pid_, SIGKILL);
    int st = 0;
    if (!status_ && ::waitpid(pid_, &st, 0) == pid_) status_ = 128 + SIGKILL;
}

int RunCommand(const std::vector<std::string>& argv, std::string* output,
               const std::map<std::string, std::string>& env, bool mergeErrors) {
    ChildProcess p(argv, env, mergeErrors);
    // A command that reads its input gets end of file instead of waiting. The 120 seconds below
    // apply to each line, not to the whole run.
    p.CloseInput();
    std::string all;
    while (auto line = p.ReadLine(std::chrono::seconds(120))) all += *line + "\n";
    if (output) *output = all;
    return p.Wait(std::chrono::seconds(10));
}

std::string CommandOutput(const std::vector<std::string>& argv) {
    std::string output;
    try {
        RunCommand(argv, &output, {}, true);
    } catch (const std::exception& e) {
        // A command that cannot be started yields the error text as its output.
        return e.what();
    }
    return output;
}

std::string ShellQuoted(const std::string& arg) {
    std::string q = "'";
    // A single quote cannot be escaped inside single quotes, so the quoting is closed, an escaped
    // quote added and the quoting reopened: it's becomes 'it'\''s'.
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    // The server picks a free display itself and writes its number once it
    // accepts clients, so tests running side by side never share or race
    // for one.
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                             std::to_string(width) + "x" + std::to_string(height) + "x24",
                                             "-nolisten", "tcp"});
    const std::optional<std::string> number = server_->ReadLine(std::chrono::seconds(30));
    // Only a line of digits counts as a display number, 99 becoming :99. Anything else, or silence
    // for 30 seconds, ends the server.
    if (number && !number->empty() && number->find_first_not_of("0123456789") == std::string::npos) {
        name_ = ":" + *number;
        ready_ = true;
    } else {
        server_.reset();
    }
}

VirtualDisplay::~VirtualDisplay() { server_.reset(); }

}  // namespace testsupport
