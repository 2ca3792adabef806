/*
 * Checks the packed measurement record, the predicates that judge groups of its fields complete,
 * and the functions that clear and name it. The floats are reached either by field name or by slot
 * number through GetSlot, SetSlot and SlotOffset, and the tests tie the two views together. Apart
 * from the layout test, the tests share the one record behind Record(), so a test that changes it
 * sets up the fields it depends on first. Predicates return 1 or 0, and those with a message write
 * it through Draft.StatusLine, which StatusCapture points at a string sink.
 */
#include "canvas/DraftContext.h"
#include "measure/MeasurementRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Record fields are packed and unaligned: they go into EXPECT_EQ by value
// (unary +), since it binds its arguments to references.

namespace {

// Every field the predicates look at, set to a plausible value.
void FillRecord()
{
    // Slot n gets 10 + n, so no slot is zero and no two are alike. Slot 12 becomes 22 and slot 30
    // becomes 40, which the clearing test relies on.
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        SetSlot(Record(), slot, 10.0f + static_cast<float>(slot));
    // The front predicate also wants the full body width above the body width. Setting 18.5 over
    // 17 meets that rule whatever the loop stored.
    Record().FrontBodyWidth = 17.0f;
    Record().FrontFullBodyWidth = 18.5f;
}

// Draft.StatusLine keeps a pointer to the sink, so declare this before calling a predicate and
// keep it in scope while messages can be written.
struct StatusCapture {
    StringSink sink;
    StatusCapture() { Draft.StatusLine = &sink; }
};

}  // namespace

TEST(MeasurementRecord, SlotsFollowTheBlockLayout)
{
    MeasurementRecord r{};
    r.ReservedSlot12 = 1.5f;
    r.ShortsLength = 2.5f;
    EXPECT_EQ(GetSlot(r, 12), 1.5f);
    EXPECT_EQ(GetSlot(r, 30), 2.5f);
    // An old group record copied in byte for byte lands field for field.
    unsigned char block[sizeof(MeasurementRecord)] = {};
    // Five bytes take the terminating zero along with the four letters.
    std::memcpy(block, "Jane", 5);
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot) {
        // The quarter is exact in binary, so the comparisons below need no tolerance.
        const float v = static_cast<float>(slot) + 0.25f;
        std::memcpy(block + SlotOffset(slot), &v, 4);
    }
    std::memcpy(&r, block, sizeof block);
    EXPECT_STREQ(r.RecordName, "Jane");
    // A missing or misplaced field would shift its neighbours: without ReservedSlot12,
    // WidthAcrossShoulderBlades would read 12.25 instead of 13.25.
    EXPECT_EQ(+r.BackFullLength, 0.25f);
    EXPECT_EQ(+r.ReservedSlot12, 12.25f);
    EXPECT_EQ(+r.WidthAcrossShoulderBlades, 13.25f);
    EXPECT_EQ(+r.ReservedSlot28, 28.25f);
    EXPECT_EQ(+r.OutseamLength, 32.25f);
}

TEST(MeasurementRecord, ClearingKeepsTheNameAndSlot12AndSetsShortsLength)
{
    FillRecord();
    std::strcpy(Record().RecordName, "kept.mes");
    ClearMeasurementRecord();
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot) {
        // 22 is what FillRecord left in slot 12. The 16 must come from the clearing itself, since
        // slot 30 held 40 before it.
        const float expected = slot == 12 ? 22.0f : slot == 30 ? 16.0f : 0.0f;
        EXPECT_EQ(GetSlot(Record(), slot), expected) << slot;
    }
    EXPECT_STREQ(Record().RecordName, "kept.mes");
}

// Nothing is set up here, so the record must be in its starting state when this test runs.
TEST(MeasurementRecord, StartsWithNothingMeasuredButShortsLength)
{
    EXPECT_EQ(+Record().ShortsLength, 16.0f);
    EXPECT_EQ(+Record().FrontWaist, 0.0f);
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 0);
    EXPECT_EQ(Measurements.MetricUnits, 0);
}

TEST(CompletenessPredicates, AClearedRecordFailsEveryOne)
{
    StatusCapture status;
    ClearMeasurementRecord();
    EXPECT_EQ(FrontMeasurementsComplete(), 0);
    // Both widths are 0, so the width rule speaks before the missing fields.
    EXPECT_EQ(status.sink.text, "Full body width MUST be larger than body width.");
    EXPECT_EQ(BackMeasurementsComplete(), 0);
    EXPECT_EQ(status.sink.text, "Back Bodice measurements are incomplete.");
    EXPECT_EQ(SleeveMeasurementsComplete(), 0);
    EXPECT_EQ(status.sink.text, "Sleeve measurements are incomplete.");
    // Counting writes catches even a repeat of the same text, which comparing the text would miss.
    const int writes = status.sink.writes;
    EXPECT_EQ(PantsMeasurementsComplete(), 0);
    EXPECT_EQ(SkirtMeasurementsComplete(), 0);
    EXPECT_EQ(status.sink.writes, writes);  // these two leave the message to the caller
}

