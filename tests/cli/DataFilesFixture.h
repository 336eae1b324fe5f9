// graphctl run on data files, and the data as it read them (--dump-data).
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

// Runs the graphctl command for the data file tests and turns its JSON dump into plain vectors
// they can compare. A test writes a file into the scratch folder, passes its path to Dump and
// checks the Read it gets; tests of images or messages call Graphctl directly and look at its
// status and output.
class DataFiles : public testsupport::ScratchFolderTest {
protected:
    int Graphctl(std::vector<std::string> args, std::string* output = nullptr) const {
        args.insert(args.begin(), DED_GRAPHCTL);
        return testsupport::RunCommand(args, output, {{"QT_QPA_PLATFORM", "offscreen"}}, true);
    }
    // The data as graphctl read it: X values and series of the first group.
    struct Read {
        std::vector<double> x;
        std::vector<std::string> names;
        std::vector<std::vector<QJsonValue>> y;
        double dataNull = 0;
        // Counts the groups in the file, although x, names and y come from the first alone.
        size_t groups = 0;
        std::string xTime;  // "dates" or "times of day" when the X column held them
    };
    Read Dump(const std::string& file, std::vector<std::string> options = {}) const {
        std::vector<std::string> args = {"render", file, "--dump-data"};
        args.insert(args.end(), options.begin(), options.end());
        std::string out;
        // Not an assertion, because those return without a value and this method has one to
        // return.
        EXPECT_EQ(Graphctl(args, &out), 0) << out;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
        Read r;
        r.dataNull = o.value("DataNull").toDouble();
        r.xTime = o.value("xTime").toString().toStdString();
        const QJsonArray groups = o.value("groups").toArray();
        r.groups = static_cast<size_t>(groups.size());
        if (groups.isEmpty()) return r;
        const QJsonObject g = groups[0].toObject();
        for (const QJsonValue& v : g.value("x").toArray()) r.x.push_back(v.toDouble());
        for (const QJsonValue& s : g.value("series").toArray()) {
            r.names.push_back(s.toObject().value("name").toString().toStdString());
            auto& values = r.y.emplace_back();
            // Kept as JSON values, so that a gap (null) stays distinct from the number 0.
            for (const QJsonValue& v : s.toObject().value("y").toArray()) values.push_back(v);
        }
        return r;
    }
};

inline QJsonValue N(double v) { return QJsonValue(v); }
inline const QJsonValue kGap = QJsonValue(QJsonValue::Null);
