/*
 * Opens real message boxes and file dialogs and answers them from inside their own event loops.
 * Since showing a dialog blocks, the answer is queued with a timer first; when it runs, it copies
 * what the dialog shows into a struct, then clicks, closes, accepts or rejects, which lets the
 * blocked call return. The tests compare both the copy and the returned answer with the request.
 * Two further tests need no dialog: one builds file filter strings, the other centres windows on
 * the screen.
 */
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Views.h"

#include "ViewTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Hands the next modal dialog to `act` once it is up; a dialog that never
// appears fails the test instead of hanging it.
void WhenDialogShows(std::function<void(QWidget*)> act, int tries = 200)
{
    // The first look comes as soon as an event loop runs, the later ones 10 ms apart. With 200
    // tries that is about two seconds before the failure. The lambda is mutable because it hands
    // the callback on by moving it.
    QTimer::singleShot(tries == 200 ? 0 : 10, [act = std::move(act), tries]() mutable {
        if (QWidget* dialog = QApplication::activeModalWidget())
            act(dialog);
        else if (tries > 0)
            WhenDialogShows(std::move(act), tries - 1);
        else
            ADD_FAILURE() << "no dialog was shown";
    });
}

// What a message box showed, copied while it was open, as the box itself should not be touched
// after the call has returned.
struct BoxSeen {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    QWidget* parent = nullptr;
    bool onTop = false;
};

// Shows `request` through QtDialogs; `answer` picks what the user does.
MsgAnswer Show(const MessageRequest& request, BoxSeen& seen, std::function<void(QMessageBox*)> answer)
{
    // Queued before the blocking call below; the other way round nothing would answer the box. The
    // struct is held by reference, which works because the caller's object outlives that call,
    // while the callback is copied.
    WhenDialogShows([&seen, answer](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_TRUE(box);
        // Read before the answer, which closes the box. The values follow the order of the members
        // in BoxSeen.
        seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons(), box->textFormat(),
                box->parentWidget(), box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        answer(box);
    });
    QtDialogs dialogs;
    return dialogs.ShowMessageBox(request);
}

TEST(QtDialogs, MessageBoxShowsTheRequestAndReturnsTheClickedButton)
{
    using B = QMessageBox;
    struct Case {
        MsgButtons buttons;
        MsgIcon icon;
        QMessageBox::StandardButtons shownButtons;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButton click;
        MsgAnswer answer;
    };
    // Each row gives the buttons and icon asked for, what Qt should show for them, the button to
    // click and the answer expected. Exclamation becomes Qt's warning icon and Stop its critical
    // one.
    const Case cases[] = {
        {MsgButtons::Ok, MsgIcon::None, B::Ok, B::NoIcon, B::Ok, MsgAnswer::Ok},
        {MsgButtons::Ok, MsgIcon::Information, B::Ok, B::Information, B::Ok, MsgAnswer::Ok},
        {MsgButtons::YesNo, MsgIcon::Question, B::Yes | B::No, B::Question, B::No, MsgAnswer::No},
        {MsgButtons::YesNo, MsgIcon::Exclamation, B::Yes | B::No, B::Warning, B::Yes, MsgAnswer::Yes},
        {MsgButtons::YesNoCancel, MsgIcon::Stop, B::Yes | B::No | B::Cancel, B::Critical, B::Cancel,
         MsgAnswer::Cancel},
        {MsgButtons::YesNoCancel, MsgIcon::None, B::Yes | B::No | B::Cancel, B::NoIcon, B::No,
         MsgAnswer::No},
    };
    for (const Case& c : cases) {
        MessageRequest request;
        // The line break and the tags must arrive unchanged: Qt's automatic format could take such
        // a text for markup and swallow the tags.
        request.text = "Full body width must be greater.\nReset <b>.25</b> inches.";
        request.title = "Measurement check";
        request.buttons = c.buttons;
        request.icon = c.icon;
        BoxSeen seen;
        // Clicking ends the box's event loop, and only then does Show return with the answer.
        const MsgAnswer answer = Show(request, seen, [&](QMessageBox* box) { box->button(c.click)->click(); });
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seen.text.toStdString(), request.text);
        EXPECT_EQ(seen.format, Qt::PlainText) << "message texts are never markup";
        EXPECT_EQ(seen.title, "Measurement check");
        EXPECT_EQ(seen.icon, c.shownIcon);
        EXPECT_EQ(seen.buttons, c.shownButtons);
    }
}

