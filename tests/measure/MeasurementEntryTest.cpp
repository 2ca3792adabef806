/*
 * Checks the measurement entry windows and the interactive measurement window against the global
 * record and settings. An entry window maps its fields to record slots: values are loaded into a
 * vector in the shown units, changed, then accepted back in inches with the unsaved flag set. The
 * interactive window keeps a row for each measurement of one group and writes the rows to the
 * record on update, where the front bodice has correction rules. The tests change the shared
 * record and units without putting them back, so each relies on starting in inches with zeroed
 * fields.
 */
#include "measure/InteractiveMeasurements.h"
#include "measure/MeasurementEntry.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

// Record fields are packed: they go into EXPECT_EQ by value (unary +).

namespace {

std::vector<float> Shown(const EntryWindow& window)
{
    // LoadEntryValues fills a vector it is given, so it is sized first; element i belongs to
    // window.fields[i].
    std::vector<float> shown(window.fields.size());
    LoadEntryValues(window, shown);
    return shown;
}

void FillRecord()
{
    // Each slot gets its own value, so a value that lands in the wrong slot is noticed: slot 0
    // holds 5.0, slot 1 holds 5.5, slot 10 holds 10.0.
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        SetSlot(Record(), slot, 5.0f + 0.5f * static_cast<float>(slot));
}

}  // namespace

TEST(MeasurementEntry, MetricShowsCentimetresAndAcceptsThemTimes0_3937)
{
    Record().FrontFullLength = 10.0f;
    const EntryWindow& front = *FindEntryWindow(1010);
    EXPECT_EQ(Shown(front)[0], 10.0f);
    Measurements.MetricUnits = 1;
    std::vector<float> shown = Shown(front);
    EXPECT_FLOAT_EQ(shown[0], 25.4f);
    AcceptEntryValues(front, shown);
    // 10 in. is shown as 25.4 cm, and 25.4 * 0.3937 = 9.99998. A metric round trip therefore
    // shifts the stored value slightly, which the next check pins down.
    EXPECT_NEAR(+Record().FrontFullLength, 9.99998, 1e-6) << "0.3937, not 1/2.54";
    EXPECT_NE(+Record().FrontFullLength, 10.0f);
}

TEST(MeasurementEntry, OkMarksTheRecordUnsavedEvenWithoutAChange)
{
    FillRecord();
    const MeasurementRecord before = Record();
    for (const EntryWindow& window : EntryWindows()) {
        // Cleared for each window, so that a window which fails to set the flag is not covered by
        // the one before it.
        Measurements.MeasurementsUnsaved = 0;
        AcceptEntryValues(window, Shown(window));
        EXPECT_EQ(Measurements.MeasurementsUnsaved, 1) << window.templateId;
    }
    // A byte comparison also covers the name and the slots that no window edits.
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0) << "in inches nothing moved";
}

TEST(MeasurementEntry, EachWindowWritesOnlyItsFields)
{
    const EntryWindow& sleeve = *FindEntryWindow(1013);
    // The values go in by position in the window's field list, so 20 is the overarm length and the
    // last one, 7, the wrist.
    std::vector<float> typed{20, 21, 12, 10, 7};
    AcceptEntryValues(sleeve, typed);
    EXPECT_EQ(+Record().OverarmLength, 20.0f);
    EXPECT_EQ(+Record().WristCircumference, 7.0f);
    EXPECT_EQ(+Record().HipCircumference, 0.0f);
    const EntryWindow& skirt = *FindEntryWindow(1012);
    ASSERT_NE(FindEntryField(skirt, 301), nullptr);
    EXPECT_STREQ(FindEntryField(skirt, 301)->label, "Outseam") << "301 is the outseam here";
    EXPECT_STREQ(FindEntryField(*FindEntryWindow(1010), 301)->label, "Front Full Length");
    // 104 is a group number of the interactive window, not the template id of an entry window; an
    // unknown id gives null.
    EXPECT_EQ(FindEntryWindow(104), nullptr);
}

