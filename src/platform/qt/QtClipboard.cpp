/*
 * Puts pictures on the application's clipboard and reads images back, which needs a running
 * application object.
 */
#include "QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "QtPicture.h"

namespace DuzezEvivaDiroduv::qt {

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::SetPicture(const platform::Picture& picture) {
    const auto* p = dynamic_cast<const QtPicture*>(&picture);
    // A picture of another class fails the cast and raises before the clipboard is touched.
    if (!p) Raise(ErrorNumber::InvalidPropertyValue);
    QGuiApplication::clipboard()->setImage(p->image());
}

QImage QtClipboard::image() const { return QGuiApplication::clipboard()->image(); }

}  // namespace DuzezEvivaDiroduv::qt
