// The calibration window as the user reaches it from Print Setup: the rulers
// of the printer shown there, the calibration page, the lengths typed and
// the factors they give, stored for that printer and used by later prints,
// refused when too far off, and set back to 1.

#include "TestPieces.h"

#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtPrintSetupDialog.h"
#include "platform/qt/QtPrinter.h"
#include "platform_qt/Mnemonics.h"
#include "platform_qt/ViewTestSupport.h"
#include "support/ScratchFolder.h"
#include "support/TempPath.h"
#include "views/PrintCalibration.h"
#include "views/windows/PrintCalibrationWindow.h"
#include "views/windows/PrintProgressDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// click() does nothing on a disabled button; otherwise the button's directly connected handlers
// have run by the time it returns, so the caller can check their effect on the next line.
void Press(View view, int id) { FieldWidget<QPushButton>(view, id)->click(); }

// Replaces what the field holds by `text`, key by key as the user types.
void Type(View view, int field, const std::string& text)
{
    auto* edit = FieldWidget<QLineEdit>(view, field);
    // A fatal assertion leaves Type alone, not the test that called it; the test goes on with the
    // field untouched.
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Selecting everything and pressing Backspace empties the field first, so an empty `text` is a
    // way to clear it.
    edit->selectAll();
    SendKey(edit, Qt::Key_Backspace);
    // Handles digits, point and comma: '7' gives Key_0 + 7, which is Key_7. Any other character
    // would be sent with a key code that does not match its text.
    for (const char c : text)
        SendKey(edit, c == '.' ? Qt::Key_Period : c == ',' ? Qt::Key_Comma : Qt::Key_0 + (c - '0'), Qt::NoModifier,
                QString(QChar(c)));
}

void ChoosePaper(PrintSetupDialog& setup, const char* paper)
{
    // findData looks at the data behind each entry, not at the words shown, and gives -1 when none
    // matches; setCurrentIndex(-1) would then silently leave the box without a choice.
    const int index = setup.PaperBox()->findData(paper);
    ASSERT_GE(index, 0) << paper;
    setup.PaperBox()->setCurrentIndex(index);
}

// Rounds to six decimals so that quotients can be compared by ==: 7.87 / 8 becomes 983750 / 1e6,
// the same double as the literal 0.98375.
Calibration Near(Calibration f) { return {std::round(f.x * 1e6) / 1e6, std::round(f.y * 1e6) / 1e6}; }

// Fixture that prints to a real PDF file while message boxes are answered by `dialogs`. `office`
// is a second printer that is never the chosen one; tests store factors for it to see that
// calibrating the chosen printer leaves them alone.
class PrintCalibrationWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Printing is global and outlives the fixture, while `backend` belongs to one test's
        // object, so the pointer has to be set again for each test.
        Printing.Backend = &backend;
        Printing.Setup = PdfSetup("Letter", pdf);
        Printing.ProgressDialog = &CreatePrintProgressDialog;
        InstallPrintCalibrationWindow();
        SetRecordName("Jane");
        Draft.UnitsPerInch = 100;
        office.chosen = true;
        office.printerName = "Office laser";
        // Removes what an earlier run left, so that pages counted later come from this test. A
        // file that is not there is no error.
        fs::remove(pdf);
    }

    // Presses Calibrate in Print Setup, runs `steps` in the calibration
    // window once it is up, and closes it.
    void Calibrate(PrintSetupDialog& setup, const std::function<void(View)>& steps)
    {
        // Stays false if the window never opens or another one is up; without it the checks in
        // `steps` could be skipped and the test still pass.
        bool ran = false;
        // Has to be arranged before the click below, because click() does not return until the
        // calibration window has closed.
        WhenLoopRuns([&] {
            View view = vwGetView(HandleOf(QApplication::activeModalWidget()));
            if (!view || vwGetViewTemplate(view) != PrintCalibrationTemplate) {
                ADD_FAILURE() << "the calibration window is not up";
                // Closing whatever is up ends its loop, so the test fails here instead of hanging.
                QApplication::activeModalWidget()->close();
                return;
            }
            // A failed ASSERT inside `steps` returns from `steps` alone, so the window is still
            // closed below and the test ends.
            steps(view);
            ran = true;
            Press(view, IdCancel);
        });
        setup.CalibrateButton()->click();
        EXPECT_TRUE(ran);
    }

    QtPrinterBackend backend;
    ScriptedDialogs dialogs;
    ScratchFolder folder{"calibration-window"};
    PrinterSetup office;
    const std::string pdf = TestTempPath("calibration.pdf");
};

}  // namespace

