// A real system printer: the PDF queue of the CUPS scheduler that
// tools/private-cups starts for the test run. The piece goes through the
// system-printer path, as chosen in Print Setup, and the file the queue
// writes is read back.

#include "PdfReading.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtPrintSetupDialog.h"
#include "platform/qt/QtPrinter.h"
#include "support/ScratchFolder.h"
#include "support/TempPath.h"
#include "views/PrintCalibration.h"
#include "views/PrintTiled.h"
#include "views/windows/PrintCalibrationWindow.h"
#include "platform_qt/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The queue writes every job into one folder, and ctest runs the tests side
// by side: a test holds the queue from emptying the folder to reading its file.
class QueueHeld {
public:
    explicit QueueHeld(const fs::path& out)
        : fd_(open((out.parent_path() / "queue.lock").c_str(), O_CREAT | O_RDWR, 0600))
    {
        if (fd_ >= 0)
            flock(fd_, LOCK_EX);
    }
    ~QueueHeld()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    QueueHeld(const QueueHeld&) = delete;
    QueueHeld& operator=(const QueueHeld&) = delete;

private:
    int fd_;
};

// A 10-inch line down the page, 2 inches in from the left.
void TenInchLine()
{
    SetPieceTitle("Ten inches");
    CanvasSelectPen(Pen{PenStyle::Solid, 2, {}});
    CanvasLine(2, 0, 2, 10);
}

// The one PDF file in `folder` once the queue has finished writing it.
std::string WaitForPdf(const fs::path& folder)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    std::uintmax_t lastSize = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".pdf")
                continue;
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(entry.path(), ec);
            if (!ec && size > 0 && size == lastSize && PageCount(entry.path().string()) > 0)
                return entry.path().string();
            lastSize = size;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return {};
}

