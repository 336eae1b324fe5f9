/*
 * Builds the recorder's text for mouse calls: event, surface, button, shift and position, as in
 * "MouseDown UserControl 1 0 4650 3225".
 */
#include "SiteFixture.h"

#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {

std::string RecordedHandlers::Mouse(const char* what, platform::SurfaceId s, int16_t b, int16_t sh,
                                    float x, float y) {
    return std::string(what) + " " + Name(s) + " " + std::to_string(b) + " " + std::to_string(sh) +
           " " + SingleText(x) + " " + SingleText(y);
}

}  // namespace DuzezEvivaDiroduv