TEST(CompletenessPredicates, EachRequiredFieldCounts)
{
    struct Case {
        int (*predicate)();
        std::size_t slot;
        const char* message;  // nullptr: the predicate writes none
    } cases[] = {
        {FrontMeasurementsComplete, 1, "Front Bodice measurements are incomplete."},
        {FrontMeasurementsComplete, 3, "Front Bodice measurements are incomplete."},
        {FrontMeasurementsComplete, 5, "Front Bodice measurements are incomplete."},
        {FrontMeasurementsComplete, 6, "Front Bodice measurements are incomplete."},
        {FrontMeasurementsComplete, 9, "Front Bodice measurements are incomplete."},
        {FrontMeasurementsComplete, 15, "Front Bodice measurements are incomplete."},
        {FrontMeasurementsComplete, 16, "Front Bodice measurements are incomplete."},
        {FrontMeasurementsComplete, 11, "Full body width MUST be larger than body width."},
        {BackMeasurementsComplete, 0, "Back Bodice measurements are incomplete."},
        {BackMeasurementsComplete, 2, "Back Bodice measurements are incomplete."},
        {BackMeasurementsComplete, 4, "Back Bodice measurements are incomplete."},
        {BackMeasurementsComplete, 7, "Back Bodice measurements are incomplete."},
        {BackMeasurementsComplete, 8, "Back Bodice measurements are incomplete."},
        {BackMeasurementsComplete, 10, "Back Bodice measurements are incomplete."},
        {BackMeasurementsComplete, 14, "Back Bodice measurements are incomplete."},
        {SleeveMeasurementsComplete, 23, "Sleeve measurements are incomplete."},
        {SleeveMeasurementsComplete, 27, "Sleeve measurements are incomplete."},
        {PantsMeasurementsComplete, 29, nullptr},
        {PantsMeasurementsComplete, 31, nullptr},
        {PantsMeasurementsComplete, 32, nullptr},
        {PantsMeasurementsComplete, 15, nullptr},
        {SkirtMeasurementsComplete, 18, nullptr},
        {SkirtMeasurementsComplete, 19, nullptr},
        {SkirtMeasurementsComplete, 22, nullptr},
        {SkirtMeasurementsComplete, 21, nullptr},
    };
    for (const Case& c : cases) {
        StatusCapture status;
        // Refilled for each case, or the slot zeroed by the case before would still be missing.
        FillRecord();
        // The full record must pass first, so that the failure below can only come from the one
        // zeroed slot.
        ASSERT_EQ(c.predicate(), 1) << c.slot;
        SetSlot(Record(), c.slot, 0.0f);
        EXPECT_EQ(c.predicate(), 0) << c.slot;
        EXPECT_EQ(status.sink.text, c.message ? c.message : "") << c.slot;
    }
}

TEST(CompletenessPredicates, WidthRuleAndNegativeValues)
{
    StatusCapture status;
    FillRecord();
    // Equal widths, 18.5 and 18.5, must fail: the comparison is strict.
    Record().FrontBodyWidth = Record().FrontFullBodyWidth;
    EXPECT_EQ(FrontMeasurementsComplete(), 0);
    EXPECT_EQ(status.sink.text, "Full body width MUST be larger than body width.");

    FillRecord();
    Record().Neck = -3.0f;  // negative counts as measured
    // Only zero means missing, and -1 is also below 18.5, so the width rule holds too.
    Record().FrontBodyWidth = -1.0f;
    EXPECT_EQ(BackMeasurementsComplete(), 1);
    EXPECT_EQ(FrontMeasurementsComplete(), 1);
}

TEST(RecordName, LongNamesAreCutAndNeverReachTheFloats)
{
    struct Case {
        // The limit is 22 characters. Nineteen b's and ".mes" make 23, so the stem loses one
        // letter and the extension survives. The long extension in the last case is not kept, and
        // that name is simply cut at 22.
        std::string name, expected;
    } cases[] = {
        {"woman12.std", "woman12.std"},
        {std::string(22, 'a'), std::string(22, 'a')},
        {std::string(19, 'b') + ".mes", std::string(18, 'b') + ".mes"},
        {std::string(40, 'c'), std::string(22, 'c')},
        {std::string(30, 'd') + ".unusuallylong", std::string(22, 'd')},
    };
    for (const Case& c : cases) {
        // Slot 0 serves as a sentinel: a name written too far would change it.
        Record().BackFullLength = 12.5f;
        SetRecordName(c.name.c_str());
        EXPECT_EQ(std::string(Record().RecordName), c.expected);
        EXPECT_EQ(+Record().BackFullLength, 12.5f);
    }
}
