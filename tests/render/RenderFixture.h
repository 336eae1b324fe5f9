// A control on the Qt container whose drawing goes to a recording device
// context, so that tests read back the device operations a drawing asked for.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ControlCore.h"
#include "QtControlSite.h"
#include "platform/record/RecordingDeviceContext.h"

namespace DuzezEvivaDiroduv::testing_render {

// One operation as a line of text: "LineTo x=10 y=20", "Polygon points=(1,2)(3,4)".
std::string OpText(const platform::LoggedOp& op);

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The operations logged since the last ClearLog, as text.
    std::vector<std::string> Ops() const;
    // Only the operations of the given names.
    std::vector<std::string> Ops(const std::vector<std::string>& names) const;
    // The last logged operation of that name (fails the test when absent).
    const platform::LoggedOp& Last(const std::string& name) const;

    qt::QtControlSite site;
    std::unique_ptr<ControlCore> control;
    platform::RecordingDeviceContext recorder;
    platform::DcHandle handle = 0;
};

}  // namespace DuzezEvivaDiroduv::testing_render
