// Real PDF output, read back with poppler's tools: pages, texts, true size.

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementPrintout.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPrintSetupDialog.h"
#include "platform/qt/QtPrinter.h"
#include "PdfReading.h"
#include "TestPieces.h"
#include "TextMatch.h"
#include "support/TempPath.h"
#include "views/PrintTiled.h"
#include "views/windows/PrintProgressDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The tiles alone, every one of them.
const PrintOptions TilesOnly{.pageMap = false, .skipBlank = false, .calibration = std::nullopt};

constexpr double Margin = 0.25;  // inches around the printable area
constexpr double PenWidth = 0.02;  // the thick pen at scale 100, inches

// Each test runs against this object's own backend and PDF path. SetUp points the global Printing
// at them, so a test changes the job by editing Printing.Setup before it calls PrintTiled.
// Failures that would be told to the user are read from dialogs.shown.
class PdfPrintingTest : public testing::Test {
protected:
    void SetUp() override
    {
        Printing.Backend = &backend;
        Printing.Setup = PdfSetup("Letter", pdf);
        Printing.ProgressDialog = &CreatePrintProgressDialog;
        SetRecordName("Jane");
        // With 100 units to the inch, a 10 inch ruler is 1000 units long.
        Draft.UnitsPerInch = 100;
        // A PDF left by an earlier run would otherwise let the page counts pass without a new one
        // being written.
        fs::remove(pdf);
    }
    QtPrinterBackend backend;
    ScriptedDialogs dialogs;
    const std::string pdf = TestTempPath("rulers.pdf");
};

TEST_F(PdfPrintingTest, PagesHeadersAndTrueSize)
{
    // PrintTiled returns 1 for a finished job; the cancelled and failed jobs in the tests below
    // return 0.
    ASSERT_EQ(PrintTiled(nullptr, Rulers, TilesOnly), 1);
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(PageCount(pdf), 2);  // 10 inches across pages 8 inches wide
    // Letter in points is 8.5 x 72 = 612 by 11 x 72 = 792. Only the first 16 characters are
    // compared, which ends the check just inside the bracket.
    EXPECT_EQ(PageSize(pdf).substr(0, 16), "612 x 792 pts (l");

    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const std::string text = PageText(pdf, page);
        EXPECT_NE(text.find("Page " + std::to_string(page) + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Jane"), std::string::npos);
        // pdftotext makes one blank of every gap between words.
        EXPECT_TRUE(Contains(text, R"(Rulers\s+-\s+Scale: 100%)"));
        EXPECT_NE(text.find("Cut Paper Here"), std::string::npos);
        // Comparing with page == 1 checks two things at once: the date and time stand on the first
        // page, and they are absent from the second.
        EXPECT_EQ(Contains(text, R"((Mon|Tue|Wed|Thu|Fri|Sat|Sun) [A-Z][a-z]{2} [ 123]\d \d\d:\d\d:\d\d \d{4})"),
                  page == 1);
    }

    // At 200 dots per inch a Letter page is 8.5 x 200 = 1700 pixels wide and 11 x 200 = 2200 high,
    // so the two sizes below confirm the scale before anything is measured.
    constexpr int dpi = 200;
    const Raster first = Render(pdf, 1, dpi), second = Render(pdf, 2, dpi);
    ASSERT_EQ(first.width, 1700);
    ASSERT_EQ(second.height, 2200);
    auto px = [](double inches) { return static_cast<int>(inches * dpi); };
    // The pen's thickness plus two pixels: 0.02 + 0.01 = 0.03 inch, or 6 pixels in a 2000 pixel
    // line.
    const double tolerance = PenWidth + 2.0 / dpi;
    // Down: 0.25 inch below the top of the printable area, 10 inches long.
    const int down = DarkRun(first, px(Margin + 1.0), px(Margin + 3.0), true);
    EXPECT_NEAR(down / double(dpi), 10.0, tolerance);
    // These two points bracket the line's upper end: dark at 0.52 inch from the paper's edge and
    // clear at 0.47, so it starts at about 0.50, the margin plus 0.25.
    EXPECT_TRUE(first.Dark(px(Margin + 1.0), px(Margin + 0.25 + 0.02)));
    EXPECT_FALSE(first.Dark(px(Margin + 1.0), px(Margin + 0.25 - 0.03)));
    // Across: 8 inches to the printable edge of page 1, 2 more on page 2.
    const int acrossFirst = DarkRun(first, px(Margin + 4.0), px(Margin + 5.0), false);
    const int acrossSecond = DarkRun(second, px(Margin + 1.0), px(Margin + 5.0), false);
    // Page 1 has 8.5 - 2 x 0.25 = 8 printable inches across. The sum on the next line would miss
    // 10 if the tiles overlapped or left a gap where they join.
    EXPECT_NEAR(acrossFirst / double(dpi), 8.0, tolerance);
    EXPECT_NEAR((acrossFirst + acrossSecond) / double(dpi), 10.0, tolerance);
    // Nothing lies in the margins: the page is clipped to what a printer prints.
    EXPECT_FALSE(first.Dark(px(8.5 - Margin / 2), px(Margin + 5.0)));
    EXPECT_FALSE(second.Dark(px(Margin / 2), px(Margin + 5.0)));
}

enum class CancelBy { Button, CloseBox };

// Cancels in the progress dialog as soon as the job lets the dialog handle
// messages.
void CancelSoon(CancelBy how)
{
    // PrintTiled does not return until the job ends, so the cancel has to be queued beforehand.
    // The timer fires once, when events are first handled; if the dialog is not visible by then,
    // nothing is cancelled and the caller's check for 0 fails.
    QTimer::singleShot(0, [how] {
        // The job creates the dialog itself, so the test has no pointer to it and finds it by its
        // title among the visible windows.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowTitle() != "Print Pattern")
                continue;
            if (how == CancelBy::CloseBox)
                window->close();
            else if (auto* cancel = window->findChild<QPushButton*>())
                cancel->click();
        }
    });
}

