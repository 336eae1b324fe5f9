#include "AutomateCommand.h"

#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "QtApplication.h"
#include "Session.h"

namespace graphctl {

namespace {

constexpr const char* kUsage =
    "usage: graphctl automate [--width TWIPS] [--height TWIPS] [--load PROPERTYFILE]\n";

bool ParseTwips(const char* text, float& out) {
    try {
        size_t used = 0;
        const double d = std::stod(text, &used);
        if (text[used] != '\0' || !(d >= 0) || d > 1.0e7) return false;
        out = static_cast<float>(d);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Standard input line by line, with Qt's event loop running while the next
// line is awaited: what the session owns on the display (the clipboard's
// content above all) must keep answering other programs between requests.
// The buffer is scanned for a newline only where it has not been scanned
// yet, so reading is linear in the input whatever its line lengths; a line
// longer than kMaxLineBytes is dropped as it arrives and answered with an
// error.
class InputLines {
public:
    static constexpr size_t kMaxLineBytes = 64u << 20;

    enum class Got { Line, TooLong, End };

    // The next line without its newline.
    Got Next(std::string& line) {
        for (;;) {
            const size_t end = buffer_.find('\n', scanned_);
            if (end != std::string::npos) {
                const bool tooLong = dropping_ || end - start_ > kMaxLineBytes;
                if (!tooLong) line.assign(buffer_, start_, end - start_);
                dropping_ = false;
                start_ = scanned_ = end + 1;
                return tooLong ? Got::TooLong : Got::Line;
            }
            scanned_ = buffer_.size();
            // What was handed out goes once it is most of the buffer, so
            // each byte is moved a bounded number of times.
            if (start_ > 0 && start_ >= buffer_.size() / 2) {
                buffer_.erase(0, start_);
                scanned_ -= start_;
                start_ = 0;
            }
            if (dropping_ || buffer_.size() - start_ > kMaxLineBytes) {
                // Nothing of an overlong line is kept: memory stays bounded.
                dropping_ = true;
                buffer_.clear();
                start_ = scanned_ = 0;
            }
            if (ended_) {
                if (dropping_) {
                    dropping_ = false;
                    return Got::TooLong;
                }
                if (start_ >= buffer_.size()) return Got::End;
                line.assign(buffer_, start_, std::string::npos);
                buffer_.clear();
                start_ = scanned_ = 0;
                return Got::Line;
            }
            Wait();
        }
    }

private:
    static constexpr int kPumpIntervalMs = 20;

    void Wait() {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, kPumpIntervalMs);
        if (ready > 0) {
            char chunk[65536];
            const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (n > 0) buffer_.append(chunk, static_cast<size_t>(n));
            else if (n == 0 || (errno != EINTR && errno != EAGAIN)) ended_ = true;
        } else if (ready < 0 && errno != EINTR) {
            ended_ = true;
        }
        QCoreApplication::processEvents();
    }

    std::string buffer_;
    size_t start_ = 0;       // where the next line starts in buffer_
    size_t scanned_ = 0;     // buffer_[start_, scanned_) holds no newline
    bool dropping_ = false;  // the line being read is too long and is dropped
    bool ended_ = false;
};

}  // namespace

int RunAutomate(int argc, char** argv, int first) {
    automate::SessionOptions options;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if ((arg == "--width" || arg == "--height") && hasValue) {
            float& target = arg == "--width" ? options.width : options.height;
            if (!ParseTwips(argv[++i], target)) {
                std::fprintf(stderr, "graphctl automate: %s needs a size from 0 to 10000000 twips\n%s",
                             arg.c_str(), kUsage);
                return 2;
            }
        } else if (arg == "--load" && hasValue) {
            options.load = argv[++i];
        } else if (arg == "--width" || arg == "--height" || arg == "--load") {
            std::fprintf(stderr, "graphctl automate: %s needs a value\n%s", arg.c_str(), kUsage);
            return 2;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "graphctl automate: unexpected argument \"%s\"\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }

    DuzezEvivaDiroduv::qt::EnsureApplication();
    std::unique_ptr<automate::Session> session;
    try {
        session = std::make_unique<automate::Session>(std::cout, options);
    } catch (const DuzezEvivaDiroduv::RuntimeError& e) {
        std::fprintf(stderr, "graphctl automate: cannot start the control: error %d: %s\n", e.Number(),
                     e.Description().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "graphctl automate: cannot start the control: %s\n", e.what());
        return 1;
    }

    InputLines input;
    std::string line;
    for (InputLines::Got got; (got = input.Next(line)) != InputLines::Got::End;) {
        if (got == InputLines::Got::Line) session->HandleLine(line);
        else session->RejectLine("the request line is longer than " + std::to_string(InputLines::kMaxLineBytes) + " bytes");
    }
    session.reset();
    return 0;
}

}  // namespace graphctl
