// The system clipboard; a picture goes on it as an image (a bitmap).
#pragma once

#include <QImage>

#include "DuzezEvivaDiroduv/platform/ControlSite.h"

namespace DuzezEvivaDiroduv::qt {

class QtClipboard : public platform::Clipboard {
public:
    void Clear() override;
    // Only pictures of this container's picture boxes can be put there (380 otherwise).
    void SetPicture(const platform::Picture& picture) override;
    // The clipboard's image, null when it holds none.
    QImage image() const;
};

}  // namespace DuzezEvivaDiroduv::qt
