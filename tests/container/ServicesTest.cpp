// Prompts, the pop-up menu and the current directory, as the control uses them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/ControlFixture.h"
#include "SiteFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::MenuId;
using platform::MsgBoxButtons;
using platform::MsgBoxResult;

// Replaces the dialogs a user would answer by a script, so no test waits for input.
class ServicesTest : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        // The site is given the address, so answers a test sets later are the ones it uses.
        site.setPromptResponder(&prompts);
    }
    ScriptedPrompts prompts;
};

TEST_F(ServicesTest, MessageBoxesAreAnsweredFromTheScript) {
    // One answer for three prompts. Once the script is used up, a Yes/No box is answered No and an
    // OK box OK.
    prompts.msgboxAnswers = {MsgBoxResult::Yes};
    EXPECT_EQ(site.MsgBox("Print in Landscape Mode?", MsgBoxButtons::YesNo), MsgBoxResult::Yes);
    EXPECT_EQ(site.MsgBox("Again?", MsgBoxButtons::YesNo), MsgBoxResult::No);
    EXPECT_EQ(site.MsgBox("Done", MsgBoxButtons::OK), MsgBoxResult::OK);
    EXPECT_EQ(prompts.msgboxTexts, (std::vector<std::string>{"Print in Landscape Mode?", "Again?", "Done"}));
}

TEST_F(ServicesTest, PopupMenuRunsTheChosenItemBeforeReturning) {
    // An empty answer stands for a menu closed without a choice: it counts as opened but runs no
    // item.
    prompts.menuAnswers = {MenuId::mnuPrint, std::nullopt};
    site.PopupMenu();
    site.PopupMenu();
    EXPECT_EQ(prompts.menusOpened, 2);
    EXPECT_EQ(handlers.calls, (std::vector<std::string>{"Menu mnuPrint"}));
}

TEST_F(ServicesTest, SaveDialogAddsTheDefaultExtensionToANameWithoutOne) {
    struct Case {
        std::optional<std::string> typed;
        std::optional<std::string> result;
    };
    // A dot in a folder name is not an extension, so "/tmp/out.d/chart" still gets ".emf", while
    // "chart.wmf" keeps its own. An empty name counts as cancelled.
    const Case cases[] = {
        {"chart", "chart.emf"},
        {"/tmp/out.d/chart", "/tmp/out.d/chart.emf"},
        {"chart.wmf", "chart.wmf"},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
    };
    // The filter holds NUL characters, so its length is passed: 9 + 1 + 5 + 1 = 16. Without it the
    // string would end after "Metafiles".
    platform::SaveFileRequest r{".", "emf", std::string("Metafiles\0*.emf\0", 16), "Save as"};
    for (const Case& c : cases) {
        // The script is replaced for each case, so no answer carries over into the next one.
        prompts.dialogAnswers = {c.typed};
        EXPECT_EQ(site.GetSaveFileName(r), c.result) << c.typed.value_or("(cancelled)");
    }
    EXPECT_EQ(prompts.dialogRequests.back().title, "Save as");
}

TEST_F(ServicesTest, ChangingToAMissingDirectoryIsPathNotFound) {
    const std::string before = site.CurDir();
    // A missing folder, an empty name and an existing file that is no folder all give the same
    // error, and the current directory stays as it was.
    for (const std::string bad : {"/no/such/dir", "", DED_SOURCE_DIR "/CMakeLists.txt"}) {
        try {
            site.ChDir(bad);
            FAIL() << bad << " was accepted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 76);
            EXPECT_EQ(e.Description(), "Path not found");
        }
        EXPECT_EQ(site.CurDir(), before);
    }
    site.ChDir(DED_SOURCE_DIR "/tests");
    // The expected path has its symbolic links resolved, so a source tree reached through a link
    // still matches.
    EXPECT_EQ(std::filesystem::path(site.CurDir()), std::filesystem::canonical(DED_SOURCE_DIR "/tests"));
    site.ChDir(before);
}

TEST_F(ServicesTest, ScreenDeviceContextHasTheScreenResolution) {
    const platform::DcHandle h = site.ScreenDC();
    ASSERT_NE(h, 0);
    auto* dc = platform::DeviceContextRegistry::Find(h);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->GetDeviceCaps(platform::Caps::LOGPIXELSY), 96);
    auto* surface = platform::DeviceContextRegistry::Find(site.hDC());
    ASSERT_NE(surface, nullptr);
    // The surface's context must agree with the screen's: 96 dots to the inch.
    EXPECT_EQ(surface->GetDeviceCaps(platform::Caps::LOGPIXELSX), 96);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
