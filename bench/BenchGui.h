// Text drawn through Qt needs the fonts of a GUI application; one serves the
// whole run.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

inline void NeedGuiApplication()
{
    static int argc = 1;
    static char name[] = "quillmark-bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    benchmark::DoNotOptimize(application);
}
