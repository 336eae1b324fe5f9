// Saved settings through graphctl, as a script meets them: the host verbs
// save and new with load, automate --load, render --settings; a failed save
// keeps the previous file, a damaged file gives its rows and the error.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"

namespace {

using namespace std::chrono_literals;
using DuzezEvivaDiroduv::platform::PropertyTextFile;
using testsupport::ChildProcess;

// Each test runs graphctl as a child process and judges it by its answers, its standard error and
// its exit status, which Automate gathers in a Transcript. SetUp first has graphctl save a file
// with three changed settings, and the tests load, cut or try to overwrite around that file. Every
// run is a new process, so settings pass from one to the next only through the file. A status of
// -1 means that no exit status has been stored yet.
struct Transcript {
    std::vector<QJsonObject> responses;  // the lines with "ok", parsed
    std::string errors;                  // standard error
    int status = -1;
};

Transcript Automate(const std::vector<std::string>& requests, const std::vector<std::string>& options = {}) {
    // The name is the same for all runs of this process, so they must follow one another; each run
    // removes the file when it is done.
    const std::string errFile =
        (std::filesystem::temp_directory_path() / ("ded-settings-err-" + std::to_string(::getpid()))).string();
    std::string command = testsupport::ShellQuoted(DED_GRAPHCTL) + " automate";
    for (const std::string& o : options) command += " " + testsupport::ShellQuoted(o);
    // The shell is there for the redirection: it keeps error messages out of the stream of JSON
    // lines read below.
    ChildProcess p({"sh", "-c", command + " 2>" + testsupport::ShellQuoted(errFile)});
    for (const std::string& r : requests) p.Write(r + "\n");
    // All requests are written before the first answer is read, and the closed input tells
    // graphctl that no more will come. That suits short scripts; a long one could fill the pipes
    // while neither side reads.
    p.CloseInput();
    Transcript run;
    while (auto line = p.ReadLine(30s)) {
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(*line)).object();
        // A line that is not a JSON object parses to an empty one and is dropped here, like output
        // without "ok". So the tests can match answers to requests by position.
        if (o.contains("ok")) run.responses.push_back(o);
    }
    // Waiting for the exit first makes sure that standard error is complete when it is read.
    run.status = p.Wait(30s);
    run.errors = testsupport::ReadAll(errFile);
    std::filesystem::remove(errFile);
    return run;
}

// A response without an error gives 0, because Qt returns empty values for missing keys.
int ErrorNumber(const QJsonObject& response) { return response.value("error").toObject().value("number").toInt(); }

using testsupport::ReadAll;

class SettingsCommands : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ded-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        file = (dir / "form.txt").string();
        // 60 and 2 differ from the values of a new control, so reading them back later proves that
        // the file was loaded. The path goes into the JSON as it is and must not contain quotes or
        // backslashes.
        const Transcript saved = Automate({
            R"({"let": "Title", "value": "Saved Settings"})",
            R"({"let": "MarkerSize", "value": 60})",
            R"({"let": "ZoomYType", "value": 2})",
            R"({"host": "save", "file": ")" + file + R"("})",
        });
        // Three settings and the save make four answers. A failed ASSERT in SetUp keeps the test
        // body from running without its file.
        ASSERT_EQ(saved.responses.size(), 4u);
        ASSERT_TRUE(saved.responses.back().value("ok").toBool());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string file;
};