TEST_F(PrintCalibrationWindowTest, MeasuredLengthsBecomeThePrintersFactorsAndLaterPrintsUseThem)
{
    ASSERT_TRUE(StoreCalibration(office, Calibration{1.02, 0.99}));
    PrintSetupDialog setup(Printing.Setup);
    // The dialog itself is not shown, so isVisible() would be false in any case; isVisibleTo tells
    // whether the button would appear once the dialog does.
    ASSERT_TRUE(setup.CalibrateButton()->isVisibleTo(&setup));
    // Letter is 8.5 inches wide, so margins of 0.1 leave 8.3. The value is set in the dialog
    // alone, which shows that the rulers follow what the dialog holds.
    setup.MarginBox()->setValue(0.1);  // room on Letter for 8 inches across
    Calibrate(setup, [&](View view) {
        EXPECT_EQ(vwGetCaption(view), "Print Calibration");
        EXPECT_EQ(vwGetFieldString(view, CalibrationPrinterText), "Printer: PDF file");
        EXPECT_EQ(vwGetFieldString(view, AcrossRulerText), "Ruler &across (8 in):");
        EXPECT_EQ(vwGetFieldString(view, DownRulerText), "Ruler &down (8 in):");
        EXPECT_EQ(vwGetFieldString(view, AcrossUnitText), "in");
        EXPECT_EQ(vwGetFieldString(view, StoredFactorsText), "1.000 across, 1.000 down  (no correction)");
        EXPECT_EQ(vwGetFieldString(view, MeasuredFactorsText), "type both lengths");
        EXPECT_EQ(MnemonicClashes(ViewWidget(view)), std::vector<std::string>{});

        Press(view, PrintRulersButton);
        ASSERT_EQ(PageCount(pdf), 1);
        EXPECT_NE(PageText(pdf, 1).find("Quillmark print calibration"), std::string::npos);
        EXPECT_EQ(vwGetCurrField(view), AcrossMeasuredField) << "ready for the first length";

        Type(view, AcrossMeasuredField, "7.87");
        EXPECT_EQ(vwGetFieldString(view, MeasuredFactorsText), "type both lengths");
        Type(view, DownMeasuredField, "8.1");
        // Each factor is measured length over ruler length: 7.87 / 8 = 0.98375 and 8.1 / 8 =
        // 1.0125. The second shows as 1.012 because the double nearest 8.1 lies slightly below it,
        // and so does its eighth.
        EXPECT_EQ(vwGetFieldString(view, MeasuredFactorsText), "0.984 across, 1.012 down");
        PressKey(view, Qt::Key_Return);  // Store is the default button
        EXPECT_EQ(vwGetFieldString(view, StoredFactorsText), "0.984 across, 1.012 down");
    });
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text;
    // The full quotient is stored, not the three decimals on show: 0.984 would fail here.
    EXPECT_EQ(Near(StoredCalibration(Printing.Setup)), (Calibration{0.98375, 1.0125}));
    EXPECT_EQ(StoredCalibration(office), (Calibration{1.02, 0.99})) << "another printer's stay";

    // A later print on that printer: the 10-inch lines come out 10 / factor
    // long, which the printer's shrinking and stretching makes 10 inches.
    PrintOptions tiles;
    // Without map and blank skipping the job is the single tile with the lines. No factor is given
    // in the options, so the stored one has to be looked up.
    tiles.pageMap = tiles.skipBlank = false;
    ASSERT_EQ(PrintTiled(nullptr, Rulers, tiles), 1);
    const RulerLengths printed = MeasureRulers(pdf, Calibration{0.98375, 1.0125});
    // 10 / 0.98375 is 10.165 and 10 / 1.0125 is 9.877. Both differ from 10 by far more than the
    // tolerance, so an uncorrected print would fail.
    EXPECT_NEAR(printed.across, 10 / 0.98375, 0.015);
    EXPECT_NEAR(printed.down, 10 / 1.0125, 0.015);
}

