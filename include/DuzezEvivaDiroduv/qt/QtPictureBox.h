// A picture box: a widget showing an image it owns. Everything drawn through
// its device context lands in that image, which survives repaints and keeps
// its content when the box is resized (new area in the back colour).
#pragma once

#include <QImage>
#include <QWidget>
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
    int32_t dpiX_, dpiY_;
    std::unique_ptr<SurfaceInput> input_;
    QImage image_;
    OwnedDeviceContext dc_;
    int32_t backColour_ = 0xFFFFFF;
    int32_t fillColour_ = 0;
    int16_t drawMode_ = 13;
    int16_t drawWidth_ = 1;
};

}  // namespace DuzezEvivaDiroduv::qt
