/*
 * Checks the text of the measurement sheet and how it reaches the printer. The sheet tests fill
 * the shared record and read back the lines MeasurementSheet returns, passing true for the values
 * and false for the blank form. The printout tests run the two print calls against a recording
 * printer and scripted dialogs, then compare the recorded job with the sheet text. The record and
 * the units flag are globals, so a sheet shows whatever was set last before it was built.
 */
#include "RecordingPrinter.h"
#include "TextMatch.h"

#include "canvas/DraftContext.h"
#include "measure/MeasurementPrintout.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Finds a line by its height on the page, so a test need not know its index. A height with no line
// gives a text naming that height, which makes the comparison fail with a readable message.
std::string LineAt(const std::vector<SheetLine>& sheet, int y)
{
    for (const SheetLine& line : sheet)
        if (line.y == y)
            return line.text;
    return "no line at " + std::to_string(y);
}

// Gathers the printed values from top to bottom and left to right. The pattern needs digits on
// both sides of the point, so the dot leaders after a label never match.
std::vector<std::string> Numbers(const std::vector<SheetLine>& sheet)
{
    std::vector<std::string> numbers;
    for (const SheetLine& line : sheet)
        for (const std::string& number : AllMatches(line.text, R"(\d+\.\d+)"))
            numbers.push_back(number);
    return numbers;
}

void SetEveryMeasurement(float value)
{
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        SetSlot(Record(), slot, value);
}

TEST(MeasurementSheetTest, AClearedRecordPrintsZerosAndTheShortsLength)
{
    // The name is set before the record is cleared and the heading still expects it, so clearing
    // must leave the name alone.
    SetRecordName("Jane");
    ClearMeasurementRecord();
    const std::vector<SheetLine> sheet = MeasurementSheet(true);
    ASSERT_EQ(sheet.size(), 25u);
    EXPECT_EQ(LineAt(sheet, -50), "Measurements of: Jane     Group: ");
    EXPECT_EQ(LineAt(sheet, -225), "Full Length: .......  0.000       Full Length: .......  0.000");
    EXPECT_EQ(LineAt(sheet, -900), "Shorts Length: ... 16.000");
    const std::vector<std::string> numbers = Numbers(sheet);
    ASSERT_EQ(numbers.size(), 34u);
    // The bound i + 1 leaves out the last number, the shorts length, which a cleared record holds
    // at 16 rather than zero.
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], "0.000") << i;
    EXPECT_EQ(numbers.back(), "16.000");
}

TEST(MeasurementSheetTest, MetricShowsEveryValueTimesTwoPointFiveFour)
{
    Measurements.MetricUnits = 1;
    SetEveryMeasurement(10.0f);
    const std::vector<std::string> numbers = Numbers(MeasurementSheet(true));
    ASSERT_EQ(numbers.size(), 34u);
    for (const std::string& n : numbers)
        EXPECT_EQ(n, "25.400");

    // These inputs are exact as floats, so three decimals suffice: 38.5 * 2.54 = 97.790 and 14.25
    // * 2.54 = 36.195. The hip value is printed in two places, and both must follow the one field.
    Record().BottomCircumference = 40.0f;
    Record().HipCircumference = 38.5f;
    Record().WristCircumference = 6.0f;
    Record().FrontShoulderSlope = 1.0f;
    Record().Neck = 14.25f;
    const std::vector<SheetLine> sheet = MeasurementSheet(true);
    EXPECT_EQ(LineAt(sheet, -750), "Bottom Circum: ..... 101.600");
    EXPECT_EQ(LineAt(sheet, -725), "Hip Circumference:   97.790       Wrist Circum: ...... 15.240");
    EXPECT_EQ(LineAt(sheet, -825), "Hip Circumference:   97.790");
    EXPECT_EQ(LineAt(sheet, -300), "Shoulder Slope: ....  2.540       Neck: .............. 36.195");

    // The same record now prints 40.000 again, so the conversion belongs to the printing and
    // leaves the stored value in inches.
    Measurements.MetricUnits = 0;
    EXPECT_EQ(LineAt(MeasurementSheet(true), -750), "Bottom Circum: ..... 40.000");
}

