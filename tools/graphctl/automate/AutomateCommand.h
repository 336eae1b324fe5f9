// `graphctl automate [--width TWIPS] [--height TWIPS] [--load PROPERTYFILE]`:
// drives one control over JSON lines on standard input and output.
#pragma once

namespace graphctl {

int RunAutomate(int argc, char** argv, int first);

}  // namespace graphctl
