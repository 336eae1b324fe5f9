// The save-file dialog as the export asks for it, and the return to the
// folder that was current before the dialog could browse elsewhere.
#include <string>

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

void ControlCore::AskSaveFileName(std::string& FileName, std::string& DefExt, std::string& Filter,
                                   std::string& Title, int32_t& Result) {
    platform::SaveFileRequest request;
    // The dialog takes its filter as descriptions and patterns separated by NULs.
    request.filter = Filter;
    for (size_t bar = request.filter.find('|'); bar != std::string::npos; bar = request.filter.find('|'))
        request.filter[bar] = '\0';
    request.initialDir = FileName.empty() ? "." : FileName;
    request.defaultExt = DefExt;
    request.title = Title;

    const std::optional<std::string> chosen = site_.GetSaveFileName(request);
    if (!chosen) {
        Result = -1;
        return;
    }
    std::string path = *chosen;
    const size_t first = path.find_first_not_of(' ');
    path = first == std::string::npos ? std::string() : path.substr(first, path.find_last_not_of(' ') - first + 1);
    while (!path.empty() && path.back() == '\0') path.pop_back();
    FileName = path;
    Result = 0;
}

// The platform has no drive letters: making the drive current is part of
// making the folder current.
void ControlCore::ChangeDirectory(const std::string& Path) { site_.ChDir(Path); }

}  // namespace DuzezEvivaDiroduv