TEST(MeasurementSheetTest, EachValueSitsInItsLine)
{
    // Slot i holds i + 1, so each number names the field it came from.
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        SetSlot(Record(), slot, static_cast<float>(slot + 1));
    const std::vector<SheetLine> sheet = MeasurementSheet(true);
    // Front full length is slot 1, back full length slot 0, and so on.
    EXPECT_EQ(LineAt(sheet, -225), "Full Length: .......  2.000       Full Length: .......  1.000");
    // Chest is slot 17 and back waist slot 14, hence 18 and 15. A swapped pair of fields would
    // show here, though not in a sheet filled with one value.
    EXPECT_EQ(LineAt(sheet, -400), "Width Ac Chest: .... 18.000       Back Waist: ......   15.000");
    EXPECT_EQ(LineAt(sheet, -675), "Ft Wst Measurement:  16.000       Biceps Circum: ..... 26.000");
    EXPECT_EQ(LineAt(sheet, -875), "OutSeam Measure: ... 33.000");
}

TEST(MeasurementSheetTest, TheFormHasTheLinesWithoutNumbers)
{
    // A name and values are in place, so their absence from the form shows that it ignores the
    // record.
    SetRecordName("Jane");
    SetEveryMeasurement(12.0f);
    const std::vector<SheetLine> form = MeasurementSheet(false);
    const std::vector<SheetLine> values = MeasurementSheet(true);
    ASSERT_EQ(form.size(), values.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        EXPECT_EQ(form[i].y, values[i].y);
        EXPECT_EQ(form[i].text.find_first_of("0123456789"), std::string::npos) << form[i].text;
    }
    EXPECT_EQ(LineAt(form, -50), "Measurements of:        Group: ");
    EXPECT_EQ(LineAt(form, -225), "Full Length: .......             Full Length: .......      ");
    EXPECT_EQ(LineAt(form, -600), "SKIRT                                SLEEVE");
    EXPECT_EQ(LineAt(form, -800), "PANTS ");
}

class MeasurementPrintoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        RecordedProgress::Install();
        // The address only serves as a recognisable non-null handle, to be compared later with the
        // owner the progress window was given.
        Platform.MainWindow = reinterpret_cast<WindowHandle>(&printer);
        SetRecordName("Jane");
    }
    RecordingPrinterBackend printer;
    ScriptedDialogs dialogs;
};

TEST_F(MeasurementPrintoutTest, PrintsOnePageOfTheSheetAtAQuarterInch)
{
    Printing.UserAbort = 1;  // left over from a cancelled job
    PrintMeasurements();
    ASSERT_EQ(printer.jobs.size(), 1u);
    const RecordedJob& job = printer.jobs[0];
    // The mapping is set before the document starts and again once the page has begun, ahead of
    // EndPage.
    const std::vector<std::string> events = {"mapping 0", "StartDoc Measurements", "StartPage",
                                             "mapping 0", "EndPage",  "EndDoc"};
    EXPECT_EQ(job.events, events);
    ASSERT_EQ(job.pages.size(), 1u);
    std::vector<std::string> expected;
    for (const SheetLine& line : MeasurementSheet(true))
        expected.push_back("text 25 " + std::to_string(line.y) + " " + line.text);
    EXPECT_EQ(job.pages[0], expected);
    // Spelled out in full, because the comparison above takes its expected text from
    // MeasurementSheet itself.
    EXPECT_EQ(job.pages[0][0], "text 25 -50 Measurements of: Jane     Group: ");
    EXPECT_EQ(RecordedProgress::log,
              (std::vector<std::string>{"open", "101 Printing Measurements...", "close"}));
    EXPECT_EQ(RecordedProgress::owner, Platform.MainWindow);
    EXPECT_EQ(Draft.PrinterMode, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MeasurementPrintoutTest, TheFormPrintsTheBlankSheet)
{
    PrintMeasurementForm();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].pages[0][0], "text 25 -50 Measurements of:        Group: ");
    EXPECT_EQ(RecordedProgress::log[1], "101 Printing Measurement Form.");
}

TEST_F(MeasurementPrintoutTest, WithoutAPrinterTheDocumentCannotStart)
{
    // Two separate failures, first no chosen printer and then a chosen one whose StartDoc fails,
    // must lead to the same message.
    Printing.Setup.chosen = false;
    PrintMeasurements();
    printer.failStartDoc = true;
    Printing.Setup.chosen = true;
    PrintMeasurementForm();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const MessageRequest& shown : dialogs.shown) {
        EXPECT_EQ(shown.text, "Unable to initialize printer");
        EXPECT_EQ(shown.title, "");
    }
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(Draft.PrinterMode, 0);
    // The failed StartDoc must still release the device it was given, and printer mode must be
    // back at 0.
    EXPECT_EQ(printer.devicesOpen, 0);
}

}  // namespace