// The longest dark run down any column, in pixels.
int LongestDownRun(const Raster& r)
{
    int longest = 0;
    for (int x = 0; x < r.width; ++x) {
        for (int y = 0, run = 0; y < r.height; ++y) {
            run = r.Dark(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST(SystemPrinterTest, APiecePrintedOnTheCupsPdfQueueComesOutWholeAndTrue)
{
    const char* queue = std::getenv("QUILLMARK_CUPS_QUEUE");
    const char* out = std::getenv("QUILLMARK_CUPS_OUT");
    const char* missing = std::getenv("QUILLMARK_CUPS_MISSING");
    ASSERT_TRUE(queue && out) << "no CUPS queue to print on; run the tests with tools/test"
                              << (missing ? std::string(" (") + missing + ")" : std::string());

    QtPrinterBackend backend;
    Printing.Backend = &backend;
    ScriptedDialogs dialogs;
    PrintSetupDialog setup(PdfSetup("Letter", ""));
    const int index = setup.PrinterBox()->findText(queue);
    ASSERT_GE(index, 0) << "Print Setup does not offer " << queue;
    setup.PrinterBox()->setCurrentIndex(index);
    setup.PaperBox()->setCurrentIndex(std::max(0, setup.PaperBox()->findData("Letter")));
    Printing.Setup = setup.Result();
    ASSERT_FALSE(Printing.Setup.pdf);
    ASSERT_EQ(Printing.Setup.printerName, queue);

    const QueueHeld held(out);
    for (const auto& entry : fs::directory_iterator(out))
        fs::remove(entry.path());
    SetRecordName("Jane");
    Draft.UnitsPerInch = 100;
    ASSERT_EQ(PrintTiled(nullptr, TenInchLine), 1);
    EXPECT_TRUE(dialogs.shown.empty());

    const std::string pdf = WaitForPdf(out);
    ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF into " << out;
    ASSERT_EQ(PageCount(pdf), 1);  // a piece on one page has no page map
    EXPECT_TRUE(Contains(PageSize(pdf), R"(^612 x 792 pts)")) << PageSize(pdf);

    // The queue's Ghostscript turns the fonts into glyphs without letters,
    // so the header is checked where it stands: lines of text from the
    // middle of the printable area upward, as many as on the PDF file's page.
    constexpr int dpi = 200, penPixels = 4;  // the thick pen is 0.02 inch
    const Raster printed = Render(pdf, 1, dpi);
    ASSERT_GT(printed.width, 0);
    auto textRows = [&](const Raster& r, int centreY) {
        int rows = 0;
        for (int y = centreY - dpi; y < centreY + dpi / 20; ++y) {
            bool dark = false;
            for (int x = r.width / 2 - dpi / 20; x < r.width / 2 + dpi && !dark; ++x)
                dark = r.Dark(x, y);
            rows += dark;
        }
        return rows;
    };
    Printing.Setup = PdfSetup("Letter", TestTempPath("system-same.pdf"));
    ASSERT_EQ(PrintTiled(nullptr, TenInchLine), 1);
    const Raster file = Render(TestTempPath("system-same.pdf"), 1, dpi);
    ASSERT_GT(file.width, 0);
    const int expected = textRows(file, file.height / 2);
    EXPECT_GT(expected, dpi / 10);
    EXPECT_NEAR(textRows(printed, printed.height / 2), expected, dpi / 20);

    const double inches = (LongestDownRun(printed) - penPixels) / double(dpi);
    EXPECT_NEAR(inches, 10.0, 0.02);
}

// The calibration page goes to the queue shown in Print Setup, and what is
// measured on it is kept under the queue's name.
TEST(SystemPrinterTest, TheQueuesCalibrationPageAndFactorsAreItsOwn)
{
    const char* queue = std::getenv("QUILLMARK_CUPS_QUEUE");
    const char* out = std::getenv("QUILLMARK_CUPS_OUT");
    ASSERT_TRUE(queue && out) << "no CUPS queue to print on; run the tests with tools/test";
    QtPrinterBackend backend;
    Printing.Backend = &backend;
    Printing.Setup = PdfSetup("Letter", TestTempPath("unused.pdf"));
    InstallPrintCalibrationWindow();
    ScriptedDialogs dialogs;
    ScratchFolder folder{"queue-calibration"};
    const QueueHeld held(out);
    for (const auto& entry : fs::directory_iterator(out))
        fs::remove(entry.path());

    PrintSetupDialog setup(Printing.Setup);
    setup.PrinterBox()->setCurrentIndex(setup.PrinterBox()->findText(queue));
    setup.PaperBox()->setCurrentIndex(std::max(0, setup.PaperBox()->findData("Letter")));
    CalibrationRulers rulers;
    bool ran = false;
    WhenLoopRuns([&] {
        View view = vwGetView(HandleOf(QApplication::activeModalWidget()));
        if (vwGetViewTemplate(view) != PrintCalibrationTemplate) {
            ADD_FAILURE() << "the calibration window is not up";
            QApplication::activeModalWidget()->close();
            return;
        }
        EXPECT_EQ(vwGetFieldString(view, CalibrationPrinterText), std::string("Printer: ") + queue);
        FieldWidget<QPushButton>(view, PrintRulersButton)->click();
        rulers = CalibrationPageRulers(setup.Result());
        FieldWidget<QLineEdit>(view, AcrossMeasuredField)->setText(QString::number(rulers.across * 0.99));
        FieldWidget<QLineEdit>(view, DownMeasuredField)->setText(QString::number(rulers.down * 1.02));
        FieldWidget<QPushButton>(view, StoreFactorsButton)->click();
        ran = true;
        FieldWidget<QPushButton>(view, IdCancel)->click();
    });
    setup.CalibrateButton()->click();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(dialogs.shown.empty());

    const std::string pdf = WaitForPdf(out);
    ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF into " << out;
    ASSERT_EQ(PageCount(pdf), 1);
    // The down ruler is the longest line down the page, printed uncorrected.
    constexpr int dpi = 200;
    const Raster page = Render(pdf, 1, dpi);
    ASSERT_GT(page.width, 0);
    EXPECT_EQ(rulers.down, 8);
    EXPECT_NEAR(LongestDownRun(page) / double(dpi), 8.0, 0.02);

    PrinterSetup chosen;
    chosen.chosen = true;
    chosen.printerName = queue;
    const Calibration stored = StoredCalibration(chosen);
    EXPECT_NEAR(stored.x, 0.99, 1e-5);
    EXPECT_NEAR(stored.y, 1.02, 1e-5);
    EXPECT_EQ(StoredCalibration(Printing.Setup), Calibration{}) << "the PDF file keeps its own";
}

}  // namespace