TEST(MeasurementEntry, LabelsHintAndCaptionFollowTheUnits)
{
    const EntryWindow& front = *FindEntryWindow(1010);
    // Field 306 carries an ease note whose amount depends on the units, while 301 has none and
    // keeps its label in both.
    const EntryField& body = *FindEntryField(front, 306);
    EXPECT_STREQ(EntryLabel(body), "Front Body Width  + 3/4 in. ease");
    EXPECT_STREQ(EntryHint(), "1/8 = .125   3/8 = .375 5/8 = .625  7/8 = .875");
    Measurements.MetricUnits = 1;
    EXPECT_STREQ(EntryLabel(body), "Front Body Width  + 2 cm. ease");
    EXPECT_STREQ(EntryLabel(*FindEntryField(front, 301)), "Front Full Length");
    EXPECT_STREQ(EntryHint(), "Metric - centimeters.");
    SetRecordName("woman12.std");
    EXPECT_EQ(EntryCaption(), "Measurements of woman12.std");
    EXPECT_EQ(EntryPictureText(body), "@BITMAP(fbodywd.bmp)");
}

TEST(MeasurementEntry, EveryMeasurementHasAPictureOfItsOwn)
{
    std::set<std::size_t> slots;
    std::set<std::string> pictures;
    for (const EntryWindow& window : EntryWindows())
        for (const EntryField& field : window.fields) {
            // The waists appear in two windows, with the same picture.
            if (slots.insert(field.slot).second) {
                // Reached on the first sight of a slot only, so a picture that is already in the
                // set must belong to a different measurement.
                EXPECT_TRUE(pictures.insert(field.picture).second) << field.label;
            }
        }
    EXPECT_EQ(slots.size(), 31u);
}

