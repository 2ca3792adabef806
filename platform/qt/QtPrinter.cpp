/*
 * Runs print jobs through a QPainter, on a system printer or on a PDF writer over a QSaveFile.
 * Open checks a setup and builds the device; a job is then StartDoc, StartPage and EndPage for the
 * pages, and EndDoc, with drawing done through Context. Failures and aborts during a job lead to
 * the abandoned state, in which further page calls return false. A PDF replaces its target at the
 * commit in EndDoc, so an abandoned job leaves an existing file as it was.
 */
#include "platform/qt/QtPrinter.h"

#include "platform/Files.h"
#include "platform/qt/QtDeviceContext.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPrintSetupDialog.h"
#include "platform/qt/Views.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <langinfo.h>

#include <cmath>
#include <cstdint>

namespace {

// Serves both as the writer's resolution and as the device's dpi_; the two must agree, because
// clip and mapping are computed from dpi_.
constexpr int PdfDotsPerInch = 1200;

// Compares with Qt's page-size keys, ignoring case, so "a4" finds A4. A name that matches none
// gives an invalid size, which callers must test for.
QPageSize PageSizeNamed(const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(sizeId).compare(wanted, Qt::CaseInsensitive) == 0)
            return QPageSize(sizeId);
    }
    return QPageSize();
}

// The device's own font, fixed-pitch as a printer's built-in one: the
// measurement sheet lines its columns up with blanks.
QFont DefaultFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

