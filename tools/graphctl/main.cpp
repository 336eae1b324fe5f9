// graphctl: renders charts from data files, shows them in a window, and
// drives the control over the automation protocol.
#include <cstdio>
#include <cstring>

#include "automate/AutomateCommand.h"
#include "render/RenderCommand.h"

namespace {

constexpr const char* kUsage =
    "usage: graphctl <command> [options]\n"
    "commands:\n"
    "  render     draw a chart from a data file into an image or document\n"
    "  view       show a chart from a data file in a window\n"
    "  automate   drive a control with JSON requests on standard input\n";

// Each run function gets the whole argument list and the index of its first own argument.
struct Command {
    const char* name;
    int (*run)(int argc, char** argv, int first);
};

// A new command needs an entry here and a line in kUsage, which is written separately.
constexpr Command kCommands[] = {
    {"render", graphctl::RunRender},
    {"view", graphctl::RunView},
    {"automate", graphctl::RunAutomate},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Help that was asked for goes to standard output with status 0; usage errors go to standard
    // error with status 2.
    if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Options start at index 2, after the program and command names.
    for (const Command& c : kCommands)
        if (!std::strcmp(argv[1], c.name)) return c.run(argc, argv, 2);
    std::fprintf(stderr, "graphctl: unknown command \"%s\"\n%s", argv[1], kUsage);
    return 2;
}
