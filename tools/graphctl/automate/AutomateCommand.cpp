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
class InputLines {
public:
    // The next line without its newline; false at the end of input.
    bool Next(std::string& line) {
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                line.assign(buffer_, 0, end);
                buffer_.erase(0, end + 1);
                return true;
            }
            if (ended_) {
                if (buffer_.empty()) return false;
                line.swap(buffer_);
                buffer_.clear();
                return true;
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
    while (input.Next(line)) session->HandleLine(line);
    session.reset();
    return 0;
}

}  // namespace graphctl
