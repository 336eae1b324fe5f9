// Copying from the pop-up menu: the drawing surface's pixels as they are now
// (the last drawing and any highlight drawn since) become the clipboard's
// only content, without drawing the chart again.
#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

void ControlCore::mnuCopy_Click() {
    platform::Clipboard& clipboard = site_.TheClipboard();
    clipboard.Clear();
    clipboard.SetPicture(*site_.Picture(platform::PictureId::Picture_graph).Image());
}

}  // namespace DuzezEvivaDiroduv
