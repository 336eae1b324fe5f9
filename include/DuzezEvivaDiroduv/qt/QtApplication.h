// The one Qt application object of the process, created on first use so
// that tests, graphctl and embedding hosts can all rely on it.
#pragma once

namespace DuzezEvivaDiroduv::qt {

// Creates the QApplication when none exists yet (with the offscreen
// platform when no display is set), and returns whether one exists.
bool EnsureApplication();

}  // namespace DuzezEvivaDiroduv::qt
