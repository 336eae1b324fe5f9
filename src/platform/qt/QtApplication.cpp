#include "QtApplication.h"

#include <QApplication>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace DuzezEvivaDiroduv::qt {

namespace {

// Qt wants a private runtime folder and warns on standard error without one
// (as on a bare CI machine); give it the one it would pick, made private.
void EnsureRuntimeDir() {
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    std::string dir = "/tmp/runtime-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & 077) == 0)
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
}

}  // namespace

bool EnsureApplication() {
    if (QApplication::instance()) return true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureRuntimeDir();
    static int argc = 1;
    static char name[] = "DuzezEvivaDiroduv";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives for the rest of the process
    return true;
}

}  // namespace DuzezEvivaDiroduv::qt
