/*
 * Runs the commands behind the main window without opening one: loading a file, the startup
 * choices, switching units, quitting and printing bias binding. ScriptedDialogs gives the prepared
 * answers and records what was shown, while RecordingDisplay and RecordingPrinterBackend record
 * what reaches the display and the printer. The commands work on globals such as Measurements and
 * Shell, so the tests check those after a call as well as its result. Loading, startup choices and
 * printing return 1 when carried out and 0 when not.
 */
#include "app/MainCommands.h"
#include "app/Shell.h"
#include "measure/FileTestSupport.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "support/ScratchFolder.h"
#include "views/RecordingPrinter.h"
#include "canvas/DraftContext.h"
#include "platform/Printer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

const std::string Sizes = QUILLMARK_SOURCE_DIR "/data/sizes";

class MainCommands : public testing::Test {
protected:
    ScratchFolder start{"start"};
    ScriptedDialogs dialogs;
    RecordingDisplay display;

    void SetUp() override
    {
        // Points the record code at the fixture's display, so that its calls can be read from
        // display.calls.
        RecordFiles.Display = &display;
        Shell.StartDirectory = start.Path();
        // Puts a standard size where the user is said to have started, so the bare name
        // "woman12.std" can be found there.
        std::filesystem::copy_file(Sizes + "/woman12.std", start.Path() + "/woman12.std");
    }
    // at() throws when fewer messages were shown than expected, which fails the test instead of
    // reading past the end.
    std::string Shown(std::size_t i) const { return dialogs.shown.at(i).text; }
};

}  // namespace

TEST_F(MainCommands, CommandLineFileIsLoadedFromWhereTheUserStarted)
{
    // A relative name opened from here would not be found, so the load succeeds only by way of
    // Shell.StartDirectory.
    std::filesystem::current_path("/");  // the program works elsewhere by now
    EXPECT_EQ(LoadCommandLineFile("woman12.std"), 1);
    EXPECT_STREQ(Measurements.Record.RecordName, "woman12.std");
    // Compares the files themselves, so two spellings of the same path count as equal.
    EXPECT_TRUE(std::filesystem::equivalent(Measurements.RecordPath, start.Path() + "/woman12.std"));
    EXPECT_EQ(display.calls.front(), "name woman12.std");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainCommands, MissingCommandLineFileIsReported)
{
    EXPECT_EQ(LoadCommandLineFile("nobody.mes"), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(Shown(0), "The file could not be opened.");
    EXPECT_EQ(dialogs.shown[0].title, "File Error");
    EXPECT_STREQ(Measurements.Record.RecordName, "");

    // The name is 304 characters long and gets a message of its own, not the one for a file that
    // cannot be opened.
    EXPECT_EQ(LoadCommandLineFile(std::string(300, 'a') + ".mes"), 0);
    EXPECT_EQ(Shown(1), "The name of this file is too long.");
}

TEST_F(MainCommands, StartupChoicesLoadOrBeginAndCancelComesBack)
{
    // A result of false stands for a cancelled dialog. The list is set anew before each choice
    // that opens one.
    dialogs.fileAnswers = {FileDialogResult{false, ""}};
    EXPECT_EQ(CarryOutStartupChoice(StartLoadSaved), 0);  // cancelled: the screen again
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].filterPattern, "*.mes");

    dialogs.fileAnswers = {FileDialogResult{true, start.Path() + "/woman12.std"}};
    EXPECT_EQ(CarryOutStartupChoice(StartStandardSize), 1);
    EXPECT_EQ(dialogs.fileDialogs[1].filterPattern, "*.std");
    EXPECT_STREQ(Measurements.Record.RecordName, "woman12.std");

    dialogs.fileAnswers = {FileDialogResult{true, start.Path() + "/ann.mes"}};
    // No ann.mes exists yet. The chosen name becomes the record's name, and the new record counts
    // as unsaved from the start.
    EXPECT_EQ(CarryOutStartupChoice(StartNewRecord), 1);
    EXPECT_STREQ(Measurements.Record.RecordName, "ann.mes");
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);

    // 0 is none of the choices: nothing is carried out and no dialog opens, so the count stays at
    // the three from above.
    EXPECT_EQ(CarryOutStartupChoice(0), 0);
    EXPECT_EQ(dialogs.fileDialogs.size(), 3u);
}