TEST(QtDialogs, ClosingABoxAnswersWhatChangesNothing)
{
    // Closing picks no button, so the answer depends on the set: No where there is no Cancel,
    // Cancel where there is one, and Ok when it is the only choice.
    const std::pair<MsgButtons, MsgAnswer> cases[] = {
        {MsgButtons::Ok, MsgAnswer::Ok},
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
    };
    for (const auto& [buttons, expected] : cases) {
        MessageRequest request;
        request.text = "Quit anyway?";
        request.buttons = buttons;
        BoxSeen seen;
        EXPECT_EQ(Show(request, seen, [](QMessageBox* box) { box->close(); }), expected);
    }
}

TEST(QtDialogs, MessageBoxBelongsToItsOwnerAndSystemModalStaysOnTop)
{
    QWidget owner;
    MessageRequest request;
    request.owner = HandleOf(&owner);
    request.text = "Owned";
    BoxSeen seen;
    // Accepting closes the box without a click; the answer does not matter here, only what was
    // seen.
    Show(request, seen, [](QMessageBox* box) { box->accept(); });
    EXPECT_EQ(seen.parent, &owner);
    EXPECT_FALSE(seen.onTop);

    // The same request is used again, now without an owner, so the parent must be gone as well.
    request.owner = nullptr;
    request.systemModal = true;
    Show(request, seen, [](QMessageBox* box) { box->accept(); });
    EXPECT_EQ(seen.parent, nullptr);
    EXPECT_TRUE(seen.onTop);
}

