#include "AutomateCommand.h"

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

    std::string line;
    while (std::getline(std::cin, line)) session->HandleLine(line);
    session.reset();
    return 0;
}

}  // namespace graphctl