TEST_F(MainCommands, UnitsSwitchedTwiceConvertsNothing)
{
    ASSERT_EQ(LoadCommandLineFile("woman12.std"), 1);
    // Copies the raw bytes of the whole record, so that the comparison further down covers every
    // field without naming them.
    const std::string before(reinterpret_cast<const char*>(&Measurements.Record),
                             sizeof Measurements.Record);
    dialogs.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    // The returned text is the wording for the next switch, not for the one just made: after Yes
    // to metric, MetricUnits is 1 and the text offers inches. The title of the question carries
    // the wording for the switch being asked about.
    EXPECT_STREQ(SwitchUnits(), "Change to inches?");
    EXPECT_EQ(Measurements.MetricUnits, 1);
    EXPECT_STREQ(SwitchUnits(), "Change to metric?");
    EXPECT_EQ(Measurements.MetricUnits, 0);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(Shown(0), "Use metric (centimeters)?");
    EXPECT_EQ(dialogs.shown[0].title, "Change to metric?");
    EXPECT_EQ(Shown(1), "Use inches?");
    EXPECT_EQ(dialogs.shown[1].title, "Change to inches?");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&Measurements.Record),
                          sizeof Measurements.Record),
              before);

    // On No the units stay in inches, so the returned wording still offers metric.
    dialogs.answers = {MsgAnswer::No};
    EXPECT_STREQ(SwitchUnits(), "Change to metric?");
    EXPECT_EQ(Measurements.MetricUnits, 0);
}

TEST_F(MainCommands, QuittingWithUnsavedMeasurementsAsksFirst)
{
    EXPECT_TRUE(MayQuit());
    EXPECT_TRUE(dialogs.shown.empty());
    Measurements.MeasurementsUnsaved = 1;
    // The answers are used in order. After No the measurements are still marked unsaved, so the
    // second call asks again and gets Yes.
    dialogs.answers = {MsgAnswer::No, MsgAnswer::Yes};
    EXPECT_FALSE(MayQuit());
    EXPECT_TRUE(MayQuit());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(Shown(0), "You have unsaved measurements. Quit anyway?");
    EXPECT_EQ(dialogs.shown[0].title, "Quillmark");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
}

TEST(About, TextNamesTheProductAndItsVersion)
{
    EXPECT_STREQ(AboutTitle, "Quillmark 4 Orvane");
    const std::string text = AboutText();
    // Searching backwards from position 0 can match only at the very beginning, so this checks
    // what the text starts with.
    EXPECT_EQ(text.rfind("Quillmark 4 Orvane", 0), 0u);
    EXPECT_NE(text.find("Version 0.1"), std::string::npos);
}

TEST_F(MainCommands, BiasBindingPrintsOnYesAtFullSize)
{
    RecordingPrinterBackend printer;
    ASSERT_EQ(LoadCommandLineFile("woman12.std"), 1);
    // Leaves just the messages of the printing commands to be counted below.
    dialogs.shown.clear();

    dialogs.answers.push_back(MsgAnswer::No);
    EXPECT_EQ(PrintBiasBinding(nullptr), 0);
    // Declining must not even begin a print job.
    EXPECT_TRUE(printer.jobs.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(Shown(0), "Print bias binding?");
    EXPECT_EQ(dialogs.shown[0].title, "Bias binding");

    dialogs.answers.push_back(MsgAnswer::Yes);
    EXPECT_EQ(PrintBiasBinding(nullptr), 1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].ended);
    EXPECT_FALSE(printer.jobs[0].pages.empty());
    // Looked at after the job has ended: the draft scale then stands at 100 units to the inch.
    EXPECT_EQ(Draft.UnitsPerInch, 100);
}