TEST_F(PrintCalibrationWindowTest, RefusedOrMissingLengthsLeaveTheStoredFactorsAndResetGoesBackToOne)
{
    ASSERT_TRUE(StoreCalibration(office, Calibration{1.02, 0.99}));
    ASSERT_TRUE(StoreCalibration(Printing.Setup, Calibration{0.983, 1.012}));
    // Comparing the whole file shows that a refused Store writes nothing at all, for any printer.
    const std::string before = ReadWholeFile(CalibrationFile);
    PrintSetupDialog setup(Printing.Setup);
    Calibrate(setup, [&](View view) {
        EXPECT_EQ(vwGetFieldString(view, StoredFactorsText), "0.983 across, 1.012 down");
        // 6 measured on a 7-inch ruler: 14 % short.
        EXPECT_EQ(vwGetFieldString(view, AcrossRulerText), "Ruler &across (7 in):");
        Type(view, AcrossMeasuredField, "6");
        Type(view, DownMeasuredField, "8");
        // 6 / 7 = 0.857 is below the limit of 0.9, while 8 / 8 is fine: one bad factor is enough.
        // The warning comes while typing, before Store is pressed.
        EXPECT_EQ(vwGetFieldString(view, MeasuredFactorsText),
                  "0.857 across, 1.000 down  -  too far off: measure again");
        Press(view, StoreFactorsButton);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, "Quillmark");
        EXPECT_NE(dialogs.shown[0].text.find("between 0.9 and 1.1"), std::string::npos) << dialogs.shown[0].text;
        EXPECT_NE(dialogs.shown[0].text.find("the stored calibration is unchanged"), std::string::npos);
        EXPECT_EQ(ReadWholeFile(CalibrationFile), before);
        EXPECT_EQ(vwGetFieldString(view, StoredFactorsText), "0.983 across, 1.012 down");

        // A length left out is asked for, and nothing is stored.
        Type(view, AcrossMeasuredField, "");
        EXPECT_EQ(vwGetFieldString(view, MeasuredFactorsText), "type both lengths");
        Press(view, StoreFactorsButton);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].text,
                  "Please type the lengths you measured on both rulers of the calibration page.");
        EXPECT_EQ(vwGetCurrField(view), AcrossMeasuredField);
        EXPECT_EQ(ReadWholeFile(CalibrationFile), before);

        // Reset takes effect at once, without Store and without a question: the count of messages
        // is still two afterwards.
        Press(view, ResetFactorsButton);
        EXPECT_EQ(vwGetFieldString(view, StoredFactorsText), "1.000 across, 1.000 down  (no correction)");
    });
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(StoredCalibration(Printing.Setup), Calibration{});
    EXPECT_EQ(StoredCalibration(office), (Calibration{1.02, 0.99}));
}

TEST_F(PrintCalibrationWindowTest, TheRulersAreThoseOfThePaperShownInPrintSetupInTheProgramsUnit)
{
    struct Case {
        const char* paper;
        int metric;
        const char* across;
        const char* down;
        const char* unit;
    };
    // The metric rulers are whole centimetres chosen on their own, not converted inches: A5 gives
    // 5 inches, which would be 12.7 cm, but 13 cm in metric.
    const Case cases[] = {
        {"Letter", 0, "Ruler &across (7 in):", "Ruler &down (8 in):", "in"},
        {"A5", 0, "Ruler &across (5 in):", "Ruler &down (5 in):", "in"},
        {"A3", 1, "Ruler &across (20 cm):", "Ruler &down (20 cm):", "cm"},
        {"A5", 1, "Ruler &across (13 cm):", "Ruler &down (13 cm):", "cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + (c.metric ? " metric" : " inches"));
        // Set before the dialog is built, so that both it and the calibration window start in this
        // unit.
        Measurements.MetricUnits = c.metric;
        PrintSetupDialog setup(Printing.Setup);
        ChoosePaper(setup, c.paper);  // shown, not yet chosen with OK
        Calibrate(setup, [&](View view) {
            EXPECT_EQ(vwGetFieldString(view, AcrossRulerText), c.across);
            EXPECT_EQ(vwGetFieldString(view, DownRulerText), c.down);
            EXPECT_EQ(vwGetFieldString(view, DownUnitText), c.unit);
        });
    }
    EXPECT_EQ(Printing.Setup.paper, "Letter") << "calibrating chooses no printer";

    // 19.7 and 20.2 cm measured on 20 cm rulers, one written with a comma.
    Measurements.MetricUnits = 1;
    PrintSetupDialog setup(Printing.Setup);
    ChoosePaper(setup, "A3");
    Calibrate(setup, [&](View view) {
        Type(view, AcrossMeasuredField, "19,7");
        Type(view, DownMeasuredField, "20.2");
        // 19.7 / 20 = 0.985 and 20.2 / 20 = 1.010; the comma counts as a decimal point.
        EXPECT_EQ(vwGetFieldString(view, MeasuredFactorsText), "0.985 across, 1.010 down");
        Press(view, StoreFactorsButton);
    });
    // The factors were stored with A3 on show and are found through a setup that still says
    // Letter: they belong to the printer, not to the paper.
    EXPECT_EQ(Near(StoredCalibration(Printing.Setup)), (Calibration{0.985, 1.01}));
}

TEST_F(PrintCalibrationWindowTest, PrintSetupOffersCalibrationOnlyWhenTheProgramHasTheWindow)
{
    // A null pointer here is how a program without the window is told apart; the dialog made after
    // the window is installed again has the button.
    Printing.CalibrationWindow = nullptr;
    PrintSetupDialog without(Printing.Setup);
    EXPECT_FALSE(without.CalibrateButton()->isVisibleTo(&without));
    InstallPrintCalibrationWindow();
    PrintSetupDialog with(Printing.Setup);
    EXPECT_TRUE(with.CalibrateButton()->isVisibleTo(&with));
    EXPECT_EQ(with.CalibrateButton()->text(), "&Calibrate...");
}
