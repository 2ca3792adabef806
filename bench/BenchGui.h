// Text drawn through Qt needs the fonts of a GUI application, and windows a
// widget application; one serves the whole run.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

inline void NeedGuiApplication()
{
    static int argc = 1;
    static char name[] = "quillmark-bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(argc, argv);
    benchmark::DoNotOptimize(application);
}
