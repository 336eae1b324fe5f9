// Without a script the prompts of printing and export are real modal Qt
// windows: a user (here a timer that looks at the active modal window)
// reads them and answers them, and the chart goes where the answers say.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "support/ChildProcess.h"
#include "support/ControlFixture.h"
#include "support/DataTable.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::MenuId;

// Types a file name into a file dialog's name field, as the user does.
void TypeName(QFileDialog* dialog, const QString& name) {
    if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) edit->setText(name);
}

// Answers whatever modal window comes up next with the next of its answers,
// and notes what each window showed.
class UserAtTheScreen {
public:
    using Answer = std::function<void(QWidget*)>;

    UserAtTheScreen() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(10);
    }
    void Then(Answer a) { answers_.push_back(std::move(a)); }
    std::vector<std::string> seen;  // "YesNo: text", "OK: text", "dialog: title"

private:
    void Look() {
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
    static QWidget* ModalWindow() {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) return w;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal()) return w;
        return nullptr;
    }

    QTimer timer_;
    std::deque<Answer> answers_;
    int ticksSinceAnswer_ = 0;
};

UserAtTheScreen::Answer Press(QMessageBox::StandardButton button) {
    return [button](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) box->button(button)->click();
    };
}

class WindowPrompts : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        site.setPromptResponder(nullptr);
        dir = std::filesystem::temp_directory_path() / ("ded-prompts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        startDir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        control->Title("Window Chart");
        control->RegisterData(testdata::Table({{0, 1, 2, 3}, {0, 4, 6, 5}}));
        control->Refresh();
    }
    void TearDown() override {
        std::filesystem::current_path(startDir);
        ControlFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir, startDir;
};

TEST_F(WindowPrompts, PrintingAsksAboutLandscapeAndSaysWhenItIsDone) {
    const std::string pdf = (dir / "window.pdf").string();
    site.setPrinterPdf(pdf, 11906, 16838, 300);
    UserAtTheScreen user;
    user.Then(Press(QMessageBox::Yes));
    std::string infoWhenTold;
    user.Then([&](QWidget* w) {
        // The page has been sent by the time the user is told.
        infoWhenTold = testsupport::CommandOutput({"pdfinfo", pdf});
        Press(QMessageBox::Ok)(w);
    });
    site.userChooseMenu(MenuId::mnuPrint);
    EXPECT_NE(infoWhenTold.find("Pages:           1\n"), std::string::npos) << infoWhenTold;

    EXPECT_EQ(user.seen, (std::vector<std::string>{"YesNo: Print in Landscape Mode?", "OK: Printing Finished"}));
    const std::string text = testsupport::CommandOutput({"pdftotext", pdf, "-"});
    EXPECT_NE(text.find("Window Chart"), std::string::npos) << text;
    EXPECT_FALSE(control->dev.DeviceLandscape);
}

TEST_F(WindowPrompts, ExportAsksForTheFileInASaveDialog) {
    std::vector<std::string> filters;
    std::string shownDir;
    UserAtTheScreen user;
    user.Then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        for (const QString& f : dialog->nameFilters()) filters.push_back(f.toStdString());
        shownDir = dialog->directory().absolutePath().toStdString();
        EXPECT_EQ(dialog->defaultSuffix().toStdString(), "emf");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->setProperty("typed", "typed");
        TypeName(dialog, "typed");  // the user types a name without an extension
        QMetaObject::invokeMethod(dialog, "accept");
    });
    user.Then(Press(QMessageBox::Ok));
    site.userChooseMenu(MenuId::mnuEMF);

    EXPECT_EQ(user.seen,
              (std::vector<std::string>{"dialog: Enter name of EMF export file", "OK: EMF Export complete"}));
    EXPECT_EQ(filters, (std::vector<std::string>{"EMF files (*.emf)", "All files (*.*)"}));
    EXPECT_EQ(shownDir, std::filesystem::canonical(dir).string()) << "the current folder is offered first";
    EXPECT_TRUE(std::filesystem::exists(dir / "typed.emf"));
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
