/*
 * Checks that the configuration file, the program's global settings and the messages shown to the
 * user stay in step when settings are read, written or changed through the preferences. The file
 * holds three lines: the seam allowance in thousandths, the units code and the zoom. Tests that
 * touch the file first enter a ScratchFolder, and those that look at messages read them from
 * ScriptedDialogs. The settings are globals shared by the whole process, so a test must set or
 * read in whatever it depends on.
 */
#include "app/Configuration.h"
#include "app/Shell.h"
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/FileTestSupport.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A snapshot of the four settings, which live in four different globals, so that a test can
// compare them in one call.
struct Settings {
    float seam;
    int units, metric, zoom;
};

Settings Current()
{
    return {Draft.SeamAllowance, Shell.UnitsCode, Measurements.MetricUnits, Style.ViewZoom};
}

void ExpectSettings(const Settings& expected)
{
    const Settings s = Current();
    EXPECT_FLOAT_EQ(s.seam, expected.seam);
    EXPECT_EQ(s.units, expected.units);
    EXPECT_EQ(s.metric, expected.metric);
    EXPECT_EQ(s.zoom, expected.zoom);
}

// The values behind the default file "625", "1", "10": 625 thousandths, inches, metric flag off,
// zoom 10.
const Settings Defaults{0.625f, 1, 0, 10};

}  // namespace

TEST(Configuration, MissingFileIsCreatedWithTheDefaults)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    // Values unlike the defaults, so that the test fails if reading leaves the old settings in
    // place.
    Style.ViewZoom = 23;
    Draft.SeamAllowance = 1.0f;
    ReadConfiguration();
    ExpectSettings(Defaults);
    EXPECT_EQ(ReadWholeFile(ConfigFile), "625\r\n1\r\n10\r\n");
    // A missing file is a normal first start, not an error to report.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(Configuration, StoredSettingsAreRead)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    WriteWholeFile(ConfigFile, "500\r\n2\r\n20\r\n");
    ReadConfiguration();
    // 500 thousandths give 0.5, and units code 2 also turns the metric flag on.
    ExpectSettings({0.5f, 2, 1, 20});
    EXPECT_STREQ(UnitsMenuText(), "Change to inches?");
    // A file written on another system, with bare line ends, reads the same.
    WriteWholeFile(ConfigFile, "0\n1\n30\n");
    Measurements.MetricUnits = 1;  // the menu's switch: inches stored, metric kept
    ReadConfiguration();
    // Reading units code 1 must not clear the metric flag; accepting inches in the preferences
    // does, as OkStoresTheChoices checks.
    ExpectSettings({0.0f, 1, 1, 30});
    EXPECT_EQ(ReadWholeFile(ConfigFile), "0\n1\n30\n");  // a sound file is not rewritten
    EXPECT_TRUE(dialogs.shown.empty());
}

// Each damaged text must lead to the same three results: default settings, a rewritten file and
// exactly one message that names the file.
TEST(Configuration, DamagedFileIsReplacedByTheDefaults)
{
    const std::string damaged[] = {
        "",                     // empty
        "625\r\n1\r\n",         // a line short
        "625\r\n1\r\n10",       // the last line never ended
        "abc\r\n1\r\n10\r\n",   // not a number
        "625\r\n1\r\n1O\r\n",   // a letter in the zoom
        "-625\r\n1\r\n10\r\n",  // a negative seam allowance
        "625\r\n3\r\n10\r\n",   // no such unit
        "625\r\n1\r\n0\r\n",    // a zoom that draws nothing
        "625\r\n1\r\n31\r\n",   // beyond the zoom buttons
        "62500000\r\n1\r\n10\r\n",  // longer than a line holds
        std::string("625\0\r\n1\r\n10\r\n", 12),  // a NUL in a line
    };
    for (const std::string& text : damaged) {
        // PrintToString escapes the line ends, so a failure shows which text caused it.
        SCOPED_TRACE(testing::PrintToString(text));
        ScratchFolder folder;
        ScriptedDialogs dialogs;
        WriteWholeFile(ConfigFile, text);
        Style.ViewZoom = 17;
        ReadConfiguration();
        ExpectSettings(Defaults);
        EXPECT_EQ(ReadWholeFile(ConfigFile), "625\r\n1\r\n10\r\n");
        // An ASSERT, because the lines below index shown[0].
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, "File Error");
        EXPECT_NE(dialogs.shown[0].text.find("'zo4.cfg'"), std::string::npos);
    }
}

TEST(Configuration, DirectoryInThePlaceOfTheFileIsReportedAndLeftAlone)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    ::mkdir(ConfigFile, 0700);
    ReadConfiguration();
    ExpectSettings(Defaults);  // in memory only
    // Both the reading and the attempt to write the defaults are reported; the second message has
    // the text that FailedWriteKeepsTheOldFile expects of a failed write.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Error opening file");
    EXPECT_EQ(dialogs.shown[1].title, "File Error");
    EXPECT_EQ(dialogs.shown[1].icon, MsgIcon::Exclamation);
}

