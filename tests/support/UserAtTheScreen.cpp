#include "UserAtTheScreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>

namespace testsupport {

void TypeName(QFileDialog* dialog, const QString& name) {
    if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) edit->setText(name);
}

UserAtTheScreen::UserAtTheScreen() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(10);
}

void UserAtTheScreen::Look() {
    QWidget* w = ModalWindow();
    if (!w) return;
    if (w->property("answered").toBool()) {
        // A file dialog that was still loading its folder may have put
        // its own text over the typed name and stayed open; a user would
        // type the name again and press Save again.
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog && ++ticksSinceAnswer_ % 20 == 0) {
            TypeName(dialog, dialog->property("typed").toString());
            QMetaObject::invokeMethod(dialog, "accept");
        }
        return;
    }
    w->setProperty("answered", true);
    ticksSinceAnswer_ = 0;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        const bool yesNo = box->standardButtons() == (QMessageBox::Yes | QMessageBox::No);
        seen.push_back((yesNo ? "YesNo: " : "OK: ") + box->text().toStdString());
    } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
        seen.push_back("dialog: " + dialog->windowTitle().toStdString());
    } else if (qobject_cast<QPrintDialog*>(w)) {
        seen.push_back("print dialog");
    } else {
        seen.push_back("window: " + w->windowTitle().toStdString());
    }
    if (answers_.empty()) {  // a window nobody expected: dismissed, so the test fails instead of waiting
        seen.push_back("unexpected: " + w->windowTitle().toStdString());
        QMetaObject::invokeMethod(w, "reject");
        return;
    }
    Answer a = std::move(answers_.front());
    answers_.pop_front();
    a(w);
}

// The modal window on the screen. Whether one counts as active depends on
// the window system (offscreen sometimes activates none), so look at all.
QWidget* UserAtTheScreen::ModalWindow() {
    if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal()) return w;
    return nullptr;
}

UserAtTheScreen::Answer Press(QMessageBox::StandardButton button) {
    return [button](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) box->button(button)->click();
    };
}

}  // namespace testsupport
