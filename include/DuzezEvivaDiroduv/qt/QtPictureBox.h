// A picture box: a widget showing an image it owns. Everything drawn through
// its device context lands in that image, which survives repaints and keeps
// its content when the box is resized (new area in the back colour).
//
// On a high-density screen the image holds the device's pixels: its device
// context reports the finer resolution, so the control draws the same chart
// at full resolution, and the box shows it pixel for pixel. Positions and
// sizes stay in twips and in the pixels the host sees.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "DuzezEvivaDiroduv/platform/ControlSite.h"
#include "QtConstituent.h"
#include "QtOwnedDeviceContext.h"
#include "QtSurfaceInput.h"

namespace DuzezEvivaDiroduv::qt {

class QtPictureBox : public QtConstituent<QWidget, platform::PictureBox> {
public:
    // input: where its keyboard and mouse input goes; nullptr for a box that reports none.
    QtPictureBox(QWidget* parent, float tppX, float tppY, int32_t dpiX, int32_t dpiY,
                 InputSink* input = nullptr, platform::SurfaceId id = platform::SurfaceId::Picture_graph);
    ~QtPictureBox() override;

    // The kept image, with all drawing so far in it.
    QImage& image();

    // Device pixels to each pixel the host sees, as resolutions: the image
    // holds deviceDpi / dpi times the pixels. What is drawn is kept, resampled.
    void SetDeviceResolution(int32_t deviceDpiX, int32_t deviceDpiY);
    double PixelRatioX() const { return static_cast<double>(deviceDpiX_) / dpiX_; }
    double PixelRatioY() const { return static_cast<double>(deviceDpiY_) / dpiY_; }
    // Runs when the box is shown on a screen whose device pixel ratio differs
    // from the image's, so that the site can follow the window.
    void SetRatioWatcher(std::function<void()> watcher) { ratioWatcher_ = std::move(watcher); }

    void Cls() override;
    platform::DcHandle hDC() override;
    float ScaleWidth() const override { return Width(); }   // no border
    float ScaleHeight() const override { return Height(); }
    int32_t BackColor() const override { return backColour_; }
    void SetBackColor(int32_t colour) override;
    int16_t DrawMode() const override { return drawMode_; }
    void SetDrawMode(int16_t mode) override;
    int16_t DrawWidth() const override { return drawWidth_; }
    void SetDrawWidth(int16_t width) override;
    int32_t FillColor() const override { return fillColour_; }
    void SetFillColor(int32_t colour) override { fillColour_ = colour; }
    void LineBox(float x1, float y1, float x2, float y2, int32_t colour) override;
    void Refresh() override;
    std::shared_ptr<platform::Picture> Image() const override;

    // Back to a new box's settings: white, copy pen, width 1, image erased.
    void RestoreDefaults();

protected:
    void OnPixelSizeChanged() override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QSize DevicePixels() const;
    QImage NewImage(const QColor& fill) const;

    int32_t dpiX_, dpiY_;
    int32_t deviceDpiX_, deviceDpiY_;
    std::function<void()> ratioWatcher_;
    std::unique_ptr<SurfaceInput> input_;
    QImage image_;
    OwnedDeviceContext dc_;
    int32_t backColour_ = 0xFFFFFF;
    int32_t fillColour_ = 0;
    int16_t drawMode_ = 13;
    int16_t drawWidth_ = 1;
};

}  // namespace DuzezEvivaDiroduv::qt
