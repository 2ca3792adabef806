// The main window and its startup screen, driven as the user drives them.
#include "app_windows/AppWindowSupport.h"
#include "platform_qt/Mnemonics.h"

#include "app/Configuration.h"
#include "app/PreferencesWindow.h"
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "views/windows/PantsViewWindow.h"
#include "views/windows/ShirtViewWindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QLineEdit>
#include <QRadioButton>

#include <filesystem>
#include <fstream>

namespace {

// Ids of buttons on the startup screen, handed to OnStartupScreens in the order they are to be
// pressed.
constexpr int ExitQuillmark = 2, BeginNew = 101, LoadSaved = 102, LoadStandard = 115;

// Reads the name from the window's own field, so a test sees what the user sees and not just what
// Measurements holds.
std::string RecordNameShown(View main) { return vwGetFieldString(main, RecordNameControl); }

// A relative name lands in the scratch working folder. Binary mode writes each "\r\n" exactly as
// given, and the temporary stream closes at the end of the statement, so the file is complete
// before the window reads it.
void WriteFile(const std::string& name, const std::string& text)
{
    std::ofstream(name, std::ios::binary) << text;
}

}  // namespace

TEST_F(MainWindowTest, EmptyCommandLineShowsTheStartupScreenAndExitEndsTheProgram)
{
    // Has to come before Start: the startup screen opens while Start runs the event loop, and the
    // button press must already be waiting for it.
    OnStartupScreens({ExitQuillmark});
    Start("");
    // The callback given to CreateMainWindow sets quit. TearDown then leaves the window alone.
    ASSERT_TRUE(RunUntil([this] { return quit; }));
    EXPECT_EQ(startupScreens, 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindowTest, FileOnTheCommandLineIsLoadedWithoutTheStartupScreen)
{
    Start("woman12.std");
    // Allows more time for a startup screen to turn up, since only waiting can show that none
    // does.
    RunEventsFor(50);
    EXPECT_EQ(startupScreens, 0);
    EXPECT_EQ(ModalView(), nullptr);
    EXPECT_EQ(RecordNameShown(main), "woman12.std");
    EXPECT_EQ(vwGetCaption(main), "Quillmark 4 ORVANE");
    EXPECT_TRUE(MenuItem(main, 1003)->isEnabled()) << "a loaded record can be saved";
    EXPECT_TRUE(FieldWidget(main, 103)->isEnabled());
    EXPECT_GT(Measurements.Record.Neck, 0.0f);
}

TEST_F(MainWindowTest, MissingFileOnTheCommandLineIsToldThenTheStartupScreenComes)
{
    // The name is looked for in SizesFolder, the start folder set by the fixture, where it does
    // not exist. After the message things go on as with an empty command line.
    OnStartupScreens({ExitQuillmark});
    Start("nobody.mes");
    ASSERT_TRUE(RunUntil([this] { return quit; }));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "The file could not be opened.");
    EXPECT_EQ(startupScreens, 1);
}

TEST_F(MainWindowTest, CancelledLoadOnTheStartupScreenBringsItBack)
{
    // One answer for each button pressed below: the first cancels the dialog, which brings the
    // screen back, and the second picks a file, which ends the choice.
    dialogs.fileAnswers = {FileDialogResult{false, ""},
                           FileDialogResult{true, SizesFolder + "/woman14.std"}};
    OnStartupScreens({LoadSaved, LoadStandard});
    Start("");
    // Waits for the name in the window, since the load happens inside the event loop after Start
    // may have returned.
    ASSERT_TRUE(RunUntil([this] { return RecordNameShown(main) == "woman14.std"; }));
    EXPECT_EQ(startupScreens, 2);
    EXPECT_EQ(dialogs.fileDialogs.at(0).filterPattern, "*.mes");
    EXPECT_EQ(dialogs.fileDialogs.at(1).filterPattern, "*.std");
    EXPECT_EQ(ModalView(), nullptr);
    EXPECT_FALSE(quit);
}

TEST_F(MainWindowTest, BeginningNewMeasurementsNamesTheRecord)
{
    // The file does not exist; its name alone becomes the name of the new record.
    dialogs.fileAnswers = {FileDialogResult{true, work.Path() + "/ann.mes"}};
    OnStartupScreens({BeginNew});
    Start("");
    ASSERT_TRUE(RunUntil([this] { return RecordNameShown(main) == "ann.mes"; }));
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
}

