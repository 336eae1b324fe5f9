// A user at the screen, for tests of the real modal windows: a timer looks
// at the modal window that is up and answers it with the next answer given,
// noting what each window showed.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Types a file name into a file dialog's name field, as the user does.
void TypeName(QFileDialog* dialog, const QString& name);

class UserAtTheScreen {
public:
    using Answer = std::function<void(QWidget*)>;

    UserAtTheScreen();
    void Then(Answer a) { answers_.push_back(std::move(a)); }
    // "YesNo: text", "OK: text", "dialog: title" (a file dialog), "print dialog",
    // "window: title" (any other), then "unexpected: title" for one that no
    // answer was left for (dismissed).
    std::vector<std::string> seen;

private:
    void Look();
    static QWidget* ModalWindow();

    QTimer timer_;
    std::deque<Answer> answers_;
    int ticksSinceAnswer_ = 0;
};

// Presses that button of a message box.
UserAtTheScreen::Answer Press(QMessageBox::StandardButton button);

}  // namespace testsupport
