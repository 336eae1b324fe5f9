// A settings file that was cut short, damaged or written by something else:
// a new instance reading it takes the entries before the damage, then stops
// with the error, and never crashes.
#include <gtest/gtest.h>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::PropertyTextFile;

// The error that reading the text into the control reaches the container with (0: none).
int32_t ReadInto(ControlCore& c, const std::string& text) {
    PropertyTextFile file = PropertyTextFile::Parse(text, "settings.txt");
    try {
        c.UserControl_ReadProperties(file);
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

class DamagedFile : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        control->BackColor(0x00FF00);  // row 1
        control->Title("Saved Title");  // row 11
        control->MarkerSize(77);        // row 26
        control->ZoomYType(3);          // row 42, the last
        PropertyTextFile bag;
        control->UserControl_WriteProperties(bag);
        saved = bag.Text();
        Recreate();
    }
    size_t EndOfLine(const std::string& startingWith) const {
        return saved.find('\n', saved.find("\n" + startingWith + " ") + 1) + 1;
    }
    std::string saved;
};

TEST_F(DamagedFile, ACutShortFileGivesTheEntriesBeforeTheCutAndTheError) {
    const size_t afterTitle = EndOfLine("Title");
    const size_t afterMarkerSize = EndOfLine("MarkerSize");
    struct Case {
        const char* where;
        size_t length;
        bool title, markerSize;
    };
    const Case cases[] = {
        {"inside the first line", 10, false, false},
        {"inside the Title's text", afterTitle - 5, false, false},
        {"just after the Title", afterTitle, true, false},
        {"inside the MarkerSize's type", afterMarkerSize - 6, true, false},
        {"just after the MarkerSize", afterMarkerSize, true, true},
        {"before the last entry's newline", EndOfLine("ZoomYType") - 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Recreate();
        EXPECT_EQ(ReadInto(*control, saved.substr(0, c.length)), 321);
        EXPECT_EQ(control->Title(), c.title ? "Saved Title" : "");
        EXPECT_EQ(control->MarkerSize(), c.markerSize ? 77 : 35);
        EXPECT_EQ(control->ZoomYType(), 1) << "nothing after the cut";
    }
    Recreate();
    EXPECT_EQ(ReadInto(*control, saved), 0);
    EXPECT_EQ(control->ZoomYType(), 3);
    EXPECT_EQ(control->BackColor(), 0x00FF00);
}

// Every cut of the file, and every byte of it spoilt, reads without a crash:
// either completely or with an error from the container's point of view.
TEST_F(DamagedFile, NoCutOrSpoiltByteCrashes) {
    // Once every entry is whole, only the closing line is missing: nothing is lost.
    const size_t entriesWhole = saved.size() - std::string(PropertyTextFile::kLastLine).size() - 1;
    for (size_t length = 0; length < saved.size(); ++length) {
        Recreate();
        const int32_t error = ReadInto(*control, saved.substr(0, length));
        // A first line of one or two characters ("#", "# ") could be anyone's comment.
        const int32_t expected = length <= 2 || length >= entriesWhole ? 0 : 321;
        EXPECT_EQ(error, expected) << length << " bytes";
    }
    for (size_t at = 0; at < saved.size(); ++at) {
        std::string spoilt = saved;
        spoilt[at] = static_cast<char>(0xFF);
        Recreate();
        const int32_t error = ReadInto(*control, spoilt);
        EXPECT_TRUE(error == 0 || error == 321 || error == 13 || error == 6) << "byte " << at << ": error " << error;
    }
}

TEST_F(DamagedFile, AFileThatIsNotOursStopsAtItsFirstLine) {
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const std::string& text : {png, std::string(R"({"Title": "json"})"), std::string("Title = settings\n")}) {
        Recreate();
        EXPECT_EQ(ReadInto(*control, text), 321) << text;
        EXPECT_EQ(control->BackColor(), static_cast<int32_t>(0x8000000F)) << "not even the first row";
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
