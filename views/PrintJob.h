// One print job from the device to the end of its document, shared by the
// tiled pages, the copy-shop page and the calibration page: PrinterMode, the
// progress dialog, the page mapping and the messages when something fails.
#pragma once

#include "platform/Printer.h"

#include <functional>
#include <memory>
#include <string>

class PrintJob {
public:
    explicit PrintJob(WindowHandle asking) : asking_(asking) {}
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // A device for `setup` (none: the chosen printer) printing lengths
    // divided by `calibration`, with PageWidth and PageHeight set. False
    // after telling the user that the printer is not there.
    bool Open(const PrinterSetup* setup, Calibration calibration);
    PrinterDevice& Device() { return *device_; }
    // Shows the progress dialog over the asking window, which it disables.
    void ShowProgress();
    // The progress dialog's line about the page being made.
    void Progress(const std::string& text);
    // Tells the user why the job does not go on, and ends it.
    void Refuse(const std::string& message);
    // Starts the document, asking for the file of a PDF named after `title`.
    // False after telling the user why, or when they backed out.
    bool Start(const char* title);
    // One page; `drawPage` draws it in the page's mapping. False when the
    // job stopped (failed or cancelled).
    bool Page(const std::function<void()>& drawPage);
    // Ends the document; 1 when it was sent, else 0 after telling the user
    // (a cancelled job is not told).
    int Finish();

private:
    void Release();

    WindowHandle asking_;
    std::unique_ptr<PrinterDevice> device_;
    std::unique_ptr<PrintProgress> progress_;
    bool stopped_ = false;
};

// Text formatted as printf does, up to 255 characters.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
