// The progress dialog of print jobs: modeless over its owner, and every way
// of cancelling it asks the job to stop.
#include "platform_qt/ViewTestSupport.h"
#include "views/windows/PrintProgressDialog.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

TEST(PrintProgressDialog, ShowsThePageAndCancelsByButtonEscapeOrCloseBox)
{
    const std::pair<const char*, std::function<void(View)>> ways[] = {
        {"Cancel", [](View v) { FieldWidget<QPushButton>(v, IdCancel)->click(); }},
        {"Escape", [](View v) { PressKey(v, Qt::Key_Escape); }},
        {"Enter on the default Cancel", [](View v) { PressKey(v, Qt::Key_Return); }},
        {"close box", [](View v) { ViewWidget(v)->close(); }},
    };
    for (const auto& [what, cancel] : ways) {
        // The flag is global and still 1 from the way before; without this reset a way that does
        // nothing would pass.
        Printing.UserAbort = 0;
        OwnedView owner(vwCreateView(9902, nullptr, {}));
        ASSERT_TRUE(vwShowView(owner));
        std::unique_ptr<PrintProgress> progress = CreatePrintProgressDialog(vwGetViewWindow(owner));
        ASSERT_TRUE(progress);
        QWidget* window = nullptr;
        // PrintProgress gives the test no window, so the dialog is found as the visible QDialog
        // among the top-level widgets; the owner is no QDialog and is passed over.
        for (QWidget* top : QApplication::topLevelWidgets())
            window = qobject_cast<QDialog*>(top) && top->isVisible() ? top : window;
        ASSERT_TRUE(window);
        const View view = vwGetView(HandleOf(window));
        EXPECT_FALSE(ViewWidget(owner)->isEnabled()) << "the owner waits for the job";
        EXPECT_TRUE(window->isEnabled());
        // Not modal, so the owner is blocked by being disabled, as checked above, and has to be
        // enabled again at the end.
        EXPECT_FALSE(window->isModal());
        progress->SetText(101, "Printing page 2 of 12");
        EXPECT_EQ(vwGetFieldString(view, 101), "Printing page 2 of 12");

        // Puts the focus on Cancel, so that each way starts from the same state.
        vwSetFocusField(view, IdCancel);
        cancel(view);
        EXPECT_EQ(Printing.UserAbort, 1) << what;
        EXPECT_TRUE(window->isVisible()) << what << ": the job closes it once it has stopped";
        EXPECT_FALSE(FieldWidget(view, IdCancel)->isEnabled()) << what;
        // Destroying the object is what ends the dialog and gives the owner back its input.
        progress.reset();
        EXPECT_TRUE(ViewWidget(owner)->isEnabled()) << what;
    }
}
