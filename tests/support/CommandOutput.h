// What a shell command writes to its standard output and error, for tests
// that check files with independent readers (pdfinfo, pdftotext, ...).
#pragma once

#include <string>

namespace testsupport {

std::string CommandOutput(const std::string& command);
// The argument quoted for the shell.
std::string ShellQuoted(const std::string& arg);

}  // namespace testsupport
