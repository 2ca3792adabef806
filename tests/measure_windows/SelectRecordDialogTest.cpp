/*
 * Runs the modal record chooser under a real Qt event loop and checks what it returns: the index
 * of the chosen entry, or -1 when none is taken. The chooser blocks, so a test first queues a
 * callback through WhenLoopRuns; the callback finds the open dialog, works its controls and closes
 * it, after which the blocked call returns. The last two tests take other routes: one has no
 * layout to build the dialog from, the other reaches the dialog through the group import.
 */
#include "measure/GroupImport.h"
#include "measure/MeasurementFiles.h"
#include "measure/windows/SelectRecordDialog.h"
#include "platform/ScriptedDialogs.h"
#include "platform_qt/ViewTestSupport.h"
#include "support/TempPath.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

using Strings = std::vector<std::string>;

// The dialog that is up, once its loop runs.
View OpenDialog()
{
    // Qt reports no active modal widget when no dialog is up, and that becomes a null view for the
    // caller to test.
    QWidget* widget = QApplication::activeModalWidget();
    return widget ? vwGetView(HandleOf(widget)) : nullptr;
}

QListWidget* List(View view) { return FieldWidget<QListWidget>(view, RecordListControl); }

Strings Entries(View view)
{
    Strings entries;
    for (int i = 0; i < List(view)->count(); ++i)
        entries.push_back(List(view)->item(i)->text().toStdString());
    return entries;
}

// Runs the dialog on `names`; `act` works it once it is up.
int RunDialog(const Strings& names, std::function<void(View)> act)
{
    // Queued before the call below, which does not return until the dialog closes. So `act` must
    // end by closing the dialog, or the test hangs. The ASSERT leaves only this lambda: without a
    // dialog `act` is skipped.
    WhenLoopRuns([act] {
        const View view = OpenDialog();
        ASSERT_NE(view, nullptr);
        act(view);
    });
    return SelectRecordDialog(nullptr, names);
}

}  // namespace