TEST(QtDialogs, BackendServesTheProgramsMessageCalls)
{
    QtDialogs dialogs;
    // Has to be set before the call to MessageBox below, which takes no dialogs object of its own.
    Platform.Dialogs = &dialogs;
    BoxSeen seen;
    // Show is of no use here, as it calls QtDialogs directly; this test goes through the program's
    // own function.
    WhenDialogShows([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_TRUE(box);
        seen.title = box->windowTitle();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(MessageBox(nullptr, "Print bias binding?", "Bias binding", MsgButtons::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(seen.title, "Bias binding");
}

TEST(QtDialogs, FileFilterFromDescriptionAndPatterns)
{
    // The list in brackets is rebuilt from the patterns, whatever the description holds: an
    // unclosed "(*.mes" is cut off and written anew. Semicolons become single spaces, so " *.png ;
    // *.bmp ;" gives "(*.png *.bmp)", and spaces around the description go.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Your saved measurements (*.mes", "*.mes", "Your saved measurements (*.mes)"},
        {" Standard sizes (*.std)", "*.std", "Standard sizes (*.std)"},
        {"All Measurements (*.mes;*.std)", "*.mes;*.std", "All Measurements (*.mes *.std)"},
        {"Measurements (*.xgp;*.grp;)", "*.xgp;*.grp", "Measurements (*.xgp *.grp)"},
        {"Pictures", " *.png ; *.bmp ;", "Pictures (*.png *.bmp)"},
        {"", "*.ptn", "(*.ptn)"},
        {"Anything", "", ""},
    };
    for (const auto& [description, patterns, expected] : cases)
        EXPECT_EQ(FileDialogFilter(description, patterns), expected) << description;
}

// What a file dialog was set to, copied while it was open. Mode and overwrite start with values
// opposite to those first expected of them, so a copy that never happened does not pass.
struct FileDialogSeen {
    QString title;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
    bool confirmsOverwrite = true;
    QString directory;
};

FileDialogResult ShowFiles(const FileDialogRequest& request, FileDialogSeen& seen,
                           std::function<void(QFileDialog*)> answer)
{
    // Works as in Show: queued first, read before the answer, with the struct outliving the
    // blocked call.
    WhenDialogShows([&seen, answer](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(files);
        // Qt's option says not to confirm, so it is turned round to fit the member's name.
        seen = {files->windowTitle(), files->nameFilters(), files->fileMode(), files->acceptMode(),
                !files->testOption(QFileDialog::DontConfirmOverwrite), files->directory().absolutePath()};
        answer(files);
    });
    QtDialogs dialogs;
    return dialogs.ShowFileDialog(request);
}

TEST(QtDialogs, OpenDialogAppliesTheRequestAndReturnsTheFullPath)
{
    QTemporaryDir dir;
    const QString chosen = dir.path() + "/anna.mes";
    // The file has to exist, as the dialog accepts only existing files in this mode. The temporary
    // QFile closes it at the end of the statement.
    QFile(chosen).open(QIODevice::WriteOnly);

    FileDialogRequest request;
    request.title = "Select a file.";
    request.filterDescription = "Your saved measurements (*.mes";
    request.filterPattern = "*.mes";
    request.fileMustExist = true;
    request.initialPath = dir.path().toStdString();
    FileDialogSeen seen;
    // The path is chosen inside the dialog and not in the request, which names only the directory,
    // so the result must come from the selection.
    const FileDialogResult result = ShowFiles(request, seen, [&](QFileDialog* files) {
        files->selectFile(chosen);
        static_cast<QDialog*>(files)->accept();  // QFileDialog hides it
    });
    EXPECT_TRUE(result.chosen);
    EXPECT_EQ(result.path, chosen.toStdString());
    EXPECT_EQ(seen.title, "Select a file.");
    EXPECT_EQ(seen.filters, QStringList{"Your saved measurements (*.mes)"});
    EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
    EXPECT_EQ(seen.accept, QFileDialog::AcceptOpen);
    EXPECT_EQ(seen.directory, dir.path());

    request.fileMustExist = false;  // naming a new record: any name may be typed
    // The result is dropped; this second showing only checks that the mode follows the request.
    ShowFiles(request, seen, [](QFileDialog* files) { files->reject(); });
    EXPECT_EQ(seen.mode, QFileDialog::AnyFile);
}

TEST(QtDialogs, SaveDialogLeavesTheOverwriteQuestionToTheCaller)
{
    QTemporaryDir dir;
    FileDialogRequest request;
    request.save = true;
    request.title = "Type a filename for these measurements";
    request.filterDescription = "Your saved measurements (*.mes";
    request.filterPattern = "*.mes";
    // Names a file that does not exist yet. Accepting at once must return this very path, which
    // shows that the dialog proposed it.
    request.initialPath = (dir.path() + "/new.mes").toStdString();
    FileDialogSeen seen;
    const FileDialogResult result =
        ShowFiles(request, seen, [](QFileDialog* files) { static_cast<QDialog*>(files)->accept(); });
    EXPECT_TRUE(result.chosen);
    EXPECT_EQ(result.path, request.initialPath);
    EXPECT_EQ(seen.accept, QFileDialog::AcceptSave);
    // Left to itself, Qt would ask before replacing a file, and the user would be asked twice if
    // the caller asks too.
    EXPECT_FALSE(seen.confirmsOverwrite);

    const FileDialogResult cancelled =
        ShowFiles(request, seen, [](QFileDialog* files) { files->reject(); });
    EXPECT_FALSE(cancelled.chosen);
    EXPECT_EQ(cancelled.path, "");
}

TEST(QtDialogs, CentreWindowHalvesTheDifferenceRoundingTowardZero)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The positions below are worked out for this screen size, so any other must stop the test
    // here.
    ASSERT_EQ(screen, QRect(0, 0, 800, 800)) << "the offscreen platform's screen";
    // Half of 800 - 301 = 499 is 249. For a window 1001 wide, half of -201 is -100, where rounding
    // down would give -101; for 801 high, half of -1 is 0.
    const std::pair<QSize, QPoint> cases[] = {
        {{300, 200}, {250, 300}},
        {{301, 201}, {249, 299}},    // odd differences lose the half pixel
        {{1001, 900}, {-100, -50}},  // larger than the screen: toward zero, not down
        {{1003, 801}, {-101, 0}},
    };
    for (const auto& [size, expected] : cases) {
        QWidget window;
        window.resize(size);
        CentreWindow(HandleOf(&window));
        EXPECT_EQ(window.pos(), expected) << size.width() << "x" << size.height();
    }
}

}  // namespace
