/*
 * Shows a print job's progress in a modeless dialog and turns a cancel into the shared
 * Printing.UserAbort flag. Installing stores the factory in Printing.ProgressDialog; the object it
 * returns owns the view, and destroying that object closes the dialog and enables the owner again.
 * The dialog's procedure does not destroy the view itself.
 */
#include "views/windows/PrintProgressDialog.h"

#include <string>

namespace {

constexpr int PrintProgressTemplate = 1917;

class ProgressView : public PrintProgress {
public:
    ProgressView(View view, WindowHandle owner) : view_(view), owner_(owner) {}
    ~ProgressView() override
    {
        vwDestroyView(view_);
        if (owner_) {
            EnableWindow(owner_, true);
            FocusWindow(owner_);
        }
    }
    // A copy would destroy the same view a second time.
    ProgressView(const ProgressView&) = delete;
    ProgressView& operator=(const ProgressView&) = delete;

    void SetText(int control, std::string_view text) override
    {
        vwSetFieldString(view_, control, std::string(text));
    }

private:
    View view_;
    WindowHandle owner_;
};

}  // namespace

int AbortPrintDialog(View view, const ViewMessage& message)
{
    switch (message.kind) {
    case ViewMsg::Init:
        CentreWindow(vwGetViewWindow(view));
        vwSetFocusField(view, IdCancel);
        return 1;
    case ViewMsg::Command:
        if (message.control != IdCancel || message.notify != Notify::Clicked)
            break;
        [[fallthrough]];
    case ViewMsg::Close:
        // The job owns the dialog and destroys it once it has stopped.
        Printing.UserAbort = 1;
        // The view stays up until the job has stopped, so the disabled button shows that the
        // cancel was taken and keeps it from being pressed again.
        vwEnableField(view, IdCancel, false);
        return 1;
    default: break;
    }
    return DefViewProc(view, message);
}

std::unique_ptr<PrintProgress> CreatePrintProgressDialog(WindowHandle owner)
{
    View view = vwCreateView(PrintProgressTemplate, owner, AbortPrintDialog);
    if (!view)
        return nullptr;
    // Both failures return before the owner is disabled, so a null result leaves it usable.
    if (!vwShowView(view)) {
        vwDestroyView(view);
        return nullptr;
    }
    if (owner) {
        EnableWindow(owner, false);
        // Disabling a window disables the windows it owns; the dialog stays live.
        EnableWindow(vwGetViewWindow(view), true);
    }
    return std::make_unique<ProgressView>(view, owner);
}

void InstallPrintProgressDialog() { Printing.ProgressDialog = &CreatePrintProgressDialog; }
