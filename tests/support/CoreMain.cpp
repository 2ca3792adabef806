/*
 * Runs the linked GoogleTest suites with process state reset around each test.
 */
#include "support/ResetState.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetStateListener);
    return RUN_ALL_TESTS();
}
