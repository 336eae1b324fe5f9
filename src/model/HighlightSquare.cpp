// The selection highlight: a square drawn in the target's current raster
// operation (not-XOR while selecting), so drawing it twice restores the
// picture. 113 drawing units wide, centred on SelectedPointPos.
#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

void ControlCore::ApplyHighlightSquare() {
    const float x = static_cast<float>(sel.SelectedPointPos[0]);
    const float y = static_cast<float>(sel.SelectedPointPos[1]);
    DeviceRectangle(x - 56, y - 56, x + 57, y + 57, 0, -1);
}

}  // namespace DuzezEvivaDiroduv
