/*
 * Drives the main window and the startup screen through view procedures, with a table that ties
 * control and menu ids to actions. CreateMainWindow makes the view and its shared state; Init
 * prepares the controls and posts a message that loads the command-line file or opens the startup
 * screen. Clicks and menu choices arrive as Command messages, are looked up in the table and run,
 * with the main window disabled around the actions marked for it. The state also serves as
 * RecordFiles.Display from creation until closing.
 */
#include "app/MainWindow.h"

#include "app/Configuration.h"
#include "app/HelpPages.h"
#include "app/MainCommands.h"
#include "app/PreferencesWindow.h"
#include "app/Shell.h"
#include "draft/StyleState.h"
#include "measure/GroupImport.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementPrintout.h"
#include "measure/MeasurementRecord.h"
#include "measure/windows/MeasurementWindows.h"
#include "measure/windows/SelectRecordDialog.h"
#include "platform/Printer.h"
#include "platform/qt/HelpViewer.h"
#include "views/StyleNames.h"
#include "views/windows/BlouseViewWindow.h"
#include "views/windows/PantsViewWindow.h"
#include "views/windows/ShirtViewWindow.h"
#include "views/windows/SlopersView.h"

#include <memory>

// The main window's own state, for as long as it exists: it shows the
// record's name and offers to save it.
struct MainWindowState : RecordDisplay {
    View view = nullptr;
    std::string commandLineFile;
    std::function<void()> quit;

    void ShowRecordName(const char* name) override { vwSetFieldString(view, RecordNameControl, name); }
    void EnableSaveCommands() override { EnableSaving(true); }
    void ClearStyleChoice() override { Style.CurrentStyleIndex = 0; }
    void RepaintMainWindow() override { vwRepaint(view); }

    // Each save command has a button and a menu item under different ids (103 and 1003, 114 and
    // 1006), so both sets must change together.
    void EnableSaving(bool enable)
    {
        for (const int id : {103, 114})
            vwEnableField(view, id, enable);
        for (const int id : {1003, 1006})
            vwEnableMenuItem(view, id, enable);
    }
};

