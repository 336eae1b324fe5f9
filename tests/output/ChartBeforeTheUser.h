// A chart on the container with no script to answer its prompts: they are
// the real Qt windows a user answers. The test runs in a fresh folder of its
// own, where what the prompts write lands.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/ControlFixture.h"
#include "support/DataTable.h"

namespace DuzezEvivaDiroduv {

class ChartBeforeTheUser : public ControlFixture {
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

}  // namespace DuzezEvivaDiroduv
