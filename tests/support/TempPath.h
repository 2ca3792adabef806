// ctest runs the tests side by side, and two checkouts may run theirs at once,
// so each test of each process keeps to files of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

inline std::string TestTempPath(const std::string& name)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(testing::TempDir()) + "/" + test->test_suite_name() + "." + test->name() +
           "-" + std::to_string(getpid()) + "-" + name;
}