TEST_F(MainWindowTest, UnitsSwitchedTwiceChangeTheMenuAndNoValue)
{
    Start("woman12.std");
    // Holds the record's Neck value. It is compared for exact equality at the end, because
    // switching must leave the stored number untouched, not convert it there and back.
    const float bust = Measurements.Record.Neck;
    dialogs.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    Choose(UnitsMenuItem);
    EXPECT_EQ(dialogs.shown.back().text, "Use metric (centimeters)?");
    // The item offers the way back: once metric is on, it speaks of inches.
    EXPECT_EQ(MenuItem(main, UnitsMenuItem)->text().toStdString(), "Change to inches?");
    EXPECT_EQ(Measurements.MetricUnits, 1);
    Choose(UnitsMenuItem);
    EXPECT_EQ(dialogs.shown.back().text, "Use inches?");
    EXPECT_EQ(MenuItem(main, UnitsMenuItem)->text().toStdString(), "Change to metric?");
    EXPECT_EQ(Measurements.MetricUnits, 0);
    EXPECT_EQ(Measurements.Record.Neck, bust);
}

TEST_F(MainWindowTest, ShirtsOpensTheShirtViewOnceTheStyleNamesAreThere)
{
    Start("man40.std");
    // names.txt is not in the scratch folder yet, so the click ends in a message and no view
    // opens.
    ClickButton(main, 117);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "File Error") << "no names.txt in the working folder";
    EXPECT_EQ(ModalView(), nullptr);

    // Supplies the missing file, so that the same click now gets through.
    std::filesystem::copy_file(QUILLMARK_SOURCE_DIR "/data/names.txt", StyleNamesFile);
    bool mainDisabled = false;
    std::string caption;
    // Set up before the click, because the click does not return until the view has closed. For
    // the same reason the lambda may hold references to the locals here.
    WhenViewShows(ShirtTemplate, [&](View view) {
        // Noted while the view is open; by the time the click returns, the main window is enabled
        // again.
        mainDisabled = !ViewWidget(main)->isEnabled();
        caption = vwGetCaption(view);
        ClickButton(view, IdCancel);
    });
    ClickButton(main, 117);
    EXPECT_EQ(caption, "Men's Fitted Dress Shirts - Set-in sleeve");
    EXPECT_TRUE(mainDisabled) << "the main window waits behind the view";
    EXPECT_TRUE(ViewWidget(main)->isEnabled());
    // Still the one message from the first click, so the second brought no new one.
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(MainWindowTest, ExitWithUnsavedMeasurementsAnsweredNoKeepsRunning)
{
    Start("woman12.std");
    Measurements.MeasurementsUnsaved = 1;
    dialogs.answers = {MsgAnswer::No};
    Choose(1008);
    EXPECT_EQ(dialogs.shown.back().text, "You have unsaved measurements. Quit anyway?");
    EXPECT_FALSE(quit);
    EXPECT_TRUE(ViewWidget(main)->isVisible());

    // The close box asks the same; Yes ends the program.
    dialogs.answers = {MsgAnswer::Yes};
    // Closing asks and answers within this call, so quit can be checked right after it without
    // running the event loop.
    ViewWidget(main)->close();
    EXPECT_TRUE(quit);
}

TEST_F(MainWindowTest, CommandsWithoutTheirWindowAreHiddenAndTheOthersShown)
{
    Start("woman12.std");
    for (const MainCommand& command : MainWindowCommands()) {
        // A command without an action has nothing to open, and its menu item and button must both
        // be hidden.
        const bool shown = command.action != nullptr;
        // A command may have a menu item, a button or both, so each is checked only where it
        // exists.
        if (QAction* item = MenuItem(main, command.id)) {
            EXPECT_EQ(item->isVisible(), shown) << "menu item " << command.id;
        }
        if (QWidget* button = FieldWidget(main, command.id)) {
            EXPECT_EQ(button->isVisible(), shown) << "button " << command.id;
        }
    }
    // Every menu item of the menu bar has a command.
    for (const int id : {1001, 1002, 10023, 115, 1003, 1006, 1031, 1008, 1010, 1011, 1012, 1013,
                         1025, 1030, 419, 418, 417, 414, 416})
        EXPECT_NE(MenuItem(main, id), nullptr) << id;
    // A menu whose items are all hidden is not offered.
    auto* bar = qobject_cast<QMainWindow*>(ViewWidget(main))->menuBar();
    // Separators do not count as something to offer, so a menu left with nothing but lines must be
    // hidden too.
    for (QAction* top : bar->actions()) {
        bool anyShown = false;
        for (QAction* item : top->menu()->actions())
            anyShown = anyShown || (item->isVisible() && !item->isSeparator());
        EXPECT_EQ(top->isVisible(), anyShown) << top->text().toStdString();
    }
}

