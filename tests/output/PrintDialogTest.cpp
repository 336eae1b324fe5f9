// Print in a window on a display opens Qt's print dialog: the printer or a
// PDF file, copies and the orientation are chosen there, and the control's
// own landscape question is left for where no dialog can be shown (no
// display, scripted answers). The dialog tests need a real window system:
// this program runs them again in a child of its own on a virtual X display
// (Xvfb, no network), and they skip themselves anywhere else.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPrintDialog>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

#include "ChartBeforeTheUser.h"
#include "support/ChildProcess.h"
#include "support/PdfWords.h"
#include "support/UserAtTheScreen.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::MenuId;
using testsupport::Press;
using testsupport::UserAtTheScreen;

constexpr const char* kOnDisplay = "DED_PRINT_DIALOG_ON_DISPLAY";

// An answer for the print dialog; any other window in its place is closed,
// so that a test that went wrong ends instead of waiting.
UserAtTheScreen::Answer InPrintDialog(std::function<bool(QWidget*)> answer) {
    return [answer](QWidget* w) {
        if (!qobject_cast<QPrintDialog*>(w) || !answer(w)) QMetaObject::invokeMethod(w, "reject");
    };
}

// In the print dialog, as a user does it: the PDF entry of the printer list,
// a file name typed, then Properties for the page settings (a window of
// their own).
bool ChoosePdfFileAndOpenProperties(QWidget* dialog, const std::string& path) {
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* file = dialog->findChild<QLineEdit*>("filename");
    auto* properties = dialog->findChild<QPushButton*>("properties");
    const int pdf = printers ? printers->findText("PDF", Qt::MatchContains) : -1;
    EXPECT_TRUE(pdf >= 0 && file) << "the dialog offers a PDF file";
    EXPECT_TRUE(properties && properties->isVisible()) << "and the page settings";
    if (pdf < 0 || !file || !properties || !properties->isVisible()) return false;
    printers->setCurrentIndex(pdf);
    file->setText(QString::fromStdString(path));
    QMetaObject::invokeMethod(properties, "click", Qt::QueuedConnection);
    return true;
}

// The word's box is taller than wide: the text runs up the page.
bool RunsUpThePage(const testsupport::Word& w) { return w.yMax - w.yMin > w.xMax - w.xMin; }

class PrintDialogInChild : public ChartBeforeTheUser {
protected:
    void SetUp() override {
        if (!std::getenv(kOnDisplay)) GTEST_SKIP() << "run on a virtual display by PrintDialog.OnAVirtualDisplay";
        ChartBeforeTheUser::SetUp();
    }
    void TearDown() override {
        if (std::getenv(kOnDisplay)) ChartBeforeTheUser::TearDown();
    }
    // The title's first word on the printed page.
    std::optional<testsupport::Word> Title(const std::string& pdf) {
        for (const testsupport::Word& w : testsupport::ReadPage(pdf).words)
            if (w.text == "Window") return w;
        return std::nullopt;
    }
};

TEST_F(PrintDialogInChild, TheFileAndTheOrientationChosenThereArePrinted) {
    for (const bool landscape : {false, true}) {
        const std::string pdf = (dir / (landscape ? "wide.pdf" : "upright.pdf")).string();
        UserAtTheScreen user;
        user.Then(InPrintDialog([&](QWidget* dialog) { return ChoosePdfFileAndOpenProperties(dialog, pdf); }));
        user.Then([&](QWidget* properties) {
            if (auto* way = properties->findChild<QRadioButton*>(landscape ? "landscape" : "portrait")) way->click();
            QMetaObject::invokeMethod(properties, "accept");
            // Then Print in the dialog beneath.
            QMetaObject::invokeMethod(properties->parentWidget()->window(), "accept", Qt::QueuedConnection);
        });
        user.Then(Press(QMessageBox::Ok));
        site.userChooseMenu(MenuId::mnuPrint);

        EXPECT_EQ(user.seen, (std::vector<std::string>{"print dialog", "window: Printer Properties",
                                                       "OK: Printing Finished"}))
            << "no landscape question";
        const auto title = Title(pdf);
        ASSERT_TRUE(title) << testsupport::CommandOutput({"pdftotext", pdf, "-"});
        EXPECT_EQ(RunsUpThePage(*title), landscape) << "a landscape chart is turned on the upright page";
        EXPECT_FALSE(control->dev.DeviceLandscape);
    }
}

