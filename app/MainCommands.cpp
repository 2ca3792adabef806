/*
 * Carries out startup and menu commands, asking or telling the user through message boxes. The
 * commands work on the shared Measurements, Printing and Draft globals and leave the loading and
 * page printing to other functions. An overlong path, or a No to the binding question, returns 0
 * before that state is changed.
 */
#include "app/MainCommands.h"

#include "app/Configuration.h"
#include "app/Shell.h"
#include "app/WorkingFolder.h"
#include "canvas/DraftContext.h"
#include "draft/Collars.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "views/PrintTiled.h"

#include <cstring>

const char* const AboutTitle = "Quillmark 4 Orvane";

int LoadCommandLineFile(const std::string& argument)
{
    const std::string path = CommandLinePath(argument, Shell.StartDirectory);
    // Only the path: the record's name changes when the file has been read.
    if (path.size() > RecordPathCapacity) {
        MessageBox(Platform.MainWindow, "The name of this file is too long.", "File Error",
                   MsgButtons::Ok, MsgIcon::Exclamation);
        return 0;
    }
    // The extra byte is the closing zero, so RecordPath must have room for RecordPathCapacity
    // characters and one more.
    std::memcpy(Measurements.RecordPath, path.c_str(), path.size() + 1);
    return LoadMeasurements(LoadRecordPath);
}

int CarryOutStartupChoice(int choice)
{
    switch (choice) {
    case StartNewRecord: return NewRecord();
    case StartLoadSaved: return LoadMeasurements(LoadSavedFile);
    case StartStandardSize: return LoadMeasurements(LoadStandardSize);
    }
    return 0;
}

const char* SwitchUnits()
{
    const bool metric = Measurements.MetricUnits != 0;
    const char* question = metric ? "Use inches?" : "Use metric (centimeters)?";
    const char* title = metric ? "Change to inches?" : "Change to metric?";
    // Only MetricUnits changes; the preferences file is not written here. The text returned is
    // made after the answer, so it fits the new state.
    if (MessageBox(Platform.MainWindow, question, title, MsgButtons::YesNo) == MsgAnswer::Yes)
        Measurements.MetricUnits = metric ? 0 : 1;
    return UnitsMenuText();
}

bool MayQuit()
{
    // With nothing unsaved the question is skipped and the answer is true.
    return !Measurements.MeasurementsUnsaved ||
           MessageBox(Platform.MainWindow, "You have unsaved measurements. Quit anyway?",
                      "Quillmark", MsgButtons::YesNo) == MsgAnswer::Yes;
}

std::string AboutText()
{
    return std::string("Quillmark 4 Orvane\n\n"
                       "Drafts full-size sewing patterns from one person's body measurements: "
                       "slopers, blouses and tops, shirts and pants.\n\nVersion ") +
           QUILLMARK_VERSION;
}

int PrintBiasBinding(WindowHandle window)
{
    if (MessageBox(Platform.MainWindow, "Print bias binding?", "Bias binding", MsgButtons::YesNo) !=
        MsgAnswer::Yes)
        return 0;
    // Cleared so that an abort left from an earlier print does not carry over into this one.
    Printing.UserAbort = 0;
    Draft.UnitsPerInch = 100;
    return PrintTiled(window, [] { DraftCollar(0, 956, 100); });
}
