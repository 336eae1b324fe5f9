// The README's tour commands, run as a reader copies them, give the
// pictures beside them: pixel for pixel the committed ones.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "support/ChildProcess.h"

namespace fs = std::filesystem;

// Works on a scratch tree so that the committed pictures stay untouched and serve as the reference
// the new ones are compared with.
TEST(TourPictures, TheReadmeCommandsGiveTheReadmePictures) {
    const fs::path source = DED_SOURCE_DIR;
    // The process id keeps runs going on at the same time apart. Leftovers under the same name are
    // removed first, because creating a link where one already exists fails.
    const fs::path dir = fs::temp_directory_path() / ("ded-tour-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "examples");
    // Only the inputs are linked. The pictures folder is not, so what the script draws lands under
    // the scratch tree.
    fs::create_directory_symlink(source / "examples" / "data", dir / "examples" / "data");
    fs::create_directory_symlink(source / "examples" / "automate", dir / "examples" / "automate");
    std::string out;
    const std::string script = "cd " + testsupport::ShellQuoted(dir.string()) + " && bash " +
                               testsupport::ShellQuoted((source / "examples" / "make-pictures.sh").string()) +
                               " --tour " + testsupport::ShellQuoted(DED_GRAPHCTL);
    ASSERT_EQ(testsupport::RunCommand({"sh", "-c", script}, &out, {{"QT_QPA_PLATFORM", "offscreen"}}, true), 0) << out;
    for (const char* name : {"spectrum.png", "timeseries.png", "bars.png", "scatter.png"}) {
        SCOPED_TRACE(name);
        const QImage made(QString::fromStdString((dir / "examples" / "pictures" / name).string()));
        const QImage committed(QString::fromStdString((source / "examples" / "pictures" / name).string()));
        ASSERT_FALSE(made.isNull());
        // A committed picture that cannot be read has size 0x0 and fails here.
        ASSERT_EQ(made.size(), committed.size());
        // QImage equality also depends on the pixel format, so both go to RGB32 first.
        EXPECT_TRUE(made.convertToFormat(QImage::Format_RGB32) == committed.convertToFormat(QImage::Format_RGB32))
            << "run bash examples/make-pictures.sh and look at the new picture";
    }
    fs::remove_all(dir);
}
