/*
 * Runs a line through the shell, standard error merged in, and gathers all it writes; ShellQuoted
 * fits an argument into such a line.
 */
#include "CommandOutput.h"

#include <cstdio>

namespace testsupport {

std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

std::string ShellQuoted(const std::string& arg) {
    std::string q = "'";
    // A quote closes the quoting, stands escaped, then reopens it: a'b becomes 'a'\''b'.
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace testsupport
