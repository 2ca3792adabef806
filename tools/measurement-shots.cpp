// Opens a measurement entry window and the interactive measurement window
// on a standard size and saves a picture of each as the user sees it, for
// the README: quillmark-measurement-shots SIZE.std OUTPUT-FOLDER.
#include "canvas/DraftHelpers.h"
#include "measure/MeasurementFile.h"
#include "measure/windows/MeasurementWindows.h"
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <string>

namespace {

bool saved = true;

// Once the window is up and painted: `prepare` it, save it, close it.
void ShootWhenUp(const std::string& path, std::function<void(View)> prepare)
{
    QTimer::singleShot(300, [path, prepare] {
        QWidget* window = QApplication::activeModalWidget();
        const View view = window ? vwGetView(HandleOf(window)) : nullptr;
        if (!view) {
            saved = false;
            return;
        }
        prepare(view);
        QTimer::singleShot(300, [window, view, path] {
            saved = window->grab().save(QString::fromStdString(path)) && saved;
            vwEndModalView(view, 0);
        });
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE.std OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    InitDraftingGeometry();
    QtDialogs dialogs;
    Platform.Dialogs = &dialogs;
    if (ReadMeasurementFile(argv[1], Record()) != MeasurementReadResult::Ok) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 2;
    }
    const std::string path = argv[1];
    SetRecordName(path.substr(path.find_last_of('/') + 1).c_str());
    const std::string folder = argv[2];

    ShootWhenUp(folder + "/measurement-window.png", [](View view) { vwSetFocusField(view, 306); });
    OpenMeasurementWindow(1010);
    ShootWhenUp(folder + "/interactive-measurements.png", [](View view) {
        vwSetFocusField(view, 365);
        vwRepaint(view);
    });
    OpenInteractiveMeasurements();
    if (!saved)
        std::fprintf(stderr, "%s: a window did not open or could not be saved\n", argv[0]);
    return saved ? 0 : 1;
}
