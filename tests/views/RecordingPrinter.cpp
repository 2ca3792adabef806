/*
 * Stands in for the printing platform during tests and writes down what the printing code asks of
 * it. Constructing the backend puts it into the global Printing with a ready setup; a device from
 * Open then reads the backend's knobs and records its jobs there. A device expects StartDoc, then
 * StartPage and EndPage around the drawing of a page, then EndDoc, and refuses pages while no
 * document is started. The progress dialog has its own recorder with static state, which Install
 * resets.
 */
#include "RecordingPrinter.h"

namespace {

class RecordingDevice : public PrinterDevice {
public:
    RecordingDevice(RecordingPrinterBackend& backend) : backend_(backend) { ++backend_.devicesOpen; }
    ~RecordingDevice() override { --backend_.devicesOpen; }

    double PrintableWidthMm() const override { return backend_.widthMm; }
    double PrintableHeightMm() const override { return backend_.heightMm; }
    int PixelsPerInchY() const override { return backend_.dpi; }
    void SetLowEnglishMapping(int originPixelsY) override
    {
        Event("mapping " + std::to_string(originPixelsY));
    }
    void SetCalibration(Calibration factors) override { backend_.calibration = factors; }
    void SetAbortProc(std::function<int()> proc) override { abort_ = std::move(proc); }
    bool WritesFile() const override { return backend_.writesFile; }

    bool StartDoc(const DocInfo& info) override
    {
        if (backend_.failStartDoc)
            return false;
        backend_.jobs.push_back({});
        // A deque keeps this pointer good when later jobs are appended at its end.
        job_ = &backend_.jobs.back();
        job_->info = info;
        // Mapping events that came before the document open its list, ahead of StartDoc.
        job_->events = std::move(beforeDoc_);
        job_->events.push_back("StartDoc " + info.name);
        return true;
    }
    bool StartPage() override
    {
        if (!job_ || job_->abandoned)
            return false;
        job_->events.push_back("StartPage");
        // Drawing calls left from the page before would otherwise be stored again with this one.
        dc_.calls.clear();
        return true;
    }
    bool EndPage() override
    {
        if (!job_ || job_->abandoned)
            return false;
        job_->pages.push_back(dc_.calls);
        job_->events.push_back("EndPage");
        // The page is stored before the abort procedure is asked, so a job cancelled here still
        // holds it. A zero answer marks the job abandoned, and from then on StartPage, EndPage and
        // EndDoc return false.
        if (abort_ && !abort_()) {
            job_->abandoned = true;
            return false;
        }
        return true;
    }
    bool EndDoc() override
    {
        if (!job_ || job_->abandoned || backend_.failEndDoc)
            return false;
        job_->events.push_back("EndDoc");
        job_->ended = true;
        return true;
    }
    std::string ErrorText() const override { return backend_.errorText; }
    DeviceContext& Context() override { return dc_; }
    int TextHeight(std::string_view) override { return backend_.textHeight; }

private:
    void Event(const std::string& what)
    {
        (job_ ? job_->events : beforeDoc_).push_back(what);
    }

    RecordingPrinterBackend& backend_;
    RecordedJob* job_ = nullptr;
    RecordingDC dc_;
    std::function<int()> abort_;
    std::vector<std::string> beforeDoc_;
};

class LoggedProgress : public PrintProgress {
public:
    explicit LoggedProgress(WindowHandle owner)
    {
        RecordedProgress::owner = owner;
        RecordedProgress::log.push_back("open");
    }
    ~LoggedProgress() override { RecordedProgress::log.push_back("close"); }
    void SetText(int control, std::string_view text) override
    {
        RecordedProgress::log.push_back(std::to_string(control) + " " + std::string(text));
    }
};

std::unique_ptr<PrintProgress> MakeLoggedProgress(WindowHandle owner)
{
    return std::make_unique<LoggedProgress>(owner);
}

}  // namespace

std::vector<std::string> RecordedProgress::log;
WindowHandle RecordedProgress::owner = nullptr;

void RecordedProgress::Install()
{
    log.clear();
    owner = nullptr;
    Printing.ProgressDialog = &MakeLoggedProgress;
}

RecordingPrinterBackend::RecordingPrinterBackend()
{
    Printing.Backend = this;
    Printing.Setup = DefaultSetup();
}

RecordingPrinterBackend::~RecordingPrinterBackend()
{
    // A backend installed later may have taken the place, and must stay.
    if (Printing.Backend == this)
        Printing.Backend = nullptr;
}

PrinterSetup RecordingPrinterBackend::DefaultSetup()
{
    PrinterSetup setup;
    setup.chosen = true;
    setup.printerName = "recorder";
    return setup;
}

bool RecordingPrinterBackend::ChooseSetup(WindowHandle, PrinterSetup& setup)
{
    setup.printerName = "chosen";
    return true;
}

std::unique_ptr<PrinterDevice> RecordingPrinterBackend::Open(const PrinterSetup&)
{
    // The device keeps a reference to the backend, which must outlive it.
    return std::make_unique<RecordingDevice>(*this);
}

void RecordingPrinterBackend::ProcessPendingMessages()
{
    // The count is raised first, so the first round is 1 and a cancelAtMessage of 0 is not
    // matched. With 2, the second round sets UserAbort.
    if (++messageRounds == cancelAtMessage)
        Printing.UserAbort = 1;
}
