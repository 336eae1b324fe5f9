#include "QtScrollBar.h"

#include <QSignalBlocker>
#include <QtDebug>
#include <algorithm>
#include <exception>

namespace DuzezEvivaDiroduv::qt {

namespace {

// Errors raised by the control while handling real input cannot pass through Qt's signals.
void Guarded(const std::function<void(bool)>& notify, bool change) {
    try {
        notify(change);
    } catch (const std::exception& ex) {
        qWarning("DuzezEvivaDiroduv: error in a scroll bar event handler: %s", ex.what());
    }
}

}  // namespace

QtScrollBar::QtScrollBar(QWidget* parent, Qt::Orientation orientation, float tppX, float tppY,
                         std::function<void(bool)> notify)
    : QtConstituent(parent, tppX, tppY), notify_(std::move(notify)) {
    setOrientation(orientation);
    // Without tracking the value changes only when a drag ends, as the
    // platform raises Change; the drag itself raises Scroll.
    setTracking(false);
    setPageStep(1);
    setSingleStep(1);
    QObject::connect(this, &QScrollBar::valueChanged, [this](int) { Guarded(notify_, true); });
    QObject::connect(this, &QScrollBar::sliderMoved, [this](int) { Guarded(notify_, false); });
}

int16_t QtScrollBar::Value() const {
    // While the box is dragged, the value is where the box is.
    return static_cast<int16_t>(isSliderDown() ? sliderPosition() : value());
}

void QtScrollBar::SetValueQuietly(int16_t v) {
    const QSignalBlocker block(this);
    setValue(v);
}

void QtScrollBar::SetValue(int16_t v) {
    if (v < minimum() || v > maximum()) Raise(ErrorNumber::InvalidPropertyValue);
    if (v == value()) return;
    SetValueQuietly(v);
    notify_(true);
}

void QtScrollBar::SetRange(int16_t min, int16_t max) {
    const QSignalBlocker block(this);
    setRange(min, max);
}

void QtScrollBar::UserMove(int16_t v, bool change) {
    // The box cannot be pushed past either end: a move beyond one stops there.
    v = static_cast<int16_t>(std::clamp<int>(v, minimum(), maximum()));
    // The event always follows: the user's click or drag happened even when
    // the bar was already at that value (a bar held at an end by a refused step).
    SetValueQuietly(v);
    notify_(change);
}

}  // namespace DuzezEvivaDiroduv::qt
