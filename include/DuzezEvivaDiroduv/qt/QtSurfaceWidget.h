// The control surface: an outer frame (the control's whole size, with the
// one-pixel border when BorderStyle is 1) around the client area, which
// holds the constituent controls, paints the back colour and reports the
// surface's own keyboard and mouse input.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "QtSurfaceInput.h"

namespace DuzezEvivaDiroduv::qt {

class QtClientArea : public QWidget {
public:
    QtClientArea(QWidget* parent, InputSink& sink, float tppX, float tppY);
    void SetBackground(const QColor& colour, bool opaque);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { input_.MousePress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { input_.MouseRelease(e); }
    void mouseMoveEvent(QMouseEvent* e) override { input_.MouseMove(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { input_.MouseDoubleClick(e); }
    void keyPressEvent(QKeyEvent* e) override { input_.KeyPress(e); }
    void keyReleaseEvent(QKeyEvent* e) override { input_.KeyRelease(e); }

private:
    SurfaceInput input_;
    QColor background_;
    bool opaque_ = true;
};

class QtSurfaceWidget : public QWidget {
public:
    // resized: called when something other than the site changed the size (a host's layout).
    QtSurfaceWidget(QWidget* parent, InputSink& sink, float tppX, float tppY,
                    std::function<void()> resized);
    QtClientArea* client() const { return client_; }
    void SetBorder(bool border);
    bool Border() const { return border_; }
    // Sets the size without reporting it as a resize from outside.
    void SetSizeQuietly(const QSize& pixels);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void PlaceClient();

    QtClientArea* client_;
    std::function<void()> resized_;
    bool border_ = false;
    bool quiet_ = false;
};

}  // namespace DuzezEvivaDiroduv::qt