namespace {

constexpr int StartMeasurementsMessage = 0x7101;
constexpr int StartupPictureControl = 100;
constexpr int StartupHelpControl = 9;

// Goes through the window's own Close message, so File commands and the startup screen meet the
// same MayQuit question as any other closing.
void Close(View main)
{
    ViewMessage close;
    close.kind = ViewMsg::Close;
    vwSendMessage(main, close);
}

void ImportOldGroupRecord(View main)
{
    MessageBox(vwGetViewWindow(main),
               "Select a record from a RA3 or RA3+ group and the measurements will load.\n"
               "The shorts measurement will be set to 16 inches.",
               "Load RA3 format record");
    ImportGroupRecord([main](const std::vector<std::string>& names) {
        return SelectRecordDialog(vwGetViewWindow(main), names);
    });
}

void Preferences(View main)
{
    ShowPreferences(vwGetViewWindow(main));
    // The unit may have changed in the window, so the menu text is fetched again whatever the
    // result was.
    vwSetMenuItemText(main, UnitsMenuItem, UnitsMenuText());
}

void About(View main)
{
    MessageBox(vwGetViewWindow(main), AboutText(), AboutTitle, MsgButtons::Ok, MsgIcon::Information);
}

// An id may stand here only once, because FindCommand returns the first match. Where a button and
// a menu item do the same thing under two ids, such as 101 and 1001, each has its own entry.
const MainCommand Commands[] = {
    {101, [](View) { NewRecord(); }},
    {1001, [](View) { NewRecord(); }},
    {102, [](View) { LoadMeasurements(LoadSavedFile); }},
    {1002, [](View) { LoadMeasurements(LoadSavedFile); }},
    {115, [](View) { LoadMeasurements(LoadStandardSize); }},
    {103, [](View) { SaveMeasurements(SaveUnderCurrentName); }},
    {1003, [](View) { SaveMeasurements(SaveUnderCurrentName); }},
    {114, [](View) { SaveMeasurements(SaveUnderNewName); }},
    {1006, [](View) { SaveMeasurements(SaveUnderNewName); }},
    {10023, ImportOldGroupRecord},
    {1031, [](View main) { PrinterSetupDialog(vwGetViewWindow(main)); }},
    {1008, Close},
    // The measurement windows.
    {1010, [](View) { OpenMeasurementWindow(1010); }},
    {1011, [](View) { OpenMeasurementWindow(1011); }},
    {1012, [](View) { OpenMeasurementWindow(1012); }},
    {1013, [](View) { OpenMeasurementWindow(1013); }},
    {104, [](View) { OpenInteractiveMeasurements(); }, CommandKind::Window},
    {1025, [](View) { PrintMeasurements(); }},
    {1030, [](View) { PrintMeasurementForm(); }},
    // The blouse, shirt and pants views.
    {116, [](View main) { ShowBlouseView(vwGetViewWindow(main)); }, CommandKind::NamedStyleView},
    {117, [](View main) { ShowShirtView(vwGetViewWindow(main)); }, CommandKind::NamedStyleView},
    {118, [](View main) { ShowPantsView(vwGetViewWindow(main)); }, CommandKind::Window},
    {120, [](View main) { ShowSlopersView(vwGetViewWindow(main)); }, CommandKind::Window},
    // The bias binding piece.
    {419, [](View main) { PrintBiasBinding(vwGetViewWindow(main)); }},
    {418, Preferences},
    {UnitsMenuItem, [](View main) { vwSetMenuItemText(main, UnitsMenuItem, SwitchUnits()); }},
    {414, [](View) { ShowHelpPage(HelpContentsPage); }},
    {416, About},
};

// The pictures of the pattern buttons.
struct PatternButton {
    int id;
    const char* picture;
};
// Init reads the action of FindCommand(id) directly, so an id added here must also stand in
// Commands.
const PatternButton PatternButtons[] = {
    {116, "blouses.svg"}, {117, "shirts.svg"}, {118, "pants.svg"}, {120, "slo801.svg"}};

const MainCommand* FindCommand(int id)
{
    for (const MainCommand& command : Commands)
        if (command.id == id)
            return &command;
    return nullptr;
}

void Run(View main, const MainCommand& command)
{
    // Checked before the window is disabled, so this early return leaves it usable.
    if (command.kind == CommandKind::NamedStyleView && !StyleNamesFileFound())
        return;
    if (command.kind == CommandKind::Plain) {
        command.action(main);
        return;
    }
    const WindowHandle window = vwGetViewWindow(main);
    // The main window is disabled exactly as long as the action runs. It is enabled again before
    // it is focused, since a disabled window does not take the focus.
    EnableWindow(window, false);
    command.action(main);
    EnableWindow(window, true);
    FocusWindow(window);
}

void StartMeasurements(MainWindowState& state)
{
    // An empty argument skips the load; a file that fails to load ends at the startup screen just
    // as if none had been named.
    if (!state.commandLineFile.empty() && LoadCommandLineFile(state.commandLineFile))
        return;
    ShowStartupScreen(state.view);
}

}  // namespace

std::span<const MainCommand> MainWindowCommands() { return Commands; }

// Returns 1 for a message dealt with here; whatever breaks out of the switch goes on to
// DefViewProc.
int MainWndProc(View view, const ViewMessage& message, MainWindowState& state)
{
    switch (message.kind) {
    case ViewMsg::Init: {
        Platform.MainWindow = vwGetViewWindow(view);
        ReadConfiguration();
        Style.CurrentStyleIndex = 0;
        // Only metric needs a new text; otherwise the menu item keeps the one it came with.
        if (Measurements.MetricUnits)
            vwSetMenuItemText(view, UnitsMenuItem, UnitsMenuText());
        // Each id is applied both as a field and as a menu item, so the table need not say which
        // of the two it is.
        for (const MainCommand& command : Commands) {
            vwShowField(view, command.id, command.action != nullptr);
            vwShowMenuItem(view, command.id, command.action != nullptr);
        }
        for (const PatternButton& button : PatternButtons) {
            if (FindCommand(button.id)->action)
                vwSetFieldIcon(view, button.id, Views.PictureFolder + "/" + button.picture);
        }
        // Saving stays off until EnableSaveCommands is called through the record display.
        state.EnableSaving(false);
        CentreWindow(vwGetViewWindow(view));
        // Posted instead of called: StartMeasurements needs the view and file name that
        // CreateMainWindow stores only after vwCreateView has returned, and the startup screen
        // would otherwise hold up Init with its modal loop.
        ViewMessage start;
        start.code = StartMeasurementsMessage;
        vwPostMessage(view, start);
        return 1;
    }
    case ViewMsg::User:
        if (message.code != StartMeasurementsMessage)
            break;
        StartMeasurements(state);
        return 1;
    case ViewMsg::Command: {
        if (message.notify != Notify::Clicked && message.notify != Notify::Menu)
            break;
        const MainCommand* command = FindCommand(message.control);
        if (!command || !command->action)
            break;
        Run(view, *command);
        return 1;
    }
    case ViewMsg::Close:
        // The display pointer is cleared before the view goes, so that no record change is shown
        // in a destroyed window, and quit comes last. After a No nothing changes; 1 is returned
        // either way, which keeps the message from DefViewProc.
        if (MayQuit()) {
            RecordFiles.Display = nullptr;
            Platform.MainWindow = nullptr;
            vwDestroyView(view);
            state.quit();
        }
        return 1;
    case ViewMsg::Size: vwSizeToolBars(view); return 1;
    default: break;
    }
    return DefViewProc(view, message);
}

