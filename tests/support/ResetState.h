// Puts every process-wide state back to its start-up values, so each test
// starts from a fresh program.
#pragma once

#include <gtest/gtest.h>

void ResetProcessState();

class ResetStateListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ResetProcessState(); }
    void OnTestEnd(const testing::TestInfo&) override { ResetProcessState(); }
};