// Alt and a letter open one menu or press one button; in a menu, a letter
// chooses one item.
TEST_F(MainWindowTest, EveryButtonAndMenuHasALetterOfItsOwn)
{
    Start("woman12.std");
    // Comparing with an empty list, instead of asking whether the result is empty, makes a failure
    // print the clashes themselves.
    EXPECT_EQ(MnemonicClashes(ViewWidget(main)), std::vector<std::string>{});
}

// The pattern buttons' pictures widen the window after its layout first
// measured it; it still shows in the middle of the screen.
TEST_F(MainWindowTest, OpensInTheMiddleOfTheScreen)
{
    Start("woman12.std");
    const QWidget* window = ViewWidget(main);
    // Measured with the window's frame. One pixel of difference is allowed because the centers are
    // whole numbers: on a screen 1920 wide an 801-pixel frame would have to start at 559.5, and
    // starting at 560 its center is 960 while the screen's is 959.
    const QPoint offset = window->frameGeometry().center() - window->screen()->geometry().center();
    EXPECT_LE(std::abs(offset.x()), 1) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 1) << offset.y();
}

TEST_F(MainWindowTest, BlousesButtonOpensTheBlouseViewOverTheDisabledMainWindow)
{
    Start("woman12.std");
    ClickButton(main, 116);
    ASSERT_EQ(dialogs.shown.size(), 1u) << "no view without its style names";
    EXPECT_EQ(dialogs.shown[0].title, "File Error");

    std::filesystem::copy_file(QUILLMARK_SOURCE_DIR "/data/names.txt", StyleNamesFile);
    // Shows that the handler ran; if the view never opened, the checks inside it would be skipped
    // without a failure.
    bool shown = false;
    WhenViewShows(1906, [&](View view) {
        shown = true;
        EXPECT_FALSE(ViewWidget(main)->isEnabled());
        EXPECT_EQ(vwGetCaption(view), "Long sleeve semi-fitted blouses");
        ClickButton(view, IdCancel);
    });
    ClickButton(main, 116);
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(ViewWidget(main)->isEnabled());
}

TEST_F(MainWindowTest, FirstStartWritesTheDefaultPreferences)
{
    Start("woman12.std");
    // The lines are the seam allowance in thousandths (625 is read as 0.625), the units (1 for
    // inches, 2 for metric) and the view zoom, each ended by CR LF.
    EXPECT_EQ(ReadWholeFile(ConfigFile), "625\r\n1\r\n10\r\n");
    EXPECT_EQ(Style.ViewZoom, 10);
    EXPECT_FLOAT_EQ(Draft.SeamAllowance, 0.625f);
}

TEST_F(MainWindowTest, StoredPreferencesAreReadAndADamagedFileReplaced)
{
    // Written before Start, which reads it. All three values differ from the defaults, so none can
    // pass by not having been read.
    WriteFile(ConfigFile, "500\r\n2\r\n20\r\n");
    Start("woman12.std");
    EXPECT_FLOAT_EQ(Draft.SeamAllowance, 0.5f);
    EXPECT_EQ(Style.ViewZoom, 20);
    EXPECT_EQ(MenuItem(main, UnitsMenuItem)->text().toStdString(), "Change to inches?");
    // The second Start overwrites main, and TearDown destroys just the window main holds then, so
    // the first one has to go here.
    vwDestroyView(main);

    // The first half left this global at metric; setting it back keeps that from carrying over
    // into the second start.
    Measurements.MetricUnits = 0;
    // Damaged in several ways: a control character in the number, a word where the units belong,
    // and no third line.
    WriteFile(ConfigFile, "62\x01\r\nnonsense\r\n");
    Start("woman12.std");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "File Error");
    EXPECT_EQ(ReadWholeFile(ConfigFile), "625\r\n1\r\n10\r\n");
    // The item has its first wording here, not the "Change to metric?" that a switch back to
    // inches leaves.
    EXPECT_EQ(MenuItem(main, UnitsMenuItem)->text().toStdString(), "Change to &Metric (centimeters)");
}

