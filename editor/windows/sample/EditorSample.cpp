// The pattern editor on the basic front bodice of a standard size, captured
// as the slopers view's Draw captures it: what tools/screenshot-editor shows.
// quillmark-editor-sample SIZE.std
#include "editor/windows/PatternEditorWindow.h"

#include "draft/StyleState.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementRecord.h"
#include "platform/qt/QtDialogs.h"
#include "views/Preview.h"
#include "views/Slopers.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2 || ReadMeasurementFile(argv[1], Measurements.Record) != MeasurementReadResult::Ok) {
        std::fprintf(stderr, "usage: quillmark-editor-sample SIZE.std (a readable measurement file)\n");
        return 2;
    }
    QtDialogs dialogs;
    Platform.Dialogs = &dialogs;
    OpenSlopersView();
    PiecePreview preview(nullptr);
    preview.Capture(600, 450, Style.ViewZoom, [] { DrawSloperPiece(); });
    OpenPatternEditor(nullptr, SloperPatternIsFront(Style.CurrentStyleIndex) ? 0 : 1);
    return 0;
}
