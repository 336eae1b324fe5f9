// A scroll bar of the control: Change when its value has changed (after a
// click, at the end of a drag, or when the program sets it), Scroll while
// the user drags the box.
#pragma once

#include <QScrollBar>
#include <functional>

#include "DuzezEvivaDiroduv/platform/ControlSite.h"
#include "QtConstituent.h"

namespace DuzezEvivaDiroduv::qt {

class QtScrollBar : public QtConstituent<QScrollBar, platform::ScrollBar> {
public:
    // notify(true) for Change, notify(false) for Scroll.
    QtScrollBar(QWidget* parent, Qt::Orientation orientation, float tppX, float tppY,
                std::function<void(bool change)> notify);

    int16_t Min() const override { return static_cast<int16_t>(minimum()); }
    int16_t Max() const override { return static_cast<int16_t>(maximum()); }
    int16_t Value() const override;
    // Outside Min..Max is refused with 380; a new value raises Change.
    void SetValue(int16_t value) override;
    void SetRange(int16_t min, int16_t max);  // no event

    // The user moves the box to value (a value past an end stops at that
    // end): with change, the Change event follows; without, the Scroll event
    // alone (dragging).
    void UserMove(int16_t value, bool change);

    // Sets the value without any event (the container restoring its design).
    void SetValueQuietly(int16_t value);

private:
    std::function<void(bool)> notify_;
};

}  // namespace DuzezEvivaDiroduv::qt