View CreateMainWindow(const std::string& commandLineFile, std::function<void()> quit)
{
    // The handler captures this pointer by value and so keeps the state alive after this function
    // returns. RecordFiles.Display holds only a plain pointer to it and relies on that.
    auto state = std::make_shared<MainWindowState>();
    View view = vwCreateView(MainTemplate, nullptr, [state](View v, const ViewMessage& m) {
        return MainWndProc(v, m, *state);
    });
    if (!view)
        return nullptr;
    state->view = view;
    state->commandLineFile = commandLineFile;
    state->quit = std::move(quit);
    vwSetViewMenu(view, "ZO4");
    RecordFiles.Display = state.get();
    return view;
}

int fnINTROWndProc(View view, const ViewMessage& message, int& choice)
{
    switch (message.kind) {
    case ViewMsg::Init:
        vwSetFieldString(view, StartupPictureControl, "@BITMAP(" + Views.PictureFolder + "/slo801.svg)");
        CentreWindow(vwGetViewWindow(view));
        return 1;
    case ViewMsg::Command: {
        if (message.notify != Notify::Clicked)
            break;
        if (message.control == StartupHelpControl) {
            ShowHelpPage(HelpPageFor(StartupTemplate));
            return 1;
        }
        // The buttons carry the same ids as the main window's commands but yield StartupChoice
        // values: 102, for example, gives StartLoadSaved, which is 3. Other controls give 0 and
        // are left to DefViewProc.
        const int chosen = message.control == 101   ? StartNewRecord
                           : message.control == 102 ? StartLoadSaved
                           : message.control == 115 ? StartStandardSize
                                                    : 0;
        if (!chosen)
            break;
        // Stored before the view ends with 1, the result on which ShowStartupScreen reads the
        // choice.
        choice = chosen;
        vwEndModalView(view, 1);
        return 1;
    }
    default: break;
    }
    return DefViewProc(view, message);
}

void ShowStartupScreen(View main)
{
    // Each turn builds a fresh view and choice. A positive result carries out the choice, and the
    // loop repeats only if that returns 0, as after a cancelled file dialog.
    for (;;) {
        int choice = 0;
        View view = vwCreateView(StartupTemplate, vwGetViewWindow(main),
                                 [&choice](View v, const ViewMessage& m) { return fnINTROWndProc(v, m, choice); });
        if (!view) {
            MessageBox(nullptr, "Unable to display view", "System Error", MsgButtons::Ok, MsgIcon::Stop);
            return;
        }
        const int result = vwShowModalView(view);
        if (result < 0)
            return;
        // Leaving without a choice closes the main window. Should MayQuit refuse, the main window
        // stays open and the startup screen does not return.
        if (result == 0) {
            Close(main);
            return;
        }
        if (CarryOutStartupChoice(choice))
            return;
    }
}

void ShowHelpPage(const char* page) { ShowHelp(Shell.DataFolder + "/help", page); }

void InstallHelpHandler()
{
    // The page is found from the template number of the view that asked, so a new window needs an
    // entry in HelpPageFor, not a handler here.
    vwSetHelpHandler([](View view) { ShowHelpPage(HelpPageFor(vwGetViewTemplate(view))); });
}