TEST_F(SettingsCommands, TheSavedFileHoldsAll42EntriesInOrder) {
    std::istringstream lines(ReadAll(file));
    std::vector<std::string> names;
    // An entry's name ends at its first space; blank lines and comments are passed over. Comparing
    // the whole list catches a missing, an extra and a misplaced entry alike.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line.substr(0, line.find(' ')));
    const std::vector<std::string> inOrder = {
        "BackColor", "ForeColor", "Enabled", "Font", "BackStyle", "BorderStyle", "ChartType",
        "DisplayLegend", "DisplayAxes", "PlotPoints", "Title", "TitleFont", "YAxisMin", "YAxisMax",
        "YTickInterval", "YAxisType", "YAxisCutoff", "YAxisLabel", "XAxisMin", "XAxisMax", "XTickInterval",
        "XAxisType", "XAxisCutoff", "XAxisLabel", "DataNull", "MarkerSize", "XBaseLog", "YBaseLog",
        "SetMargins", "YAxisTopMargin", "YAxisBottomMargin", "XAxisLeftMargin", "XAxisRightMargin", "DoZoom",
        "ZoomXSplit", "ZoomXSplitLeft", "ZoomXSplitRight", "ZoomYSplit", "ZoomYSplitTop", "ZoomYSplitBottom",
        "ZoomXType", "ZoomYType"};
    EXPECT_EQ(names, inOrder);
    // The line breaks on both sides make this a match for the complete line and not for a part of
    // one.
    EXPECT_NE(ReadAll(file).find("\nTitle String \"Saved Settings\"\n"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left beside it";
}

TEST_F(SettingsCommands, ANewInstanceAndAStartedOneReadTheFile) {
    const std::vector<std::string> gets = {R"({"get": "Title"})", R"({"get": "MarkerSize"})",
                                           R"({"get": "ZoomYType"})"};
    // first is the position of the Title's answer: 1 when the request that creates the instance is
    // answered before it, 0 when the file is loaded by the option and has no answer of its own.
    const auto expectLoaded = [](const Transcript& run, size_t first) {
        ASSERT_GE(run.responses.size(), first + 3);
        EXPECT_EQ(run.responses[first].value("value").toString().toStdString(), "Saved Settings");
        EXPECT_EQ(run.responses[first + 1].value("value").toInt(), 60);
        EXPECT_EQ(run.responses[first + 2].value("value").toInt(), 2);
    };
    std::vector<std::string> viaNew = {R"({"host": "new", "width": 6000, "height": 4000, "load": ")" + file + R"("})"};
    viaNew.insert(viaNew.end(), gets.begin(), gets.end());
    const Transcript fromNew = Automate(viaNew);
    EXPECT_TRUE(fromNew.responses.at(0).value("ok").toBool());
    expectLoaded(fromNew, 1);
    expectLoaded(Automate(gets, {"--load", file}), 0);
}

TEST_F(SettingsCommands, ASaveThatCannotBeWrittenIsAnErrorAndChangesNothing) {
    const std::string before = ReadAll(file);
    // The Title is changed first, so that this instance differs from the file. The saves then aim
    // at a folder that does not exist and at a folder itself.
    const Transcript r = Automate({
        R"({"let": "Title", "value": "Changed"})",
        R"({"host": "save", "file": ")" + (dir / "missing" / "form.txt").string() + R"("})",
        R"({"host": "save", "file": ")" + dir.string() + R"("})",
    });
    ASSERT_EQ(r.responses.size(), 3u);
    EXPECT_EQ(ErrorNumber(r.responses[1]), 75);
    EXPECT_EQ(ErrorNumber(r.responses[2]), 75) << "a folder cannot be replaced by the file";
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST_F(SettingsCommands, ADamagedFileGivesTheRowsBeforeTheDamageAndTheError) {
    const std::string saved = ReadAll(file);
    const std::string cut = (dir / "cut.txt").string();
    // The search text has 12 characters, so adding 14 keeps the name, its space and two characters
    // of what follows: the Title's row is whole and the MarkerSize's is not. The stream is a
    // temporary, closed at the end of the statement, so the file is complete before graphctl opens
    // it.
    std::ofstream(cut, std::ios::binary) << saved.substr(0, saved.find("\nMarkerSize ") + 14);

    const Transcript fromNew = Automate({R"({"host": "new", "load": ")" + cut + R"("})", R"({"get": "Title"})",
                                  R"({"get": "MarkerSize"})"});
    ASSERT_EQ(fromNew.responses.size(), 3u);
    // The load reports its error, yet the instance exists and answers: it has the Title from
    // before the cut, while MarkerSize keeps its initial 35.
    EXPECT_EQ(ErrorNumber(fromNew.responses[0]), 321);
    EXPECT_EQ(fromNew.responses[1].value("value").toString().toStdString(), "Saved Settings");
    EXPECT_EQ(fromNew.responses[2].value("value").toInt(), 35);

    const Transcript started = Automate({R"({"get": "Title"})"}, {"--load", cut});
    // With the option the same file ends the program: status 1, no answer to the request, and the
    // error number on standard error only.
    EXPECT_EQ(started.status, 1);
    EXPECT_TRUE(started.responses.empty());
    EXPECT_NE(started.errors.find("error 321"), std::string::npos) << started.errors;
    // No request is needed, since a missing file already stops the start, with 53 in place of 321.
    const Transcript missing = Automate({}, {"--load", (dir / "none.txt").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("error 53"), std::string::npos) << missing.errors;
}

TEST_F(SettingsCommands, RenderAppliesTheSettingsBeforeItsOptions) {
    const std::string pdf = (dir / "chart.pdf").string();
    std::string output;
    // XAxisLabel is also an entry of the settings file, so settings applied after the options
    // would overwrite the label given here.
    ASSERT_EQ(testsupport::RunCommand({DED_GRAPHCTL, "render", "-o", pdf, "--settings", file, "--x-label",
                                       "Option Label"},
                                      &output, {}, true),
              0)
        << output;
    // The title can only come from the file and the axis label only from the option, so finding
    // both in the PDF's text shows that the two were combined.
    const std::string text = testsupport::CommandOutput({"pdftotext", pdf, "-"});
    EXPECT_NE(text.find("Saved Settings"), std::string::npos) << text;
    EXPECT_NE(text.find("Option Label"), std::string::npos) << text;

    std::string refused;
    EXPECT_NE(testsupport::RunCommand({DED_GRAPHCTL, "render", "-o", pdf, "--settings", (dir / "none.txt").string()},
                                      &refused, {}, true),
              0);
    // The message has to name the file that could not be read, not just fail.
    EXPECT_NE(refused.find("none.txt"), std::string::npos) << refused;
}

}  // namespace
