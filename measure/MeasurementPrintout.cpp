/*
 * Builds the text of the measurement sheet from the current record and prints it as a single page.
 * A fixed table gives each row its position, its wording with and without values, and the record
 * slots it shows. MeasurementSheet turns that table into lines, and PrintSheet draws them between
 * StartPage and EndPage. The job shares two flags with other code, Printing.UserAbort and
 * Draft.PrinterMode, and PrinterMode has to return to 0 on each way out once the printer is open.
 */
#include "measure/MeasurementPrintout.h"

#include "measure/MeasurementRecord.h"
#include "canvas/DraftContext.h"
#include "platform/Printer.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// One row of the sheet in two wordings. The number of conversions in printout has to equal values,
// and slots holds that many slot numbers. With values at 1 the second slot is left at 0, which is
// itself a real slot number, so slots must not be read beyond values.
struct SheetRow {
    int y;
    const char* printout;  // with one "%6.3f" per value
    const char* form;
    int values;
    int slots[2];
};

// Turns a field's byte offset into the slot number that GetSlot takes. FrontWaist lies at byte 83,
// so (83 - 23) / 4 gives slot 15.
constexpr int Slot(std::size_t offset) { return static_cast<int>((offset - SlotOffset(0)) / 4); }
#define FIELD(name) Slot(offsetof(MeasurementRecord, name))

// Every line below the name line, in print order.
const SheetRow Rows[] = {
    {-200, "FRONT BODICE                          BACK BODICE", "FRONT BODICE                          BACK BODICE", 0, {}},
    {-225, "Full Length: ....... %6.3f       Full Length: ....... %6.3f", "Full Length: .......             Full Length: .......      ", 2, {FIELD(FrontFullLength), FIELD(BackFullLength)}},
    {-250, "Width Ac Shoul: .... %6.3f       Width Ac Shoul: .... %6.3f", "Width Ac Shoul: ....             Width Ac Shoul: ....      ", 2, {FIELD(FrontWidthAcrossShoulders), FIELD(BackWidthAcrossShoulders)}},
    {-275, "Cent Front To Wst:   %6.3f       Cent Back To Wst: .. %6.3f", "Cent Front To Wst:               Cent Back To Wst: ..      ", 2, {FIELD(CenterFrontWaistLength), FIELD(CenterBackWaistLength)}},
    {-300, "Shoulder Slope: .... %6.3f       Neck: .............. %6.3f", "Shoulder Slope: ....             Neck: ..............      ", 2, {FIELD(FrontShoulderSlope), FIELD(Neck)}},
    {-325, "Shoulder Length: ... %6.3f       Shoulder Slope: .... %6.3f", "Shoulder Length: ...             Shoulder Slope: ....      ", 2, {FIELD(ShoulderLength), FIELD(BackShoulderSlope)}},
    {-350, "Body Width: ........ %6.3f       Full Body Width: ... %6.3f", "Body Width: ........             Full Body Width: ...      ", 2, {FIELD(FrontBodyWidth), FIELD(BackFullBodyWidth)}},
    {-375, "Full Body (Bust): .. %6.3f       Width Ac Sh Blades:  %6.3f", "Full Body (Bust): ..             Width Ac Sh Blades:       ", 2, {FIELD(FrontFullBodyWidth), FIELD(WidthAcrossShoulderBlades)}},
    {-400, "Width Ac Chest: .... %6.3f       Back Waist: ......   %6.3f", "Width Ac Chest: ....             Back Waist: ......        ", 2, {FIELD(WidthAcrossChest), FIELD(BackWaist)}},
    {-425, "Front Waist ........ %6.3f", "Front Waist ........      ", 1, {FIELD(FrontWaist)}},
    {-450, "Shoulder to Apex:    %6.3f", "Shoulder to Apex:         ", 1, {FIELD(ShoulderToBustApex)}},
    {-475, "Center to Apex: ...  %6.3f", "Center to Apex: ...       ", 1, {FIELD(CenterFrontToBustApex)}},
    {-600, "SKIRT                                SLEEVE", "SKIRT                                SLEEVE", 0, {}},
    {-625, "Cent Frnt Length: .. %6.3f       Overarm Length:..... %6.3f", "Cent Frnt Length: ..             Overarm Length:.....      ", 2, {FIELD(CenterFrontSkirtLength), FIELD(OverarmLength)}},
    {-650, "Cent Back Length: .. %6.3f       Underarm Length: ... %6.3f", "Cent Back Length: ..             Underarm Length: ...      ", 2, {FIELD(CenterBackSkirtLength), FIELD(UnderarmLength)}},
    {-675, "Ft Wst Measurement:  %6.3f       Biceps Circum: ..... %6.3f", "Ft Wst Measurement:              Biceps Circum: .....      ", 2, {FIELD(FrontWaist), FIELD(BicepsCircumference)}},
    {-700, "Bk Wst Measurement:  %6.3f       Elbow Circum: ...... %6.3f", "Bk Wst Measurement:              Elbow Circum: ......      ", 2, {FIELD(BackWaist), FIELD(ElbowCircumference)}},
    {-725, "Hip Circumference:   %6.3f       Wrist Circum: ...... %6.3f", "Hip Circumference:               Wrist Circum: ......      ", 2, {FIELD(HipCircumference), FIELD(WristCircumference)}},
    {-750, "Bottom Circum: ..... %6.3f", "Bottom Circum: .....      ", 1, {FIELD(BottomCircumference)}},
    {-800, "PANTS                                      ", "PANTS ", 0, {}},
    {-825, "Hip Circumference:   %6.3f", "Hip Circumference:        ", 1, {FIELD(HipCircumference)}},
    {-850, "Crotch Depth: ...... %6.3f", "Crotch Depth: ......      ", 1, {FIELD(CrotchDepth)}},
    {-875, "OutSeam Measure: ... %6.3f", "OutSeam Measure: ...      ", 1, {FIELD(OutseamLength)}},
    {-900, "Shorts Length: ... %6.3f", "Shorts Length: ...      ", 1, {FIELD(ShortsLength)}},
};