QPageLayout::Orientation OrientationOf(const PrinterSetup& setup)
{
    return setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A null printer_ is what marks a PDF device. One device carries one job, since started_ is not
// cleared again.
class QtPrinterDevice : public PrinterDevice {
public:
    // A PDF file on `layout`.
    explicit QtPrinterDevice(const QPageLayout& layout) : layout_(layout), dpi_(PdfDotsPerInch) {}
    // A system printer.
    explicit QtPrinterDevice(std::unique_ptr<QPrinter> printer)
        : printer_(std::move(printer)), layout_(printer_->pageLayout()),
          dpi_(printer_->resolution())
    {
    }
    // A job still open here had no EndDoc, so it is dropped instead of being finished half done.
    ~QtPrinterDevice() override
    {
        if (painter_.isActive())
            Abandon();
    }

    double PrintableWidthMm() const override { return layout_.paintRect(QPageLayout::Millimeter).width(); }
    double PrintableHeightMm() const override { return layout_.paintRect(QPageLayout::Millimeter).height(); }
    int PixelsPerInchY() const override { return dpi_; }

    void SetLowEnglishMapping(int originPixelsY) override
    {
        // The mapping is fixed when a context is built, so a change in the middle of a job needs a
        // new one.
        origin_ = originPixelsY;
        if (painter_.isActive())
            MakeContext();
    }
    void SetCalibration(Calibration factors) override
    {
        calibration_ = factors;
        if (painter_.isActive())
            MakeContext();
    }
    void SetAbortProc(std::function<int()> proc) override { abortProc_ = std::move(proc); }
    bool WritesFile() const override { return !printer_; }

    bool StartDoc(const DocInfo& info) override
    {
        if (started_)
            return false;
        // Set before anything can fail, so a start that failed cannot be repeated on this device.
        started_ = true;
        QPagedPaintDevice* device = printer_.get();
        if (!printer_) {
            // Error messages name the path as requested, while the file is opened at the resolved
            // target.
            path_ = QString::fromStdString(info.outputFile);
            const SaveTarget target = ResolveSaveTarget(info.outputFile);
            if (!target.problem.empty())
                return FileFailure(target.problem);
            file_ = std::make_unique<QSaveFile>(QString::fromStdString(target.path));
            if (!file_->open(QIODevice::WriteOnly))
                return FileFailure();
            pdf_ = std::make_unique<QPdfWriter>(file_.get());
            pdf_->setResolution(PdfDotsPerInch);
            pdf_->setPageLayout(layout_);
            pdf_->setTitle(QString::fromStdString(info.name));
            pdf_->setCreator("Quillmark");
            device = pdf_.get();
        } else {
            printer_->setDocName(QString::fromStdString(info.name));
        }
        if (!painter_.begin(device)) {
            if (file_)
                return FileFailure();
            // The painter is not active and there is no file, so marking the job is enough.
            abandoned_ = true;
            return false;
        }
        MakeContext();
        return true;
    }

    bool StartPage() override
    {
        if (!Printing())
            return false;
        // Beginning the painter already opened the first page: three StartPage calls make two
        // newPage calls.
        if (pages_ > 0) {
            QPagedPaintDevice* device = printer_ ? static_cast<QPagedPaintDevice*>(printer_.get())
                                                 : pdf_.get();
            if (!device->newPage()) {
                Abandon();
                return false;
            }
            // Gives the new page a fresh clip, font and mapping, whatever was selected on the last
            // one.
            MakeContext();
        }
        ++pages_;
        return true;
    }

    bool EndPage() override
    {
        if (!Printing())
            return false;
        // The abort procedure is asked once a page, here; a zero answer drops the whole job.
        if (abortProc_ && !abortProc_()) {
            Abandon();
            return false;
        }
        return true;
    }

    bool EndDoc() override
    {
        if (!Printing())
            return false;
        // Ending the painter makes the PDF writer finish the document, so it must come before the
        // commit below.
        const bool ended = painter_.end();
        context_.reset();
        if (file_) {
            // What lies at the target may have changed since StartDoc.
            const std::string problem = ResolveSaveTarget(file_->fileName().toStdString()).problem;
            if (!problem.empty())
                return FileFailure(problem);
            // The commit also fails if an earlier write did, for example on a full disk.
            if (!ended || !file_->commit())
                return FileFailure();
        }
        abandoned_ = !ended;
        return ended;
    }

    std::string ErrorText() const override { return error_; }

    // Outside a running job callers get the null context, so they need no check of their own. Take
    // the reference anew after StartPage or a change of mapping or calibration, since these can
    // replace the context.
    DeviceContext& Context() override
    {
        if (context_)
            return *context_;
        return nothing_;
    }

    // Ignores the text and gives the line height of the painter's current font in hundredths of an
    // inch: 200 pixels at 1200 dpi are 16.67, rounded to 17.
    int TextHeight(std::string_view) override
    {
        if (!painter_.isActive())
            return 0;
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        return static_cast<int>(std::lround(metrics.height() * 100.0 / dpi_));
    }

private:
    bool Printing() const { return started_ && !abandoned_ && painter_.isActive(); }

    // The printable area clips, as a printer's hardware margins do, so a PDF
    // shows exactly what the tiles carry.
    // The calibration scales about the top-left corner of the printable area,
    // so logical (0, 0) stays `origin_` pixels below it.
    void MakeContext()
    {
        // Scaling multiplies the current transform, so without the reset the calibration would
        // compound from page to page. The clip is set before scaling because it is in device
        // pixels.
        painter_.resetTransform();
        painter_.setClipRect(QRect(QPoint(0, 0), layout_.paintRectPixels(dpi_).size()));
        painter_.scale(1.0 / calibration_.x, 1.0 / calibration_.y);
        painter_.setFont(DefaultFont());
        // The calibration factor cancels the scaling above. With an origin of 13200 pixels at 1200
        // dpi and a factor of 1.1, the height is 1210 units; at 12 pixels a unit, divided by 1.1,
        // that is 13200 pixels again.
        const int pageHeight = static_cast<int>(std::lround(origin_ * 100.0 / dpi_ * calibration_.y));
        context_ = std::make_unique<QtDeviceContext>(
            painter_, DeviceMapping::LowEnglish(dpi_, pageHeight));
    }

    // Nothing of the job is kept: the printer drops it, a PDF is never written.
    void Abandon()
    {
        // The order matters: the printer is aborted while the painter is active, as ending the
        // painter would complete the job. The painter ends before its writer goes, and the writer
        // goes before the file it writes to.
        context_.reset();
        if (printer_)
            printer_->abort();
        if (painter_.isActive())
            painter_.end();
        if (file_)
            file_->cancelWriting();
        pdf_.reset();
        file_.reset();
        abandoned_ = true;
    }

    bool FileFailure(std::string reason = {})
    {
        // Read before Abandon, which deletes the file and its error text with it.
        if (reason.empty() && file_)
            reason = file_->errorString().toStdString();
        error_ = "The PDF file " + path_.toStdString() + " could not be written";
        error_ += reason.empty() ? "." : ": " + reason + ".";
        Abandon();
        return false;
    }

    // Members are initialised in this order, and layout_ and dpi_ are read from printer_. They are
    // destroyed in reverse, so the context goes before the painter, and the painter before the
    // devices it draws on.
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    std::unique_ptr<QtDeviceContext> context_;
    NullDC nothing_;
    QPageLayout layout_;
    int dpi_;
    int origin_ = 0;
    Calibration calibration_;
    int pages_ = 0;
    bool started_ = false, abandoned_ = false;
    std::function<int()> abortProc_;
    QString path_;
    std::string error_;
};

}  // namespace

