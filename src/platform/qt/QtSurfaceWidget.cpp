/*
 * Nests a client area inside an outer widget that draws an optional one-pixel border around it.
 * Any change of size or border goes through PlaceClient, which fits the client inside the border.
 * Resizes the owner did not ask for are passed on through resized_, and quiet_ marks those it did.
 */
#include "QtSurfaceWidget.h"

#include <QPainter>
#include <QResizeEvent>
#include <QtDebug>
#include <exception>

namespace DuzezEvivaDiroduv::qt {

QtClientArea::QtClientArea(QWidget* parent, InputSink& sink, float tppX, float tppY)
    : QWidget(parent), input_(sink, platform::SurfaceId::UserControl, tppX, tppY) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking Qt sends moves only while a button is held.
    setMouseTracking(true);
}

void QtClientArea::SetBackground(const QColor& colour, bool opaque) {
    background_ = colour;
    opaque_ = opaque;
    update();
}

void QtClientArea::paintEvent(QPaintEvent*) {
    if (!opaque_) return;
    QPainter p(this);
    p.fillRect(rect(), background_);
}

QtSurfaceWidget::QtSurfaceWidget(QWidget* parent, InputSink& sink, float tppX, float tppY,
                                 std::function<void()> resized)
    : QWidget(parent), client_(new QtClientArea(this, sink, tppX, tppY)),
      resized_(std::move(resized)) {
    PlaceClient();
}

void QtSurfaceWidget::SetBorder(bool border) {
    border_ = border;
    PlaceClient();
    update();
}

void QtSurfaceWidget::SetSizeQuietly(const QSize& pixels) {
    // A visible widget gets its resizeEvent inside resize(), so the flag has to be up around that
    // call.
    quiet_ = true;
    resize(pixels);
    quiet_ = false;
    // A hidden widget gets no resizeEvent until it is shown, so the client is placed here as well.
    PlaceClient();
}

void QtSurfaceWidget::PlaceClient() {
    const int b = border_ ? 1 : 0;
    // A bordered widget 1 pixel wide would leave 1 - 2 = -1; the client gets 0.
    client_->setGeometry(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

void QtSurfaceWidget::resizeEvent(QResizeEvent* e) {
    PlaceClient();
    // A hidden widget reports its size when it is first shown; only a size
    // that differs from the one the site set is a resize from outside.
    if (quiet_ || e->size() == e->oldSize()) return;
    try {
        resized_();
    } catch (const std::exception& ex) {
        qWarning("DuzezEvivaDiroduv: error in the resize event handler: %s", ex.what());
    }
}

void QtSurfaceWidget::paintEvent(QPaintEvent*) {
    if (!border_) return;
    QPainter p(this);
    p.setPen(Qt::black);
    // drawRect's right and bottom lines fall one pixel beyond the rectangle's size, hence the -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace DuzezEvivaDiroduv::qt