TEST_F(MainWindowTest, PreferencesShowTheStoredSettingsAndStoreTheChoices)
{
    WriteFile(ConfigFile, "625\r\n1\r\n12\r\n");
    Start("woman12.std");
    std::string shownZoom;
    bool inchesChecked = false;
    // Reads what the window shows before changing anything, then makes new choices and presses OK.
    // It must be waiting before Choose, which returns only after the preferences are closed.
    WhenViewShows(PreferencesTemplate, [&](View prefs) {
        auto* list = FieldWidget<QComboBox>(prefs, ZoomListControl);
        shownZoom = list->currentText().toStdString();
        inchesChecked = FieldWidget<QRadioButton>(prefs, InchesControl)->isChecked();
        EXPECT_EQ(list->count(), 25);
        // Found by its text, so the test does not depend on where 29 stands in the list.
        list->setCurrentIndex(list->findText("29"));
        FieldWidget<QLineEdit>(prefs, SeamAllowanceControl)->setText("0.3");
        FieldWidget<QRadioButton>(prefs, MetricControl)->click();
        ClickButton(prefs, IdOk);
    });
    Choose(418);
    EXPECT_EQ(shownZoom, "12");
    EXPECT_TRUE(inchesChecked);
    // The seam allowance 0.3 is stored as 300, metric as 2 and the zoom as 29. The lines below
    // check that the choices also took effect at once, without a restart.
    EXPECT_EQ(ReadWholeFile(ConfigFile), "300\r\n2\r\n29\r\n");
    EXPECT_EQ(Style.ViewZoom, 29);
    EXPECT_EQ(MenuItem(main, UnitsMenuItem)->text().toStdString(), "Change to inches?");

    // Cancel stores nothing, and the window shows what is stored.
    WhenViewShows(PreferencesTemplate, [&](View prefs) {
        shownZoom = FieldWidget<QComboBox>(prefs, ZoomListControl)->currentText().toStdString();
        // Makes a different choice before Cancel, so that an unconfirmed choice would show up in
        // the file.
        FieldWidget<QComboBox>(prefs, ZoomListControl)->setCurrentIndex(0);
        ClickButton(prefs, IdCancel);
    });
    Choose(418);
    EXPECT_EQ(shownZoom, "29");
    EXPECT_EQ(ReadWholeFile(ConfigFile), "300\r\n2\r\n29\r\n");
}

TEST_F(MainWindowTest, ThePantsButtonOpensThePantsViewOverTheDisabledMainWindow)
{
    Start("woman12.std");
    std::string caption;
    // Starts as true, so the check below fails if the pants view never opens.
    bool mainEnabled = true;
    WhenViewShows(PantsTemplate, [&](View pants) {
        caption = vwGetCaption(pants);
        mainEnabled = ViewWidget(main)->isEnabled();
        ClickButton(pants, IdCancel);
    });
    ClickButton(main, 118);
    EXPECT_EQ(caption, "Pants Patterns -- Measurements of woman12.std");
    EXPECT_FALSE(mainEnabled);
    EXPECT_TRUE(ViewWidget(main)->isEnabled()) << "enabled again when the view closes";
    EXPECT_EQ(Style.CurrentStyleIndex, 501) << "the view's last choice stays";
}

TEST_F(MainWindowTest, AboutBoxNamesTheProduct)
{
    Start("woman12.std");
    // The about text comes as a message box, so the scripted dialogs record it and nothing waits
    // for the user.
    Choose(416);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Quillmark 4 Orvane");
    EXPECT_NE(dialogs.shown[0].text.find("Version"), std::string::npos);
}

namespace {

// The page the help window shows, as "file#section"; empty without one.
std::string HelpShown()
{
    // No pointer to the help window is at hand, so it is sought among the application's top-level
    // windows: the first visible one that contains a text browser.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* browser = window->findChild<QTextBrowser*>();
        if (browser && window->isVisible()) {
            const QUrl page = browser->source();
            // Drops the folder, so the result reads like "index.html" or
            // "getting-started.html#startup" wherever the help is installed.
            return QFileInfo(page.toLocalFile()).fileName().toStdString() +
                   (page.hasFragment() ? "#" + page.fragment().toStdString() : "");
        }
    }
    return "";
}

}  // namespace

TEST_F(MainWindowTest, HelpOpensThePageOfEachWindow)
{
    // Set before any help is asked for, so that the pages come from the build tree, where their
    // pictures lie beside them.
    Shell.DataFolder = QUILLMARK_BINARY_DIR "/share/quillmark";
    InstallHelpHandler();
    // Presses Help while the startup screen is still up, so the page must open over a modal
    // window. Loading a standard size afterwards lets the screen close. The file answer is given
    // further down, but in time, as this runs only once Start runs the event loop.
    WhenViewShows(StartupTemplate, [this](View startup) {
        ClickButton(startup, 9);
        EXPECT_EQ(HelpShown(), "getting-started.html#startup");
        ClickButton(startup, LoadStandard);
    });
    dialogs.fileAnswers = {FileDialogResult{true, SizesFolder + "/woman12.std"}};
    Start("");
    ASSERT_TRUE(RunUntil([this] { return RecordNameShown(main) == "woman12.std"; }));

    // The same help window is looked at again; each request has to replace the page shown before.
    ClickButton(main, IdHelp);
    EXPECT_EQ(HelpShown(), "getting-started.html#main-window");
    Choose(414);
    EXPECT_EQ(HelpShown(), "index.html");
    // Closes the help window so that it does not stay open after the test.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->findChild<QTextBrowser*>())
            window->close();
}