// The order of the names is whatever the file system gives, so callers compare only empty or
// one-name lists. The directory must exist, or the iterator throws.
std::vector<std::string> FilesIn(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    return names;
}

// The job gets a directory to itself, so listing it also reveals any partial or temporary file
// that a cancelled job leaves beside the target.
TEST_F(PdfPrintingTest, ACancelledJobLeavesNoPdfAndTheOldFileAsItWas)
{
    const fs::path directory = TestTempPath("cancel");
    fs::remove_all(directory);
    fs::create_directories(directory);
    const std::string target = (directory / "rulers.pdf").string();
    Printing.Setup.outputFile = target;

    CancelSoon(CancelBy::Button);
    EXPECT_EQ(PrintTiled(nullptr, Rulers, TilesOnly), 0);
    EXPECT_EQ(Printing.UserAbort, 1);
    EXPECT_TRUE(FilesIn(directory).empty());
    EXPECT_TRUE(dialogs.shown.empty());

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // job starts.
    std::ofstream(target) << "an older printout";
    // The flag is still 1 from the first cancel. Clearing it makes the next check prove that the
    // close box sets it too.
    Printing.UserAbort = 0;
    CancelSoon(CancelBy::CloseBox);
    EXPECT_EQ(PrintTiled(nullptr, Rulers, TilesOnly), 0);
    EXPECT_EQ(Printing.UserAbort, 1);
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"rulers.pdf"});
    std::ifstream old(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "an older printout");

    Printing.UserAbort = 0;
    // An uncancelled job does replace the old text: the target now reads as a two-page PDF and is
    // still the only file there.
    EXPECT_EQ(PrintTiled(nullptr, Rulers, TilesOnly), 1);
    EXPECT_EQ(PageCount(target), 2);
    EXPECT_EQ(FilesIn(directory), std::vector<std::string>{"rulers.pdf"});
}

TEST_F(PdfPrintingTest, APdfThatCannotBeWrittenIsToldAndNothingElseChanges)
{
    // The parent directory is never created, so the file cannot be opened for writing.
    const std::string target = TestTempPath("no-such-directory") + "/rulers.pdf";
    Printing.Setup.outputFile = target;
    EXPECT_EQ(PrintTiled(nullptr, Rulers, TilesOnly), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "File Error");
    // rfind with position 0 tests only how the message begins; whatever follows this text is left
    // open and printed on failure.
    EXPECT_EQ(dialogs.shown[0].text.rfind("The PDF file " + target + " could not be written", 0), 0u)
        << dialogs.shown[0].text;
    EXPECT_EQ(Draft.PrinterMode, 0);
    EXPECT_FALSE(fs::exists(target));

    // The printer choice is as it was: the next job to a good file prints.
    Printing.Setup.outputFile = pdf;
    EXPECT_EQ(PrintTiled(nullptr, Rulers, TilesOnly), 1);
    EXPECT_EQ(PageCount(pdf), 2);
}