TEST(Configuration, FailedWriteKeepsTheOldFile)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    WriteWholeFile(ConfigFile, "500\r\n2\r\n20\r\n");
    // Differs from the 20 in the file, so a write that got through would show in the final
    // comparison.
    Style.ViewZoom = 12;
    ::chmod(folder.Path().c_str(), 0555);
    // The superuser ignores the folder's mode, so the write has to run as another user to fail. An
    // empty result means that the switch of user was not possible, and the test is skipped.
    const std::optional<bool> ok = AsUnprivilegedUser([&] {
        return WriteConfiguration() == 0 && dialogs.shown.size() == 1 &&
               dialogs.shown[0].text == "Error opening file";
    });
    ::chmod(folder.Path().c_str(), 0700);
    // Comes after the folder's mode is restored, so that the scratch folder can be removed even
    // when the test is skipped.
    if (!ok)
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_TRUE(*ok);
    EXPECT_EQ(ReadWholeFile(ConfigFile), "500\r\n2\r\n20\r\n");
}

TEST(Configuration, SeamAllowanceIsStoredInWholeThousandths)
{
    const struct {
        float inches;
        // 0.29f lies slightly below 0.29, so simply cutting off its exact product would give 289;
        // 290 is required. 1.2345 must give 1234 and not be rounded up to 1235.
        const char* line;
    } cases[] = {{0.625f, "625"}, {0.3f, "300"}, {0.29f, "290"}, {0.0f, "0"}, {1.2345f, "1234"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inches);
        ScratchFolder folder;
        Draft.SeamAllowance = c.inches;
        ASSERT_EQ(WriteConfiguration(), 1);
        // Units 1 and zoom 15 are not set here: they are what the globals are expected to hold
        // when the test begins.
        EXPECT_EQ(ReadWholeFile(ConfigFile), std::string(c.line) + "\r\n1\r\n15\r\n");
    }
}

TEST(Preferences, ZoomListOffersFiveToTwentyNine)
{
    const std::vector<std::string> entries = PreferencesZoomEntries();
    ASSERT_EQ(entries.size(), 25u);
    EXPECT_EQ(entries.front(), "5");
    EXPECT_EQ(entries.back(), "29");
    // The entry's index is the zoom less 5, so 12 is entry 7 and 29 is entry 24. Zooms outside the
    // list give -1.
    EXPECT_EQ(PreferencesZoomEntry(12), 7);
    EXPECT_EQ(entries[7], "12");
    EXPECT_EQ(PreferencesZoomEntry(4), -1);
    EXPECT_EQ(PreferencesZoomEntry(30), -1);
}

TEST(Preferences, OpeningShowsTheStoredSettings)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    WriteWholeFile(ConfigFile, "750\r\n1\r\n12\r\n");
    Style.ViewZoom = 25;  // the zoom buttons changed it since
    const PreferencesChoice shown = OpenPreferences();
    EXPECT_FLOAT_EQ(shown.seamAllowance, 0.75f);
    EXPECT_EQ(PreferencesZoomEntries()[static_cast<std::size_t>(shown.zoomEntry)], "12");
    EXPECT_EQ(shown.unitsCode, 1);
    // Opening the preferences reads the file again, so the stored zoom replaces the current one in
    // the program as well as in the choice shown.
    EXPECT_EQ(Style.ViewZoom, 12);
}

TEST(Preferences, OkStoresTheChoices)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    WriteWholeFile(ConfigFile, "625\r\n1\r\n12\r\n");
    PreferencesChoice choice = OpenPreferences();
    choice.zoomEntry = PreferencesZoomEntry(29);
    choice.seamAllowance = 0.3f;
    choice.unitsCode = 2;
    EXPECT_EQ(AcceptPreferences(choice), 1);
    EXPECT_EQ(ReadWholeFile(ConfigFile), "300\r\n2\r\n29\r\n");
    ExpectSettings({0.3f, 2, 1, 29});
    EXPECT_STREQ(UnitsMenuText(), "Change to inches?");

    // No zoom chosen keeps the zoom; inches again clears the metric flag.
    choice = {0.5f, -1, 1};
    EXPECT_EQ(AcceptPreferences(choice), 1);
    EXPECT_EQ(ReadWholeFile(ConfigFile), "500\r\n1\r\n29\r\n");
    ExpectSettings({0.5f, 1, 0, 29});
    EXPECT_STREQ(UnitsMenuText(), "Change to metric?");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(Preferences, SeamAllowanceThatCannotBeStoredIsRefused)
{
    // 10000 inches would need the eight digits 10000000, and DamagedFileIsReplacedByTheDefaults
    // shows that eight digits are too long for a line. NaN compares false with everything, so a
    // plain range test can let it slip through.
    for (float bad : {-0.25f, 10000.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        ScratchFolder folder;
        ScriptedDialogs dialogs;
        // The new folder has no file, so opening creates the default one that is compared below.
        const PreferencesChoice stored = OpenPreferences();
        PreferencesChoice choice = stored;
        choice.seamAllowance = bad;
        // A valid new zoom goes along with the bad seam allowance, to prove that a refusal stores
        // nothing at all.
        choice.zoomEntry = PreferencesZoomEntry(20);
        EXPECT_EQ(AcceptPreferences(choice), 0);
        ExpectSettings(Defaults);
        EXPECT_EQ(ReadWholeFile(ConfigFile), "625\r\n1\r\n10\r\n");
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
    }
}
