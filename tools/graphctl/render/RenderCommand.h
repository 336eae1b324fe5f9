// `graphctl render` and `graphctl view`.
#pragma once

namespace graphctl {

int RunRender(int argc, char** argv, int first);
int RunView(int argc, char** argv, int first);

}  // namespace graphctl
