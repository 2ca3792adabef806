// The program: one copy per user, the working folder, the printer, the main
// window, the measurements named on the command line or the startup screen,
// and the question about unsaved measurements when the session ends.
#include "app/MainCommands.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "app/WorkingFolder.h"
#include "canvas/DraftHelpers.h"
#include "editor/windows/PatternEditorWindow.h"
#include "measure/MeasurementRecord.h"
#include "platform/Printer.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPrinter.h"
#include "views/StyleNames.h"
#include "views/windows/PrintCalibrationWindow.h"
#include "views/windows/PrintProgressDialog.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <QStringList>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("quillmark");
    QApplication::setDesktopFileName("quillmark");
    QApplication::setWindowIcon(QIcon::fromTheme("quillmark"));
    // The program ends when the main window closes, not when the last
    // window does: the help window may stay open longer.
    QApplication::setQuitOnLastWindowClosed(false);

    QtDialogs dialogs;
    Platform.Dialogs = &dialogs;
    InstanceLock lock(InstanceLockPath());
    if (lock.Claim() == InstanceClaim::AlreadyRunning)
        return 0;

    InitDraftingGeometry();
    if (!EnterWorkingFolder(QCoreApplication::applicationDirPath().toStdString()))
        return 1;
    QtPrinterBackend printer;
    Printing.Backend = &printer;
    UseDefaultPrinter();
    InstallPrintProgressDialog();
    InstallPrintCalibrationWindow();
    InstallHelpHandler();
    Views.OpenPatternEditor = OpenPatternEditor;
    Measurements.Record.ShortsLength = 16.0f;

    const QStringList arguments = QCoreApplication::arguments();
    const std::string file = arguments.size() > 1 ? arguments.at(1).toStdString() : std::string();
    View main = CreateMainWindow(file, [] { QCoreApplication::quit(); });
    if (!main || !vwShowView(main))
        return 0;
    // Logging out with unsaved measurements asks first; No keeps the session.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
        if (!Measurements.MeasurementsUnsaved)
            return;
        if (!manager.allowsInteraction()) {
            manager.cancel();
            return;
        }
        const bool quit = MayQuit();
        manager.release();
        if (!quit)
            manager.cancel();
    });
    return QApplication::exec();
}
