// The entry point of every test program: the Qt application exists before
// the first test, on the main thread, as in a host application.
#include <gtest/gtest.h>

#include "QtApplication.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    DuzezEvivaDiroduv::qt::EnsureApplication();
    return RUN_ALL_TESTS();
}
