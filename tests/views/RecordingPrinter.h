// A printer backend for tests: every job, page and drawing call is kept as
// text, and the progress dialog's texts with it. Its knobs make a device
// fail or a user press Cancel at a chosen moment.
#pragma once

#include "platform/Printer.h"
#include "platform/RecordingDC.h"

#include <deque>
#include <string>
#include <vector>

struct RecordedJob {
    DocInfo info;
    std::vector<std::vector<std::string>> pages;  // the drawing calls of each page
    std::vector<std::string> events;              // StartDoc, mapping, EndDoc...
    bool ended = false;      // EndDoc succeeded
    bool abandoned = false;  // the abort procedure stopped it
};

class RecordingPrinterBackend : public PrinterBackend {
public:
    // The device's printable size and resolution.
    double widthMm = 203.2, heightMm = 266.7;  // Letter less quarter-inch margins
    int dpi = 300;
    bool writesFile = false;
    bool failStartDoc = false, failEndDoc = false;
    std::string errorText;    // what the device says when it fails
    int cancelAtMessage = 0;  // the n-th message round "presses Cancel"; 0: never
    int textHeight = 14;      // height of any text, logical units
    Calibration calibration{0, 0};  // what the last device was given

    std::deque<RecordedJob> jobs;
    int devicesOpen = 0;
    int messageRounds = 0;

    // Installs itself with a chosen printer for its lifetime.
    RecordingPrinterBackend();
    ~RecordingPrinterBackend() override;
    RecordingPrinterBackend(const RecordingPrinterBackend&) = delete;
    RecordingPrinterBackend& operator=(const RecordingPrinterBackend&) = delete;

    PrinterSetup DefaultSetup() override;
    bool ChooseSetup(WindowHandle owner, PrinterSetup& setup) override;
    std::unique_ptr<PrinterDevice> Open(const PrinterSetup& setup) override;
    void ProcessPendingMessages() override;
};

// The progress dialog's life and texts, as "open", "101 Printing page 1",
// "close".
struct RecordedProgress {
    static std::vector<std::string> log;
    static WindowHandle owner;
    // Installs a factory that records into `log`.
    static void Install();
};
