// The printer as the program sees it: the chosen printer, a device made from
// it that prints a document page by page through a DeviceContext, the abort
// procedure that keeps the progress dialog alive while pages are made, and
// the progress dialog itself. platform/qt implements devices on Qt's print
// support (system printers and PDF files); tests install a recording backend.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/Dialogs.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// How much a printer shrinks or stretches what it prints, across and down:
// the printed length of a line divided by its true length. Lengths are
// printed divided by these, so that they come out true.
struct Calibration {
    double x = 1.0, y = 1.0;
    friend bool operator==(const Calibration&, const Calibration&) = default;
};

// The printer choice: which printer, which paper, which file.
struct PrinterSetup {
    bool chosen = false;  // false: no printer set up
    bool pdf = false;     // a PDF file rather than a system printer
    std::string printerName;  // the system printer
    std::string paper;        // a paper name ("Letter", "A4"); empty: the printer's own
    // A paper of this size in inches (a roll cut to length) instead of `paper`.
    double paperWidthInches = 0, paperHeightInches = 0;
    bool landscape = false;
    double marginInches = 0.25;  // around PDF pages; printers keep their own
    std::string outputFile;      // PDF: the file to write; empty: ask at each job
};

struct DocInfo {
    std::string name;        // the document name the spooler shows
    std::string outputFile;  // for a device that writes a file
};

enum class StartResult { Started, Cancelled, Failed };

// A printer device context for one job: StartDoc, then StartPage/EndPage for
// every page, then EndDoc. Once the abort procedure has returned 0 the job
// is abandoned: nothing of it is kept, and every further call fails.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // The printable area in millimetres and the vertical resolution.
    virtual double PrintableWidthMm() const = 0;
    virtual double PrintableHeightMm() const = 0;
    virtual int PixelsPerInchY() const = 0;
    // One logical unit is 0.01 inch with y growing upward; logical (0, 0) lies
    // `originPixelsY` device pixels below the top of the printable area.
    virtual void SetLowEnglishMapping(int originPixelsY) = 0;
    // Every later mapping prints lengths divided by these factors.
    virtual void SetCalibration(Calibration factors) = 0;
    // Called while pages are made; returning 0 abandons the job.
    virtual void SetAbortProc(std::function<int()> proc) = 0;
    // True when the job goes to a file that DocInfo::outputFile names.
    virtual bool WritesFile() const = 0;

    virtual bool StartDoc(const DocInfo& info) = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;
    // Why the last call failed, when the device can say more than that it
    // failed (a file that cannot be written); empty otherwise.
    virtual std::string ErrorText() const = 0;

    // The page being printed, in the current mapping.
    virtual DeviceContext& Context() = 0;
    // Height of `text` in the font selected into Context(), logical units.
    virtual int TextHeight(std::string_view text) = 0;
};

// The modeless progress dialog of a print job. While it exists the window
// that asked for the print is disabled; destroying it enables that window
// again and gives it the focus.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual void SetText(int control, std::string_view text) = 0;
};

class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    // The system's default printer; a PDF file when the system has none.
    virtual PrinterSetup DefaultSetup() = 0;
    // The print-setup dialog started from `setup`; true when the user chose.
    virtual bool ChooseSetup(WindowHandle owner, PrinterSetup& setup) = 0;
    // A device for `setup`; null when it cannot be created.
    virtual std::unique_ptr<PrinterDevice> Open(const PrinterSetup& setup) = 0;
    // Handles the messages waiting in the queue, without waiting for more.
    virtual void ProcessPendingMessages() = 0;
};

using PrintProgressFactory = std::unique_ptr<PrintProgress> (*)(WindowHandle owner);
// Print Setup's calibration of the printer choice it shows, modal over `owner`.
using CalibrationWindowOpener = void (*)(WindowHandle owner, const PrinterSetup& setup);

struct PrinterState {
    PrinterSetup Setup;        // PrinterSetup: the chosen printer
    int PageWidth = 0;         // printable width, 0.01 inch
    int PageHeight = 0;        // printable height, 0.01 inch
    int PageHeightPixels = 0;  // printable height, device pixels
    int UserAbort = 0;         // set by Cancel in the progress dialog
    PrinterBackend* Backend = nullptr;           // none: no printer at all
    PrintProgressFactory ProgressDialog = nullptr;  // none: no progress shown
    CalibrationWindowOpener CalibrationWindow = nullptr;  // none: Print Setup offers none
    void Reset() { *this = PrinterState{}; }
};
extern PrinterState Printing;

// Makes the system's default printer the chosen one (program start).
void UseDefaultPrinter();
// Print Setup: lets the user change the chosen printer.
void PrinterSetupDialog(WindowHandle owner);
// A device for the chosen printer; null when none is set up or it is gone.
std::unique_ptr<PrinterDevice> OpenPrinterDC();
// Handles waiting messages while UserAbort is clear; 1 to go on, 0 to stop.
int AbortProc();
// The progress dialog over `owner`; one that shows nothing without a factory.
std::unique_ptr<PrintProgress> ShowPrintProgress(WindowHandle owner);

// Starts a document. A job to a file that the printer choice does not name
// asks where to save it, suggesting `fileTitle`.pdf in the working directory,
// and asks before replacing an existing file; Cancelled when the user backs out.
StartResult StartDocument(PrinterDevice& device, const std::string& docName,
                          const std::string& fileTitle);
// Tells the user why the job failed: the device's reason with the title
// "File Error", else `fallback` with no title.
void ReportPrintFailure(const PrinterDevice& device, const std::string& fallback);
