// Test main for programs that use the windowing layer: the layer runs on the headless
// platform unless the environment names another, and is started only to run tests
// (listing them must work without any display).
#include "shell/platform/application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    velmox::platform::StartUp(argc, argv);
    const int result = RUN_ALL_TESTS();
    velmox::platform::ShutDown();
    return result;
}