TEST(InteractiveMeasurements, ChangesReadSixCharactersAndWriteSixDigits)
{
    // The text is cut to six characters, read as a number (0 if there is none), changed by one
    // step and written with six significant digits. Less refuses a step that would bring the value
    // to zero or below, while Down takes it. "999999999999" is read as 999999; adding 0.125 still
    // prints as 999999.
    struct Case {
        const char* text;
        MeasurementChange change;
        float step;
        const char* result;
    };
    const Case cases[] = {
        {"0.125", MeasurementChange::Less, 0.125f, "0.125"},  // Down arrow at one step stays
        {"0.250", MeasurementChange::Less, 0.125f, "0.125"},
        {"0.125", MeasurementChange::Down, 0.125f, "0"},      // M- goes to 0 ...
        {"0.000", MeasurementChange::Down, 0.125f, "-0.125"}, // ... and below
        {"14.000", MeasurementChange::Up, 0.125f, "14.125"},
        {"12.34567", MeasurementChange::Up, 0.5f, "12.845"},  // "12.345" read
        {"abc", MeasurementChange::Up, 0.125f, "0.125"},
        {"nan", MeasurementChange::Up, 0.125f, "0.125"},
        {"-", MeasurementChange::Up, 0.125f, "0.125"},
        {"", MeasurementChange::Less, 0.125f, "0"},
        {"999999999999", MeasurementChange::Up, 0.125f, "999999"},
        {"1e+06", MeasurementChange::Up, 0.125f, "1e+06"},  // holding M+ settles, no overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangedFieldText(c.text, c.change, c.step), c.result) << c.text;
}

TEST(InteractiveMeasurements, OpensOnTheFrontBodiceWithTheRowsInTheShownUnits)
{
    FillRecord();
    // Set before the window is made, because the constructor already converts the record's inches
    // into the rows.
    Measurements.MetricUnits = 1;
    InteractiveMeasurements window;
    EXPECT_EQ(window.InteractiveGroup(), FrontBodiceGroup);
    EXPECT_FLOAT_EQ(window.RowValues[0], Record().FrontFullLength * 2.54f);
    EXPECT_FLOAT_EQ(window.RowValues[10], Record().CenterFrontToBustApex * 2.54f);
    EXPECT_EQ(window.MeasurementStep(), 0.5f);
    ASSERT_TRUE(window.SelectGroup(SleeveGroup));
    // The sleeve group has five rows, 0 to 4, so row 5 is the first hidden one. It held a front
    // bodice value until the switch and must have been zeroed.
    EXPECT_FLOAT_EQ(window.RowValues[4], Record().WristCircumference * 2.54f);
    EXPECT_EQ(window.RowValues[5], 0.0f) << "hidden rows hold nothing";
    // Groups run from 101 to 105; a refused number leaves the current group selected.
    EXPECT_FALSE(window.SelectGroup(106));
    EXPECT_EQ(window.InteractiveGroup(), SleeveGroup);
    const std::size_t counts[] = {11, 8, 5, 4, 4};
    for (int group = 101; group <= 105; ++group)
        EXPECT_EQ(GroupRows(group).size(), counts[group - 101]);
    EXPECT_EQ(InteractiveRowOf(362), 3);
    EXPECT_EQ(InteractiveRowOf(371), -1);
}

TEST(InteractiveMeasurements, FrontBodiceRulesOnUpdate)
{
    ScriptedDialogs dialogs;
    Record().FrontBodyWidth = 20.0f;
    Record().FrontFullBodyWidth = 19.0f;
    Record().FrontWidthAcrossShoulders = 15.0f;
    // Opened after the record is filled, since the rows are copied on opening and an update writes
    // them back.
    InteractiveMeasurements window;
    dialogs.answers.push_back(MsgAnswer::Ok);
    window.UpdateInteractive(nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, FullBodyWidthMessage);
    EXPECT_EQ(dialogs.shown[0].title, "Measurement check");
    // The full body width of 19 is below the body width of 20, so it is raised to the body width
    // plus a quarter inch, and the row is refreshed to match.
    EXPECT_EQ(+Record().FrontFullBodyWidth, 20.25f);
    EXPECT_EQ(window.RowValues[6], 20.25f);
    EXPECT_EQ(+Record().FrontWidthAcrossShoulders, 15.0f);

    window.RowValues[1] = 22.0f;  // width across shoulders
    window.UpdateInteractive(nullptr);
    EXPECT_EQ(dialogs.shown.size(), 1u) << "no message for the shoulders";
    // The shoulders are cut from 22 to the body width of 20, not to the full body width of 20.25.
    EXPECT_EQ(+Record().FrontWidthAcrossShoulders, 20.0f);
    EXPECT_EQ(window.RowValues[1], 20.0f);

    // Other groups have no rules.
    ASSERT_TRUE(window.SelectGroup(BackBodiceGroup));
    // This would break the front bodice rule, but an update works on the selected group alone.
    Record().FrontFullBodyWidth = 1.0f;
    window.UpdateInteractive(nullptr);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(+Record().FrontFullBodyWidth, 1.0f);
}

TEST(InteractiveMeasurements, ResetRestoresEveryGroupAndTheSavedState)
{
    ScriptedDialogs dialogs;
    FillRecord();
    SetRecordName("ann.mes");
    // Keeps the full body width above the body width even after 1 is added to both, so the message
    // rule has nothing to correct; no answer is queued for it.
    Record().FrontFullBodyWidth = 30.0f;
    const MeasurementRecord before = Record();
    InteractiveMeasurements window;
    for (int group = 101; group <= 105; ++group) {
        ASSERT_TRUE(window.SelectGroup(group));
        for (float& value : window.RowValues)
            value += 1.0f;
        window.UpdateInteractive(nullptr);
    }
    // Proves that the edits reached the record, without which the comparison after the reset would
    // show nothing.
    EXPECT_NE(std::memcmp(&before, &Record(), sizeof before), 0);
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
    window.ResetInteractive();
    EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 0) << "as saved as when it opened";
    // The loop ended on group 105, so the reset has to reload the rows of the group on view as
    // well as the record.
    EXPECT_EQ(window.RowValues[0], before.CenterFrontSkirtLength)
        << "the skirt rows show the restored values";
}