#undef FIELD

const char* const UnableText = "Unable to initialize printer";

// Formats a row with one or two values. Where the format has a single conversion the extra
// argument is ignored, as C allows. snprintf cuts a text that would overrun the buffer and still
// ends it with a NUL.
std::string Printf(const char* format, double a, double b)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Both print commands run through here and differ in withValues and the two texts. The progress
// window is closed before ReportPrintFailure is called, and the device is released only afterwards
// because that call still takes it.
void PrintSheet(bool withValues, const char* progressText, const char* fileTitle)
{
    // Cleared before anything else, so that a job cancelled earlier cannot suppress this job's
    // failure message at the end.
    Printing.UserAbort = 0;
    std::unique_ptr<PrinterDevice> device = OpenPrinterDC();
    if (!device) {
        MessageBox(Platform.MainWindow, UnableText, "");
        return;
    }
    Draft.PrinterMode = 1;
    device->SetLowEnglishMapping(0);
    device->SetAbortProc(AbortProc);
    std::unique_ptr<PrintProgress> progress = ShowPrintProgress(Platform.MainWindow);
    // Each return after PrinterMode is set to 1 calls this. A new exit has to do the same, or the
    // mode would stay at 1 after the job.
    auto release = [&] {
        device.reset();
        Draft.PrinterMode = 0;
    };

    const StartResult start = StartDocument(*device, "Measurements", fileTitle);
    if (start != StartResult::Started) {
        progress.reset();
        // A result that is neither Started nor Failed ends the job without a message.
        if (start == StartResult::Failed)
            ReportPrintFailure(*device, UnableText);
        release();
        return;
    }
    progress->SetText(101, progressText);
    bool sent = device->StartPage();
    if (sent) {
        // The mapping is set again once the page has started and before the first TextOut, because
        // the y values of the lines count in hundredths of an inch.
        device->SetLowEnglishMapping(0);
        DeviceContext& dc = device->Context();
        for (const SheetLine& line : MeasurementSheet(withValues))
            dc.TextOut(25, line.y, line.text);
        // The && stops at the first failure, so EndDoc is reached only after EndPage has
        // succeeded.
        sent = device->EndPage() && device->EndDoc();
    }
    progress.reset();
    // A user who cancelled the job gets no failure message.
    if (!sent && !Printing.UserAbort)
        ReportPrintFailure(*device, "The measurements could not be printed.");
    release();
}

}  // namespace

std::vector<SheetLine> MeasurementSheet(bool withValues)
{
    const MeasurementRecord& record = Record();
    // The record stays in inches and only the printed number is scaled: a length of 10 prints as
    // 10.000, or as 25.400 in metric units.
    const float displayFactor = Measurements.MetricUnits ? 2.54f : 1.0f;
    std::vector<SheetLine> lines;
    if (withValues) {
        // strnlen stops at the 23 bytes of the field, so a name without a NUL does not run on into
        // the floats behind it.
        const std::string name(record.RecordName, strnlen(record.RecordName, sizeof record.RecordName));
        lines.push_back({-50, "Measurements of: " + name + "     Group: "});
    } else {
        lines.push_back({-50, "Measurements of:        Group: "});
    }
    for (const SheetRow& row : Rows) {
        if (!withValues) {
            lines.push_back({row.y, row.form});
            continue;
        }
        // A heading has no conversions, so its text is used as it stands and Printf is not called.
        if (row.values == 0) {
            lines.push_back({row.y, row.printout});
            continue;
        }
        // Starts at zero so that a row with one value still hands Printf a defined second
        // argument.
        double shown[2] = {};
        for (int i = 0; i < row.values; ++i)
            shown[i] = GetSlot(record, static_cast<std::size_t>(row.slots[i])) * displayFactor;
        lines.push_back({row.y, Printf(row.printout, shown[0], shown[1])});
    }
    return lines;
}

void PrintMeasurements() { PrintSheet(true, "Printing Measurements...", "Measurements"); }

void PrintMeasurementForm() { PrintSheet(false, "Printing Measurement Form.", "Measurement form"); }