TEST_F(PrintDialogInChild, WithNoPrinterInstalledTheDialogOffersAPdfFile) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    int entries = -1;
    UserAtTheScreen user;
    user.Then(InPrintDialog([&](QWidget* dialog) {
        if (auto* printers = dialog->findChild<QComboBox*>("printers")) entries = printers->count();
        QMetaObject::invokeMethod(dialog, "accept");  // Print, as offered
        return true;
    }));
    user.Then(Press(QMessageBox::Ok));
    site.userChooseMenu(MenuId::mnuPrint);
    EXPECT_EQ(entries, 1) << "the PDF file alone";
    EXPECT_EQ(user.seen, (std::vector<std::string>{"print dialog", "OK: Printing Finished"}));
    EXPECT_TRUE(Title((dir / "chart.pdf").string())) << "a PDF in the current folder";
}

TEST_F(PrintDialogInChild, ACancelledDialogPrintsNothingAndSaysNothing) {
    const QImage before = site.pictureBox(platform::PictureId::Picture_graph).image().copy();
    UserAtTheScreen user;
    user.Then(InPrintDialog([](QWidget*) { return false; }));  // Cancel
    site.userChooseMenu(MenuId::mnuPrint);
    EXPECT_EQ(user.seen, (std::vector<std::string>{"print dialog"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_EQ(site.pictureBox(platform::PictureId::Picture_graph).image(), before);
}

TEST_F(PrintDialogInChild, ScriptedAnswersKeepTheLandscapeQuestion) {
    site.setPromptResponder(&prompts);
    prompts.msgboxAnswers = {platform::MsgBoxResult::Yes, platform::MsgBoxResult::OK};
    site.setPrinterPdf((dir / "scripted.pdf").string(), 11906, 16838, 300);
    UserAtTheScreen user;
    site.userChooseMenu(MenuId::mnuPrint);
    EXPECT_TRUE(user.seen.empty()) << "no dialog: " << user.seen.front();
    EXPECT_EQ(prompts.msgboxTexts, (std::vector<std::string>{"Print in Landscape Mode?", "Printing Finished"}));
    const auto title = Title((dir / "scripted.pdf").string());
    ASSERT_TRUE(title);
    EXPECT_TRUE(RunsUpThePage(*title)) << "the scripted Yes";
}

// Without a display the question stays, as the window prompt tests show.
TEST(PrintDialog, OffscreenThereIsNoDialog) {
    if (std::getenv(kOnDisplay)) GTEST_SKIP() << "on a display";
    qt::QtControlSite site;
    EXPECT_EQ(site.PrintDialog().outcome, platform::PrintDialogOutcome::NotShown);
}

TEST(PrintDialog, OnAVirtualDisplay) {
    if (std::getenv(kOnDisplay)) GTEST_SKIP() << "this is the run on the display";
    if (testsupport::RunCommand({"sh", "-c", "command -v Xvfb"}) != 0) GTEST_SKIP() << "Xvfb is not installed";
    testsupport::VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string out;
    const int status = testsupport::RunCommand({"timeout", "60", self, "--gtest_filter=PrintDialogInChild.*"}, &out,
                                               {{"DISPLAY", display.Name()}, {"QT_QPA_PLATFORM", "xcb"}, {kOnDisplay, "1"}},
                                               true);
    EXPECT_EQ(status, 0) << out;
    const int ran = QPrinterInfo::availablePrinterNames().isEmpty() ? 4 : 3;
    EXPECT_NE(out.find("[  PASSED  ] " + std::to_string(ran) + " tests."), std::string::npos) << out;
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