// Widths are in millimetres; one that is neither 216 nor 210 falls through to the locale's
// measurement system.
std::string LocaleDefaultPaper()
{
#ifdef __GLIBC__
    // glibc hands the paper width of LC_PAPER back in the pointer itself.
    const auto width = reinterpret_cast<std::uintptr_t>(nl_langinfo(_NL_PAPER_WIDTH));
    if (width == 216)
        return "Letter";
    if (width == 210)
        return "A4";
#endif
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? "Letter" : "A4";
}

// Gives Qt's own spelling of a paper name, or an empty string for an unknown one.
std::string PaperName(const std::string& name)
{
    const QPageSize size = PageSizeNamed(name);
    return size.isValid() ? size.key().toStdString() : std::string();
}

// LocaleDefaultPaper's two answers must stay in this list, or the setup dialog cannot preselect
// them.
std::vector<std::string> PdfPapers()
{
    return {"Letter", "Legal", "Tabloid", "A4", "A3", "A5", "B4", "B5"};
}

PrinterSetup PdfSetup(const std::string& paper, const std::string& file)
{
    PrinterSetup setup;
    setup.chosen = true;
    setup.pdf = true;
    setup.paper = paper.empty() ? LocaleDefaultPaper() : paper;
    setup.outputFile = file;
    return setup;
}

// Leaves the paper empty for a system printer, which keeps its own; without a default printer the
// choice is a PDF on the locale's paper.
PrinterSetup QtPrinterBackend::DefaultSetup()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return PdfSetup("", "");
    PrinterSetup setup;
    setup.chosen = true;
    setup.printerName = printer.printerName().toStdString();
    return setup;
}

// The caller's setup changes only when the dialog is accepted.
bool QtPrinterBackend::ChooseSetup(WindowHandle owner, PrinterSetup& setup)
{
    PrintSetupDialog dialog(setup, WidgetOf(owner));
    CentreWindow(HandleOf(&dialog));  // where every other window of the program opens
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setup = dialog.Result();
    return true;
}

// Returns null for a setup not chosen, a printer that is gone or invalid, or a PDF page that
// cannot be laid out.
std::unique_ptr<PrinterDevice> QtPrinterBackend::Open(const PrinterSetup& setup)
{
    if (!setup.chosen)
        return nullptr;
    std::unique_ptr<PrinterDevice> device;
    if (setup.pdf) {
        // A custom size needs both dimensions above zero; the exact match keeps it from being
        // taken for a standard size close to it.
        const QPageSize paper =
            setup.paperWidthInches > 0 && setup.paperHeightInches > 0
                ? QPageSize(QSizeF(setup.paperWidthInches, setup.paperHeightInches), QPageSize::Inch,
                            "Roll", QPageSize::ExactMatch)
                : PageSizeNamed(setup.paper.empty() ? LocaleDefaultPaper() : setup.paper);
        const double margin = setup.marginInches;
        // Written this way round, the margin test also rejects NaN.
        if (!paper.isValid() || !(margin >= 0))
            return nullptr;
        const QPageLayout layout(paper, OrientationOf(setup), QMarginsF(margin, margin, margin, margin),
                                 QPageLayout::Inch);
        // Margins can use up the page: 4.25 inches on both sides of Letter leave 8.5 - 8.5 = 0.
        if (layout.paintRect(QPageLayout::Inch).isEmpty())
            return nullptr;
        device = std::make_unique<QtPrinterDevice>(layout);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(setup.printerName));
        if (info.isNull())
            return nullptr;
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        if (!printer->isValid())
            return nullptr;
        if (!setup.paper.empty()) {
            const QPageSize paper = PageSizeNamed(setup.paper);
            // Unlike for a PDF, an unknown paper is no failure here: the printer keeps its page
            // size.
            if (paper.isValid())
                printer->setPageSize(paper);
        }
        // Size and orientation must be set before the device is built, because its constructor
        // copies the page layout.
        printer->setPageOrientation(OrientationOf(setup));
        device = std::make_unique<QtPrinterDevice>(std::move(printer));
    }
    return device;
}

// Event handlers run inside this call, so program code can be re-entered from here.
void QtPrinterBackend::ProcessPendingMessages() { QCoreApplication::processEvents(); }
