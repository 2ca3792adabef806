// ctest runs the tests side by side, so each test keeps to files of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>

inline std::string TestTempPath(const std::string& name)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(testing::TempDir()) + "/" + test->test_suite_name() + "." + test->name() +
           "-" + name;
}
