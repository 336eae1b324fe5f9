/*
 * A push button that takes no keyboard focus and passes its clicks to a callback.
 */
#include "QtCommandButton.h"

#include <QtDebug>
#include <exception>

namespace DuzezEvivaDiroduv::qt {

QtCommandButton::QtCommandButton(QWidget* parent, float tppX, float tppY,
                                 std::function<void()> clicked)
    : QtConstituent(parent, tppX, tppY), clicked_(std::move(clicked)) {
    setFocusPolicy(Qt::NoFocus);
    QObject::connect(this, &QPushButton::clicked, [this] {
        // A std::exception is logged and ends here, because Qt does not support exceptions thrown
        // through its signal delivery.
        try {
            clicked_();
        } catch (const std::exception& ex) {
            qWarning("DuzezEvivaDiroduv: error in a button event handler: %s", ex.what());
        }
    });
}

}  // namespace DuzezEvivaDiroduv::qt
