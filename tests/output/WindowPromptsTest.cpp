// Without a script the prompts of printing and export are real modal Qt
// windows: a user (here a timer that looks at the active modal window)
// reads them and answers them, and the chart goes where the answers say.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>

#include "ChartBeforeTheUser.h"
#include "support/ChildProcess.h"
#include "support/UserAtTheScreen.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::MenuId;

using testsupport::Press;
using testsupport::TypeName;
using testsupport::UserAtTheScreen;

using WindowPrompts = ChartBeforeTheUser;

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
