#include "QtApplication.h"

#include <QApplication>
#include <cstdlib>

namespace DuzezEvivaDiroduv::qt {

bool EnsureApplication() {
    if (QApplication::instance()) return true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "DuzezEvivaDiroduv";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives for the rest of the process
    return true;
}

}  // namespace DuzezEvivaDiroduv::qt
