// The printed page as poppler reads it back (pdftotext -bbox): every text of
// the chart, the tick labels among them, lies inside the page box, for charts
// of the page's shape and of shapes far from it, in either orientation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "overlay/StreamRecords.h"
#include "support/ChildProcess.h"
#include "support/ControlFixture.h"
#include "support/DataTable.h"
#include "support/PdfWords.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::MenuId;
using platform::MsgBoxResult;

using testsupport::PageText;
using testsupport::ReadPage;
using testsupport::Word;

// Prints a chart to a PDF and checks the words read back from it. DrawChart sets up and draws the
// chart, ChartWords counts the words in its recorded texts, and the test prints through the menu
// with a scripted answer, then compares those counts with the words ReadPage finds inside the page
// box. Each case needs that order, since the expected words come from the chart just drawn.
class PrintedPage : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("ded-printed-page-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        ControlFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    void DrawChart() {
        control->Title("Printed Chart");
        control->XAxisLabel("elapsed time");
        control->YAxisLabel("level");
        control->DisplayLegend(true);
        control->ChartType(1);
        // The values run from -12.5 to 47.5 and X ends at 100, so the tick intervals below give
        // the labels "-10" and "100" that the test looks for.
        control->RegisterData(testdata::Table({{0, 0, 25, 50, 75, 100}, {0, -12.5, 30, 20, 47.5, 5}}));
        control->SetSeriesOptions(1, 1, 255, "sensor", 0, 1, 1);
        control->XTickInterval(25);
        control->YTickInterval(10);
        control->Refresh();
    }
    // Each word of every text the chart draws, as the graphics stream records them.
    std::map<std::string, int> ChartWords() {
        int32_t count = 0;
        const Variant stream = control->GraphicsStream(count);
        std::map<std::string, int> words;
        for (const auto& r : testdata::Records(stream, count)) {
            if (r.kind != 14) continue;
            std::istringstream text(CStr(r.fields.at(3)));
            // Splits on white space to match single words on the page: "elapsed time" counts once
            // under "elapsed" and once under "time". A label drawn twice counts twice.
            for (std::string w; text >> w;) ++words[w];
        }
        return words;
    }
    std::filesystem::path dir;
};

TEST_F(PrintedPage, EveryTextOfTheChartIsInsideThePageBox) {
    struct Case {
        // 15 twips make a pixel here, so 12000 x 9000 is 800 x 600.
        float width, height;  // the control, twips
        bool landscape;
        const char* label;
    };
    const Case cases[] = {
        {12000, 9000, true, "800 x 600 landscape"},   {6000, 30000, false, "400 x 2000 portrait"},
        {12000, 9000, false, "800 x 600 portrait"},   {4755, 3315, false, "the control's own size, portrait"},
        {4755, 3315, true, "the control's own size, landscape"}, {30000, 6000, true, "2000 x 400 landscape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Recreate(c.width, c.height);
        DrawChart();
        const std::map<std::string, int> expected = ChartWords();
        // Guards against an expected list without tick labels, which would let the page check pass
        // without testing them.
        ASSERT_GT(expected.count("100"), 0u) << "the last X tick label is drawn";
        ASSERT_GT(expected.count("-10"), 0u) << "and a Y tick label";

        const std::string pdf = (dir / "page.pdf").string();
        site.setPrinterPdf(pdf, 11906, 16838, 600);
        prompts.msgboxAnswers = {c.landscape ? MsgBoxResult::Yes : MsgBoxResult::No};
        site.userChooseMenu(MenuId::mnuPrint);
        ASSERT_EQ(prompts.msgboxTexts.back(), "Printing Finished");

        const PageText page = ReadPage(pdf);
        ASSERT_GT(page.width, 0);
        std::map<std::string, int> onPage;
        for (const Word& w : page.words) {
            const bool inside = w.xMin >= 0 && w.yMin >= 0 && w.xMax <= page.width && w.yMax <= page.height;
            EXPECT_TRUE(inside) << "'" << w.text << "' at " << w.xMin << ", " << w.yMin << " - " << w.xMax << ", "
                                << w.yMax << " on a page of " << page.width << " x " << page.height;
            // A word outside the box is not counted, so a copy elsewhere on the page cannot hide
            // it.
            if (inside) ++onPage[w.text];
        }
        // A word missing from the page reads as 0 and fails; extra copies are accepted.
        for (const auto& [word, times] : expected) EXPECT_GE(onPage[word], times) << "'" << word << "' on the page";
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