TEST_F(PdfPrintingTest, APipeThatTookThePdfsPlaceWhilePrintingStays)
{
    // Where the file is to go, a pipe appears while the pages are made.
    ::unlink(pdf.c_str());
    // The drawing is called for a bounds pass and again for the pages. The pipe is made only
    // outside the bounds pass, when the job is already under way, and the exists check keeps later
    // pages from making it again.
    const PieceDrawing draw = [&] {
        if (!Draft.BoundsPass && !fs::exists(pdf))
            ::mkfifo(pdf.c_str(), 0644);
        Rulers();
    };
    EXPECT_EQ(PrintTiled(nullptr, draw), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "The PDF file " + pdf +
                                         " could not be written: it is a device, pipe or socket, not a file.");
    // The pipe must survive the failed job: neither replaced by the finished PDF nor deleted in
    // cleaning up.
    EXPECT_TRUE(fs::is_fifo(pdf));
    ::unlink(pdf.c_str());
}

TEST_F(PdfPrintingTest, TheAskingWindowIsDisabledWhileTheProgressDialogShowsThePage)
{
    QWidget asking;
    asking.show();
    // Both flags start at the opposite of what is expected, so the test fails if the drawing never
    // runs or never finds the dialog.
    bool askingEnabled = true, cancelEnabled = false;
    std::vector<std::string> labels;
    ASSERT_EQ(PrintTiled(HandleOf(&asking),
                         [&] {
                             // The drawing runs inside the job, which makes it the one place here
                             // where the windows can be looked at during printing.
                             Rulers();
                             askingEnabled = asking.isEnabled();
                             for (QWidget* window : QApplication::topLevelWidgets()) {
                                 if (!window->isVisible() || window->windowTitle() != "Print Pattern")
                                     continue;
                                 cancelEnabled = window->findChild<QPushButton*>()->isEnabled();
                                 // The drawing runs several times and each look replaces the last,
                                 // so what remains are the labels of the final page, page 2.
                                 labels.clear();
                                 for (QLabel* label : window->findChildren<QLabel*>())
                                     labels.push_back(label->text().toStdString());
                             }
                         }),
              1);
    EXPECT_FALSE(askingEnabled);
    EXPECT_TRUE(cancelEnabled);
    EXPECT_EQ(labels, (std::vector<std::string>{"Printing page 2", "Rulers"}));
    EXPECT_TRUE(asking.isEnabled());
    // A dialog that still exists but is hidden is accepted; only a visible one fails.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && window->windowTitle() == "Print Pattern");
}

TEST_F(PdfPrintingTest, TheMeasurementPrintoutReadsBack)
{
    ClearMeasurementRecord();
    // Printed in centimetres this becomes 14.25 x 2.54 = 36.195, the value looked for below.
    Record().Neck = 14.25f;
    Measurements.MetricUnits = 1;
    PrintMeasurements();
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(PageCount(pdf), 1);
    const std::string text = PageText(pdf, 1);
    EXPECT_NE(text.find("Measurements of: Jane"), std::string::npos) << text;
    EXPECT_NE(text.find("Neck: .............. 36.195"), std::string::npos);
    EXPECT_NE(text.find("Shorts Length: ... 40.640"), std::string::npos);  // 16 x 2.54

    PrintMeasurementForm();
    const std::string form = PageText(pdf, 1);
    EXPECT_NE(form.find("Measurements of:"), std::string::npos);
    EXPECT_NE(form.find("Shorts Length: ..."), std::string::npos);
    // A blank form carries no values, so a single digit anywhere on the page would mean that a
    // measurement had slipped in.
    EXPECT_EQ(form.find_first_of("0123456789"), std::string::npos) << form;
}

TEST(PrinterChoiceQtTest, TheDefaultIsTheSystemPrinterElseAPdfFile)
{
    QtPrinterBackend backend;
    const PrinterSetup setup = backend.DefaultSetup();
    EXPECT_TRUE(setup.chosen);
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    // The result depends on the machine running the test: with no system default printer the setup
    // must be a PDF, otherwise it must name that printer.
    EXPECT_EQ(setup.pdf, system.isNull());
    if (setup.pdf) {
        EXPECT_EQ(setup.paper, LocaleDefaultPaper());
        EXPECT_EQ(setup.marginInches, 0.25);
        EXPECT_TRUE(setup.outputFile.empty());  // asked at each job
    } else {
        EXPECT_EQ(setup.printerName, system.printerName().toStdString());
    }
}

TEST(PrinterChoiceQtTest, PaperNames)
{
    EXPECT_EQ(PaperName("letter"), "Letter");
    EXPECT_EQ(PaperName("a4"), "A4");
    // An unknown paper gives an empty name rather than a default size.
    EXPECT_EQ(PaperName("napkin"), "");
    for (const std::string& paper : PdfPapers())
        EXPECT_EQ(PaperName(paper), paper);
    const std::string locale = LocaleDefaultPaper();
    EXPECT_TRUE(locale == "Letter" || locale == "A4") << locale;
}

