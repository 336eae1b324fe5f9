// A copy of a picture box's image, as the clipboard takes it.
#pragma once

#include <QImage>

#include "DuzezEvivaDiroduv/platform/ControlSite.h"

namespace DuzezEvivaDiroduv::qt {

class QtPicture : public platform::Picture {
public:
    explicit QtPicture(QImage image) : image_(std::move(image)) {}
    int32_t WidthPixels() const override { return image_.width(); }
    int32_t HeightPixels() const override { return image_.height(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace DuzezEvivaDiroduv::qt
