/*
 * Runs the tests under a QApplication, on the offscreen platform unless the environment already
 * names one.
 */
#include "support/ResetState.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetStateListener);
    return RUN_ALL_TESTS();
}