TEST(PrintSetupDialogTest, OffersEveryPrinterAndAPdfFile)
{
    PrintSetupDialog dialog(PdfSetup("A4", ""));
    QComboBox* printers = dialog.PrinterBox();
    // One entry for each installed printer, plus the PDF file.
    ASSERT_EQ(printers->count(), QPrinterInfo::availablePrinterNames().size() + 1);
    EXPECT_EQ(printers->currentText(), "PDF file");
    EXPECT_EQ(dialog.PaperBox()->currentText(), "A4");
    EXPECT_TRUE(dialog.MarginBox()->isEnabled());
    EXPECT_EQ(dialog.MarginBox()->value(), 0.25);

    dialog.PaperBox()->setCurrentIndex(dialog.PaperBox()->findText("Letter"));
    dialog.LandscapeButton()->setChecked(true);
    dialog.MarginBox()->setValue(0.5);
    // The dialog is never shown; Result reads the choices straight from the controls set above.
    const PrinterSetup chosen = dialog.Result();
    EXPECT_TRUE(chosen.chosen);
    EXPECT_TRUE(chosen.pdf);
    EXPECT_EQ(chosen.paper, "Letter");
    EXPECT_TRUE(chosen.landscape);
    EXPECT_EQ(chosen.marginInches, 0.5);
}

TEST(PrintSetupDialogTest, APrinterThatIsGoneFallsBackToThePdfFile)
{
    PrinterSetup gone;
    gone.chosen = true;
    gone.printerName = "unplugged printer";
    PrintSetupDialog dialog(gone);
    EXPECT_EQ(dialog.PrinterBox()->currentText(), "PDF file");
    EXPECT_TRUE(dialog.Result().pdf);

    QtPrinterBackend backend;
    // Only the dialog falls back to PDF. Opening the missing printer directly gives null, so a
    // caller has to check for it.
    EXPECT_EQ(backend.Open(gone), nullptr);
}

// The drafter prints through the same page loop, on the paper it is given.
TEST(DraftToolPdfTest, PrintsTheWaistbandOnTheChosenPaper)
{
    MeasurementRecord record{};
    record.BackWaist = 30;
    record.FrontWaist = 30;
    record.ShortsLength = 16;
    const std::string measurements = TestTempPath("waists.mes");
    std::ofstream(measurements, std::ios::binary) << FormatMeasurementFile(record);

    // The band is 1 + 63 inches from the origin down: 6400 units, on pages
    // 10.5 inches high (Letter) or 11.19 (A4), one column of 4.75 inches.
    struct Case {
        const char* paper;
        int pages;
        const char* size;
    };
    // The 64 inches give 64 / 10.5 = 6.1, so 7 pages on Letter, and 64 / 11.19 = 5.7, so 6 on A4.
    for (const Case& c : {Case{"letter", 7, "612 x 792"}, Case{"a4", 6, "595 x 842"}}) {
        SCOPED_TRACE(c.paper);
        const std::string out = TestTempPath(std::string("band-") + c.paper + ".pdf");
        // Starting at -1 keeps a status that was never filled in from passing as success.
        int status = -1;
        Shell(std::string(QUILLMARK_DRAFT_EXE) + " --measurements '" + measurements +
                "' --routine DraftWaistband --paper " + c.paper + " --out '" + out + "' 2>&1",
            &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(PageCount(out), c.pages);
        EXPECT_EQ(PageSize(out).rfind(c.size, 0), 0u) << PageSize(out);
        // Reading the last page shows that the heading is repeated to the end of the band.
        EXPECT_TRUE(Contains(PageText(out, c.pages), R"(Waistband\s+-\s+Scale: 100%)"));
    }

    // A paper size is refused with status 2 when the output is an SVG, and the message names the
    // option at fault.
    int status = -1;
    const std::string errors = Shell(std::string(QUILLMARK_DRAFT_EXE) + " --measurements '" +
                                       measurements + "' --routine DraftWaistband --paper a4 --out '" +
                                       TestTempPath("band.svg") + "' 2>&1",
                                   &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(errors.find("--paper"), std::string::npos) << errors;

    // The command line tool reports an unwritable PDF in the same words as the dialog, here in its
    // output and with status 2.
    const std::string unwritable = TestTempPath("no-such-directory") + "/band.pdf";
    const std::string told = Shell(std::string(QUILLMARK_DRAFT_EXE) + " --measurements '" +
                                       measurements + "' --routine DraftWaistband --out '" +
                                       unwritable + "' 2>&1",
                                   &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(told.find("The PDF file " + unwritable + " could not be written"), std::string::npos)
        << told;
}

}  // namespace