TEST(SelectRecordDialog, ListsTheNamesInOrderWithTheFirstSelected)
{
    Strings shown;
    // Neither an index nor the -1 that stands for no selection, so a callback that never ran
    // cannot pass for a result.
    int selected = -2;
    std::string caption, text;
    QRect frame, screen;
    const int chosen = RunDialog({"Ann", "Bea", "Cy"}, [&](View view) {
        shown = Entries(view);
        selected = vwGetListSelection(view, RecordListControl);
        caption = vwGetCaption(view);
        // The label holding the prompt is not singled out; the texts of all labels are joined, and
        // the check below searches the result instead of comparing it whole.
        for (QLabel* label : ViewWidget(view)->findChildren<QLabel*>())
            text += label->text().toStdString();
        QWidget* window = ViewWidget(view);
        // Read before OK is clicked, while the window is still on the screen.
        frame = window->frameGeometry();
        screen = window->screen()->geometry();
        FieldWidget<QPushButton>(view, IdOk)->click();
    });
    EXPECT_EQ(shown, (Strings{"Ann", "Bea", "Cy"}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(caption, "Select a record");
    EXPECT_NE(text.find("Select a record from the list below."), std::string::npos);
    // Centred when it opened; the window settles a few pixels larger once shown.
    EXPECT_LE(std::abs(frame.x() - (screen.x() + (screen.width() - frame.width()) / 2)), 3);
    // For a screen 1080 high at y 0 and a frame 300 high, the centre position is (1080 - 300) / 2
    // = 390, so 387 to 393 pass.
    EXPECT_LE(std::abs(frame.y() - (screen.y() + (screen.height() - frame.height()) / 2)), 3);
}

TEST(SelectRecordDialog, OkOrADoubleClickTakeTheEntryCancelTakesNone)
{
    EXPECT_EQ(RunDialog({"Ann", "Bea", "Cy"},
                        [](View view) {
                            vwSetListSelection(view, RecordListControl, 2);
                            FieldWidget<QPushButton>(view, IdOk)->click();
                        }),
              2);
    // Emits the list's signal directly, without mouse events. Item 1 is passed along while the
    // first entry is still the selected one, and the result has to be 1.
    EXPECT_EQ(RunDialog({"Ann", "Bea", "Cy"},
                        [](View view) { List(view)->itemDoubleClicked(List(view)->item(1)); }),
              1);
    // The selection is moved to 1 first, so the -1 shows that Cancel drops a selection that was
    // there.
    EXPECT_EQ(RunDialog({"Ann", "Bea"},
                        [](View view) {
                            vwSetListSelection(view, RecordListControl, 1);
                            FieldWidget<QPushButton>(view, IdCancel)->click();
                        }),
              -1);
    EXPECT_EQ(RunDialog({"Ann"}, [](View view) { ViewWidget(view)->close(); }), -1);
}

TEST(SelectRecordDialog, EnterPressesOkAndEscapeCancels)
{
    bool okIsDefault = false;
    EXPECT_EQ(RunDialog({"Ann", "Bea", "Cy"},
                        [&](View view) {
                            okIsDefault = FieldWidget<QPushButton>(view, IdOk)->isDefault();
                            // With the focus in the list the key press does not start at the OK
                            // button, so the test covers Return reaching OK from where the user
                            // picks.
                            vwSetFocusField(view, RecordListControl);
                            vwSetListSelection(view, RecordListControl, 2);
                            PressKey(view, Qt::Key_Return);
                        }),
              2);
    EXPECT_TRUE(okIsDefault);
    // Qt has a separate key code for the keypad's Enter. The callback selects nothing, so the 0 is
    // the selection the dialog opened with.
    EXPECT_EQ(RunDialog({"Ann", "Bea"},
                        [](View view) {
                            vwSetFocusField(view, RecordListControl);
                            PressKey(view, Qt::Key_Enter, Qt::KeypadModifier);
                        }),
              0)
        << "the keypad's Enter too";
    EXPECT_EQ(RunDialog({"Ann", "Bea"},
                        [](View view) {
                            vwSetFocusField(view, RecordListControl);
                            PressKey(view, Qt::Key_Escape);
                        }),
              -1);
}

TEST(SelectRecordDialog, OkWithoutASelectionKeepsTheDialogOpen)
{
    // Takes the place of the platform's dialogs for this test, so the beep is counted.
    ScriptedDialogs dialogs;
    bool stillOpen = false;
    const int chosen = RunDialog({"Ann", "Bea"}, [&](View view) {
        vwSetListSelection(view, RecordListControl, -1);
        // With the selection cleared this click must neither close the dialog nor choose. The
        // second click, with entry 1 selected, is what ends the loop.
        FieldWidget<QPushButton>(view, IdOk)->click();
        stillOpen = OpenDialog() == view;
        vwSetListSelection(view, RecordListControl, 1);
        FieldWidget<QPushButton>(view, IdOk)->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(chosen, 1);
}

TEST(SelectRecordDialog, OldWindowsNamesAreShownReadably)
{
    Strings shown;
    // The bytes FC and E9 are ü and é in the Windows Western code page and are not valid UTF-8 in
    // these places. The expected strings below are UTF-8, as toStdString returns.
    RunDialog({"M\xfcller", "Jos\xe9"}, [&](View view) {
        shown = Entries(view);
        FieldWidget<QPushButton>(view, IdCancel)->click();
    });
    EXPECT_EQ(shown, (Strings{"Müller", "José"}));
}

TEST(SelectRecordDialog, WithoutItsLayoutItSaysSoAndChoosesNothing)
{
    TempResources empty;
    ScriptedDialogs dialogs;
    // Called directly and not through RunDialog: no dialog comes up, so a queued callback would
    // have nothing to work.
    EXPECT_EQ(SelectRecordDialog(nullptr, {"Ann"}), -1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Unable to display view");
}

TEST(SelectRecordDialog, ImportsTheRecordPickedInTheList)
{
    const std::string path = TestTempPath("group.xgp");
    std::string bytes;
    for (const char* name : {"Ann", "Bea"}) {
        // A record here is 155 bytes, zero-filled, with the name at its start; the zeros after the
        // name terminate it.
        std::string record(155, '\0');
        std::memcpy(record.data(), name, std::strlen(name));
        const float neck = name[0] == 'A' ? 4.5f : 5.25f;  // little-endian, as on disk
        // The neck lies at offset 23 + 7 * 4 = 51 of its record, so Bea's is at 155 + 51 = 206 in
        // the file.
        std::memcpy(record.data() + 23 + 7 * 4, &neck, 4);
        bytes += record;
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the import reads it.
    std::ofstream(path, std::ios::binary) << bytes;
    ScriptedDialogs dialogs;
    // Two dialogs follow each other: the file dialog gets this scripted answer, and the record
    // list is worked by the callback below.
    dialogs.fileAnswers.push_back({true, path});
    WhenLoopRuns([] {
        const View view = OpenDialog();
        ASSERT_NE(view, nullptr);
        List(view)->itemDoubleClicked(List(view)->item(1));
    });
    EXPECT_EQ(ImportGroupRecord([](const Strings& names) { return SelectRecordDialog(nullptr, names); }),
              1);
    std::remove(path.c_str());
    // Copied to a local first, because EXPECT_EQ binds references to its arguments. 5.25 has an
    // exact binary form, so comparing for equality works.
    const float neck = Record().Neck;
    EXPECT_EQ(neck, 5.25f);
    EXPECT_STREQ(Record().RecordName, "Bea.mes");
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
}
