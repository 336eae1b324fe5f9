#include "QtPictureBox.h"

#include <QWheelEvent>

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "QtColour.h"
#include "QtPicture.h"
#include "QtRasterImage.h"

namespace DuzezEvivaDiroduv::qt {

namespace {

QPainter::CompositionMode CompositionFor(int16_t drawMode) {
    switch (drawMode) {
        case 1: return QPainter::RasterOp_ClearDestination;
        case 6: return QPainter::RasterOp_NotDestination;
        case 7: return QPainter::RasterOp_SourceXorDestination;
        case 10: return QPainter::RasterOp_NotSourceXorDestination;
        case 16: return QPainter::RasterOp_SetDestination;
        default: return QPainter::CompositionMode_SourceOver;
    }
}

}  // namespace

QtPictureBox::QtPictureBox(QWidget* parent, float tppX, float tppY, int32_t dpiX, int32_t dpiY,
                           InputSink* input, platform::SurfaceId id)
    : QtConstituent(parent, tppX, tppY), dpiX_(dpiX), dpiY_(dpiY), deviceDpiX_(dpiX), deviceDpiY_(dpiY),
      image_(NewRasterImage(QSize(1, 1), dpiX, dpiY, Qt::white)) {
    if (input) {
        input_ = std::make_unique<SurfaceInput>(*input, id, tppX, tppY);
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QtPictureBox::~QtPictureBox() { dc_.Release(); }

QImage& QtPictureBox::image() {
    dc_.Finish();
    return image_;
}

QSize QtPictureBox::DevicePixels() const {
    if (deviceDpiX_ == dpiX_ && deviceDpiY_ == dpiY_) return QSize(PixelWidth(), PixelHeight());
    return QSize(static_cast<int>(std::lround(PixelWidth() * PixelRatioX())),
                 static_cast<int>(std::lround(PixelHeight() * PixelRatioY())));
}

QImage QtPictureBox::NewImage(const QColor& fill) const {
    return NewRasterImage(DevicePixels(), deviceDpiX_, deviceDpiY_, fill);
}

void QtPictureBox::SetDeviceResolution(int32_t deviceDpiX, int32_t deviceDpiY) {
    if (deviceDpiX <= 0 || deviceDpiY <= 0) Raise(ErrorNumber::InvalidPropertyValue);
    if (deviceDpiX == deviceDpiX_ && deviceDpiY == deviceDpiY_) return;
    dc_.Finish();
    const int32_t keptX = deviceDpiX_, keptY = deviceDpiY_;
    deviceDpiX_ = deviceDpiX;
    deviceDpiY_ = deviceDpiY;
    QImage resampled;
    try {
        resampled = NewImage(ToQColor(backColour_));
    } catch (...) {
        deviceDpiX_ = keptX;
        deviceDpiY_ = keptY;
        throw;
    }
    {
        // Until the next drawing the box shows what it had, at the new density.
        QPainter p(&resampled);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(resampled.rect(), image_);
    }
    image_ = resampled;
    dc_.SetResolution(deviceDpiX_, deviceDpiY_, PixelRatioX());
    update();
}

void QtPictureBox::OnPixelSizeChanged() {
    dc_.Finish();
    QImage grown = NewImage(ToQColor(backColour_));
    {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
    update();
}

void QtPictureBox::Cls() {
    dc_.Finish();
    image_.fill(ToQColor(backColour_));
    update();
}

platform::DcHandle QtPictureBox::hDC() {
    const bool fresh = dc_.Context() == nullptr;
    const platform::DcHandle h = dc_.Handle(&image_, deviceDpiX_, deviceDpiY_, PixelRatioX());
    if (fresh && dc_.Context()) {
        dc_.Context()->SetROP2(drawMode_);
        // A picture box writes its text transparently (the platform's
        // FontTransparent default), so a text drawn over the chart leaves
        // the lines beneath it standing instead of punching a white cell.
        dc_.Context()->SetBkMode(platform::kTransparent);
    }
    return h;
}

void QtPictureBox::SetBackColor(int32_t colour) {
    backColour_ = colour;
    Cls();  // a new back colour erases the box, as on the platform
}

void QtPictureBox::SetDrawMode(int16_t mode) {
    if (mode < 1 || mode > 16) Raise(ErrorNumber::InvalidPropertyValue);
    drawMode_ = mode;
    // The box's device context draws with the box's raster operation.
    if (dc_.Context()) dc_.Context()->SetROP2(mode);
}

void QtPictureBox::SetDrawWidth(int16_t width) {
    if (width < 1) Raise(ErrorNumber::InvalidPropertyValue);
    drawWidth_ = width;
}

void QtPictureBox::LineBox(float x1, float y1, float x2, float y2, int32_t colour) {
    dc_.Finish();
    // In device pixels: the host's pixels times the density, the width too.
    const double rx = PixelRatioX(), ry = PixelRatioY();
    const auto px = [&](float t) { return ToPixels(t, static_cast<float>(TwipsPerPixelX() / rx)); };
    const auto py = [&](float t) { return ToPixels(t, static_cast<float>(TwipsPerPixelY() / ry)); };
    const int left = std::min(px(x1), px(x2)), right = std::max(px(x1), px(x2));
    const int top = std::min(py(y1), py(y2)), bottom = std::max(py(y1), py(y2));
    const int w = std::max(1, static_cast<int>(std::lround(drawWidth_ * rx)));

    QPainter p(&image_);
    p.setCompositionMode(CompositionFor(drawMode_));
    // The inside first, then the outline, so that no pixel is painted twice
    // (which would cancel itself in an exclusive-or mode).
    const QRect outer(QPoint(left, top), QPoint(right, bottom));
    const QRect inner = outer.adjusted(w, w, -w, -w);
    if (inner.isValid()) p.fillRect(inner, ToQColor(fillColour_));
    QRegion ring = QRegion(outer).subtracted(inner.isValid() ? QRegion(inner) : QRegion());
    for (const QRect& r : ring) p.fillRect(r, ToQColor(colour));
    p.end();
    update();
}

void QtPictureBox::Refresh() {
    dc_.Finish();
    update();
}

std::shared_ptr<platform::Picture> QtPictureBox::Image() const {
    const_cast<OwnedDeviceContext&>(dc_).Finish();
    return std::make_shared<QtPicture>(image_.copy());
}

void QtPictureBox::RestoreDefaults() {
    fillColour_ = 0;
    drawWidth_ = 1;
    SetDrawMode(13);
    SetBackColor(0xFFFFFF);
}

void QtPictureBox::paintEvent(QPaintEvent*) {
    dc_.Finish();
    if (ratioWatcher_) ratioWatcher_();
    QPainter p(this);
    p.fillRect(rect(), ToQColor(backColour_));
    if (deviceDpiX_ == dpiX_ && deviceDpiY_ == dpiY_) {
        p.drawImage(0, 0, image_);
        return;
    }
    // The image's pixels are the screen's own where its ratio is the box's.
    p.drawImage(QRectF(0, 0, image_.width() / PixelRatioX(), image_.height() / PixelRatioY()), image_);
}

// A box that reports no input keeps it to itself: input on a constituent
// control never reaches the control surface beneath it.
void QtPictureBox::mousePressEvent(QMouseEvent* e) { if (input_) input_->MousePress(e); e->accept(); }
void QtPictureBox::mouseReleaseEvent(QMouseEvent* e) { if (input_) input_->MouseRelease(e); e->accept(); }
void QtPictureBox::mouseMoveEvent(QMouseEvent* e) { if (input_) input_->MouseMove(e); e->accept(); }
void QtPictureBox::mouseDoubleClickEvent(QMouseEvent* e) { if (input_) input_->MouseDoubleClick(e); e->accept(); }
void QtPictureBox::wheelEvent(QWheelEvent* e) {
    if (input_) input_->Wheel(e);
    e->accept();
}
void QtPictureBox::keyPressEvent(QKeyEvent* e) { if (input_) input_->KeyPress(e); else QWidget::keyPressEvent(e); }
void QtPictureBox::keyReleaseEvent(QKeyEvent* e) { if (input_) input_->KeyRelease(e); else QWidget::keyReleaseEvent(e); }

}  // namespace DuzezEvivaDiroduv::qt
