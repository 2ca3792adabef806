// What a view's window procedure receives, modal runs, menus and keys.
#include "platform/qt/Views.h"

#include "ViewTestSupport.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int EveryControl = 9901;  // resources/layouts/9901.ui, a dialog
constexpr int Drawing = 9902;       // a main window with a drawing area 902

using Commands = std::vector<std::pair<int, Notify>>;

// Finds a button by its exact text, ampersands included, and returns null if there is none. Needed
// where ids do not help: 902 belongs to a canvas and a button, and a search by id ends at the
// canvas.
QPushButton* ButtonWithText(View view, const QString& text)
{
    for (QPushButton* button : ViewWidget(view)->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A canvas's own widget.
QWidget* Canvas(View view, int id) { return FieldWidget(view, id); }

// Operates one control of each kind the way a user does and compares the complete list of
// commands. A duplicate or a wrong order therefore fails as surely as a missing one.
TEST(ViewMessages, ControlsSendCommandsWithTheirNotification)
{
    // Declared before the view, so it is destroyed after it. The view's procedure uses the
    // recorder, and `react` can still be replaced later, so the recorder has to outlive the view.
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(view);
    ASSERT_TRUE(vwShowView(view));
    ASSERT_EQ(recorder.messages.at(0).kind, ViewMsg::Init);

    ButtonWithText(view, "Basic Bodice w/collar")->click();
    FieldWidget<QPushButton>(view, 102)->click();
    FieldWidget<QCheckBox>(view, 171)->click();
    FieldWidget<QRadioButton>(view, 209)->click();
    FieldWidget(view, 360)->setFocus();
    SendKey(FieldWidget(view, 360), Qt::Key_5, Qt::NoModifier, "5");
    vwAddListItem(view, 109, "5");
    vwAddListItem(view, 109, "6");
    // Qt emits activated() when the user picks an entry, not when the program changes the index,
    // so the signal is sent by hand to play the user.
    emit FieldWidget<QComboBox>(view, 109)->activated(1);
    vwAddListItem(view, 110, "First");
    vwAddListItem(view, 110, "Second");
    // Goes past vwSetListSelection on purpose: a change made through that call counts as the
    // program's own and is not reported.
    FieldWidget<QListWidget>(view, 110)->setCurrentRow(1);  // as the user's click does
    // Adding the items leaves no trace in this list either; the drop-down and the list each report
    // just the one selection.
    EXPECT_EQ(recorder.Commands(), (Commands{{902, Notify::Clicked},
                                             {102, Notify::Clicked},
                                             {171, Notify::Clicked},
                                             {209, Notify::Clicked},
                                             {360, Notify::Changed},
                                             {109, Notify::SelectionChanged},
                                             {110, Notify::SelectionChanged}}));
    EXPECT_EQ(vwGetFieldString(view, 360), "5");

    // What the program itself changes is not reported back to it.
    recorder.messages.clear();
    // Without this rule a procedure that sets a field in answer to Changed would call itself again
    // and again.
    vwSetFieldString(view, 360, "7");
    vwCheckField(view, 208, true);
    vwSetListSelection(view, 110, 0);
    vwSetListSelection(view, 109, 0);
    EXPECT_EQ(recorder.Commands(), Commands{});

    ViewMessage user;
    user.kind = ViewMsg::User;
    user.code = 10;
    // Answers a user message with its code plus one. Code 10 must come back as 11, which shows
    // that vwSendMessage waits for the procedure and returns its result.
    recorder.react = [](View, const ViewMessage& m) { return m.kind == ViewMsg::User ? m.code + 1 : 0; };
    EXPECT_EQ(vwSendMessage(view, user), 11);
    EXPECT_EQ(recorder.messages.back().code, 10);
}

// Edit fields announce that they got the focus, check boxes do not; vwGetCurrField knows the
// focused control in both cases.
TEST(ViewMessages, FocusedFieldsReportThemselves)
{
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(view);
    ASSERT_TRUE(vwShowView(view));
    FocusWindow(vwGetViewWindow(view));
    // Activation may need a turn of the event loop. Qt sends focus events only within an active
    // window, so the test stops here if that failed.
    QApplication::processEvents();
    ASSERT_TRUE(ViewWidget(view)->isActiveWindow()) << "focus needs an active window";

    // Drops what showing and activating the window caused, so that the comparison at the end sees
    // just the three moves below.
    recorder.messages.clear();
    EXPECT_TRUE(vwSetFocusField(view, 361));
    EXPECT_EQ(vwGetCurrField(view), 361);
    vwSetFocusField(view, 171);  // a check box: focus, but no notification
    EXPECT_EQ(vwGetCurrField(view), 171);
    vwSetFocusField(view, 401);
    EXPECT_EQ(recorder.Commands(), (Commands{{361, Notify::GotFocus}, {401, Notify::GotFocus}}));
}

// Keys pass three stations: the hook, then the view's procedure, then the control. Whichever
// handles a key ends its way.
TEST(ViewMessages, KeyHookSeesKeysFirstAndEachKeyArrivesOnce)
{
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(view);
    std::vector<ViewMessage> hooked;
    // The hook claims Up and the keypad's "+". Both plus keys have the same Qt key code, so
    // `keypad` is what tells them apart.
    vwSetSpecialKey(view, [&](View, const ViewMessage& key) {
        hooked.push_back(key);
        return key.key == Qt::Key_Up || (key.key == Qt::Key_Plus && key.keypad);
    });
    ASSERT_TRUE(vwShowView(view));
    QLineEdit* field = FieldWidget<QLineEdit>(view, 360);
    field->setFocus();
    recorder.messages.clear();

    SendKey(field, Qt::Key_Up);                                // the hook handles it
    SendKey(field, Qt::Key_Plus, Qt::KeypadModifier, "+");     // the keypad's "+": hook
    SendKey(field, Qt::Key_Plus, Qt::NoModifier, "+");         // the other "+": typed
    SendKey(field, Qt::Key_Down, Qt::ShiftModifier);           // ignored by the field too
    // Four keys sent, four seen. Qt passes a key that a widget ignores on to its parent, so
    // Shift+Down could easily be counted twice.
    ASSERT_EQ(hooked.size(), 4u);
    EXPECT_EQ(hooked[0].kind, ViewMsg::KeyDown);
    EXPECT_TRUE(hooked[1].keypad);
    EXPECT_FALSE(hooked[2].keypad);
    EXPECT_TRUE(hooked[3].shift);
    // The two are the ordinary "+" and Shift+Down. Of these only the "+" changes the field's text.
    EXPECT_EQ(recorder.Count(ViewMsg::KeyDown), 2) << "the procedure sees what the hook left, once";
    EXPECT_EQ(field->text(), "+");

    // A procedure that handles a key keeps it from the field.
    recorder.react = [](View, const ViewMessage& m) { return m.kind == ViewMsg::KeyDown ? 1 : 0; };
    // The hook lets 7 pass, so it is the procedure's result of 1 that keeps it out of the field.
    SendKey(field, Qt::Key_7, Qt::NoModifier, "7");
    EXPECT_EQ(field->text(), "+");

    // Without a focused control the window itself takes the key.
    field->clearFocus();
    hooked.clear();
    // With the focus gone the key is sent to the window, and the hook must still see it exactly
    // once.
    SendKey(ViewWidget(view), Qt::Key_Delete);
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].key, Qt::Key_Delete);
}

// A posted message waits for the event loop, is delivered a single time, and is dropped if its
// view is destroyed first.
TEST(ViewMessages, PostedMessagesArriveLaterOnceOrNotAtAll)
{
    Recorder recorder;
    // A plain handle and no OwnedView, since the test destroys the view itself further down.
    View view = vwCreateView(EveryControl, nullptr, recorder.Proc());
    ASSERT_TRUE(vwShowView(view));
    ViewMessage later;
    // `kind` keeps its default, which the counts below show to be User.
    later.code = 42;
    recorder.messages.clear();
    vwPostMessage(view, later);
    EXPECT_EQ(recorder.Count(ViewMsg::User), 0) << "not while the poster runs";
    QApplication::processEvents();
    ASSERT_EQ(recorder.Count(ViewMsg::User), 1);
    // Searches by kind, because other messages, such as a paint, may have been recorded in the
    // same turn of the loop.
    EXPECT_EQ(std::find_if(recorder.messages.begin(), recorder.messages.end(),
                           [](const ViewMessage& m) { return m.kind == ViewMsg::User; })
                  ->code,
              42);
    // A second turn shows that the message was taken off the queue and is not delivered again.
    QApplication::processEvents();
    EXPECT_EQ(recorder.Count(ViewMsg::User), 1);

    // The order matters: post, destroy, then run the loop. The recorder is still alive at that
    // point, so a late delivery would show up in the count.
    vwPostMessage(view, later);
    vwDestroyView(view);
    QApplication::processEvents();  // must not reach the freed view
    EXPECT_EQ(recorder.Count(ViewMsg::User), 1);
}

// The result can be set before the loop starts or while it runs; vwShowModalView has to return it
// both times.
TEST(ViewMessages, ModalViewReturnsTheResultItWasEndedWith)
{
    // Ended during Init: the loop never runs.
    Recorder recorder;
    recorder.react = [](View view, const ViewMessage& m) {
        if (m.kind == ViewMsg::Init)
            vwEndModalView(view, 7);
        return 0;
    };
    EXPECT_EQ(vwShowModalView(vwCreateView(EveryControl, nullptr, recorder.Proc())), 7);

    // Ended from a timer while the loop runs.
    View view = vwCreateView(EveryControl, nullptr, {});
    // Must be arranged before vwShowModalView, which does not return until the view has ended.
    // Everything to be checked in between has to run from inside the loop.
    WhenLoopRuns([view] {
        EXPECT_TRUE(ViewWidget(view)->isVisible());
        EXPECT_TRUE(ViewWidget(view)->isModal());
        vwEndModalView(view, 9);
        // The view has ended but its loop has not returned yet, so a second call is possible; 9
        // must win over 10.
        vwEndModalView(view, 10);  // the first end counts
    });
    EXPECT_EQ(vwShowModalView(view), 9);
}

// OK and Enter end the view with 1 and copy the fields to their variables. Cancel, the close box
// and Escape end it with 0 and leave the variables as they were.
TEST(ViewMessages, OkCopiesTheFieldsCancelAndCloseDoNot)
{
    struct Case {
        const char* what;
        std::function<void(View)> act;
        int result;
        float value;
    };
    // 1.25 is the start value and 3.5 what is typed, so `value` tells whether the copy took place.
    // Both are exact in a float and can be compared directly.
    const Case cases[] = {
        {"OK", [](View v) { FieldWidget<QPushButton>(v, IdOk)->click(); }, 1, 3.5f},
        {"Cancel", [](View v) { FieldWidget<QPushButton>(v, IdCancel)->click(); }, 0, 1.25f},
        {"close box", [](View v) { ViewWidget(v)->close(); }, 0, 1.25f},
        {"Escape", [](View v) { PressKey(v, Qt::Key_Escape); }, 0, 1.25f},
        {"Enter", [](View v) { PressKey(v, Qt::Key_Return); }, 1, 3.5f},
    };
    for (const Case& c : cases) {
        float seam = 1.25f;
        std::string shownAtInit;
        Recorder recorder;
        // Reads the field's text during Init. "1.250" there means that the bound variable was
        // copied to the screen before the procedure was first called.
        recorder.react = [&](View v, const ViewMessage& m) {
            if (m.kind == ViewMsg::Init)
                shownAtInit = vwGetFieldString(v, 360);
            return 0;
        };
        View view = vwCreateView(EveryControl, nullptr, recorder.Proc());
        ASSERT_TRUE(vwSetFieldVar(view, 360, FieldVar::Float(&seam)));
        WhenLoopRuns([view, &c] {
            // The text is changed in each case, also before Cancel, so an unwanted copy would turn
            // 1.25 into 3.5.
            vwSetFieldString(view, 360, "3.5");
            vwSetFocusField(view, 360);
            c.act(view);
        });
        EXPECT_EQ(vwShowModalView(view), c.result) << c.what;
        EXPECT_EQ(seam, c.value) << c.what;
        EXPECT_EQ(shownAtInit, "1.250") << "variables are on the screen before Init";
    }
}

// A result other than 0 for Close keeps the view open.
TEST(ViewMessages, ProcedureMayRefuseToClose)
{
    int closes = 0;
    Recorder recorder;
    // ++closes counts the request and also gives the nonzero result that refuses it.
    recorder.react = [&](View, const ViewMessage& m) { return m.kind == ViewMsg::Close ? ++closes : 0; };
    View view = vwCreateView(EveryControl, nullptr, recorder.Proc());
    WhenLoopRuns([view] {
        ViewWidget(view)->close();
        EXPECT_TRUE(ViewWidget(view)->isVisible());
        // Ends the view without asking the procedure, or the count would be 2 and the view could
        // not be ended this way at all.
        vwEndModalView(view, 3);
    });
    EXPECT_EQ(vwShowModalView(view), 3);
    EXPECT_EQ(closes, 1);
}

// The outer view opens an inner one from its own procedure, so the outer loop is still running
// underneath while the inner one runs.
TEST(ViewMessages, ModalViewsNest)
{
    Recorder outer;
    outer.react = [](View view, const ViewMessage& m) {
        if (m.kind != ViewMsg::Command || m.control != 102)
            return 0;
        // The outer window is the owner, so the inner view is modal on top of it.
        View inner = vwCreateView(EveryControl, vwGetViewWindow(view), {});
        WhenLoopRuns([inner] { vwEndModalView(inner, 4); });
        // The inner view returns 4 and the outer one ends with 4 + 1 = 5. Getting 5 back proves
        // that each loop ended with its own result.
        vwEndModalView(view, vwShowModalView(inner) + 1);
        return 1;
    };
    View view = vwCreateView(EveryControl, nullptr, outer.Proc());
    WhenLoopRuns([view] { FieldWidget<QPushButton>(view, 102)->click(); });
    EXPECT_EQ(vwShowModalView(view), 5);
}

// Qt does not support exceptions that pass through its event loop. One thrown by the procedure has
// to be held back, the loop ended, and the exception thrown again from vwShowModalView with its
// type intact.
TEST(ViewMessages, ExceptionInTheProcedureEndsTheViewAndReachesTheCaller)
{
    ScriptedDialogs dialogs;  // no answers queued: any question throws
    Recorder recorder;
    recorder.react = [](View, const ViewMessage& m) {
        if (m.kind == ViewMsg::Command && m.control == 102)
            MessageBox(nullptr, "Delete this entire pattern?", "Delete all?", MsgButtons::YesNo);
        return 0;
    };
    View view = vwCreateView(EveryControl, nullptr, recorder.Proc());
    WhenLoopRuns([view] { FieldWidget<QPushButton>(view, 102)->click(); });
    EXPECT_THROW(vwShowModalView(view), UnexpectedDialog);
    // The question is recorded before it throws, so the test can tell which dialog was the
    // unexpected one.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Delete all?");

    // The same promise for Init, which the procedure receives before the loop runs and thus on
    // another path than the click above.
    recorder.react = [](View, const ViewMessage& m) -> int {
        if (m.kind == ViewMsg::Init)
            throw std::runtime_error("failed in Init");
        return 0;
    };
    EXPECT_THROW(vwShowModalView(vwCreateView(EveryControl, nullptr, recorder.Proc())), std::runtime_error);
}

// The help button calls a handler that is set for the whole program and not per view. The
// procedure receives the command as well, with or without a handler.
TEST(ViewMessages, HelpButtonCallsTheHelpHandler)
{
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(vwShowView(view));
    FieldWidget<QPushButton>(view, IdHelp)->click();  // no handler: nothing happens
    View helped = nullptr;
    vwSetHelpHandler([&](View v) { helped = v; });
    FieldWidget<QPushButton>(view, IdHelp)->click();
    // The handler is global and refers to the local `helped`, so it must be taken out before this
    // test returns; otherwise a later click on Help would write to a dead variable.
    vwSetHelpHandler({});
    EXPECT_EQ(helped, view.view);
    EXPECT_EQ(recorder.Commands(), (Commands{{IdHelp, Notify::Clicked}, {IdHelp, Notify::Clicked}}));
}

// Covers both ways to paint: vwRepaint with true paints before it returns, a plain update waits
// for the event loop. Each message names its canvas, the canvas size and the part that needs
// drawing.
TEST(ViewMessages, PaintHandsEachCanvasADeviceContextAndWhatToDraw)
{
    Recorder recorder;
    std::vector<ViewMessage> painted;
    recorder.react = [&](View, const ViewMessage& m) {
        // Only a Paint that brings a device context is recorded and drawn on.
        if (m.kind == ViewMsg::Paint && m.dc) {
            painted.push_back(m);
            m.dc->FillRect(0, 0, m.width, m.height, Rgb{255, 0, 0});
        }
        return 0;
    };
    OwnedView view(vwCreateView(Drawing, nullptr, recorder.Proc()));
    ASSERT_TRUE(vwShowView(view));
    // A window that is not yet exposed is not painted. Its first paints are let through here and
    // then cleared, so the count below starts from zero.
    QApplication::processEvents();  // the window is exposed
    QWidget* canvas = Canvas(view, 902);
    const ViewRect whole{0, 0, canvas->width(), canvas->height()};
    painted.clear();
    vwRepaint(view, true);
    ASSERT_EQ(painted.size(), 1u) << "painted before returning";
    EXPECT_EQ(painted[0].control, 902);
    EXPECT_EQ(std::pair(painted[0].width, painted[0].height), std::pair(canvas->width(), canvas->height()));
    EXPECT_EQ(painted[0].update, whole);

    painted.clear();
    canvas->update(QRect(10, 20, 30, 40));
    EXPECT_TRUE(painted.empty()) << "painted later";
    QApplication::processEvents();
    ASSERT_EQ(painted.size(), 1u);
    // QRect takes a width and a height, ViewRect the right and bottom edges: 10 + 30 = 40 and 20 +
    // 40 = 60.
    EXPECT_EQ(painted[0].update, (ViewRect{10, 20, 40, 60}));
    // grab() paints the canvas anew, so the point (45, 25), which lies outside the area just
    // updated, has to be red as well.
    EXPECT_EQ(canvas->grab().toImage().pixelColor(45, 25), QColor(Qt::red));

    // A status text, a tool button: the drawing is left alone.
    painted.clear();
    // The text is long on purpose: if the label demanded more room for it, the layout could resize
    // the canvas and cause a repaint.
    vwSetFieldString(view, 101, "Front measurements incomplete. And a long line of text beside it");
    vwSetFieldString(view, 107, "x: 12.125");
    vwCheckField(view, 102, true);
    QApplication::processEvents();
    EXPECT_TRUE(painted.empty());
    EXPECT_FALSE(vwRepaintField(view, 101)) << "only canvases are painted by the program";
    // With true the canvas is painted before the call returns, so no events are processed before
    // the count.
    EXPECT_TRUE(vwRepaintField(view, 902, true));
    EXPECT_EQ(painted.size(), 1u);
}

// Positions are relative to the canvas and not to the window. `button` is the one that was pressed
// or released, `buttons` are those still held down.
TEST(ViewMessages, CanvasesReportTheMouseInTheirOwnCoordinates)
{
    Recorder recorder;
    OwnedView view(vwCreateView(Drawing, nullptr, recorder.Proc()));
    ASSERT_TRUE(vwShowView(view));
    recorder.messages.clear();
    QWidget* canvas = Canvas(view, 902);
    SendMouse(canvas, QEvent::MouseButtonPress, {50, 160}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(canvas, QEvent::MouseMove, {56, 162}, Qt::NoButton, Qt::LeftButton);
    SendMouse(canvas, QEvent::MouseButtonRelease, {56, 162}, Qt::LeftButton, Qt::NoButton);
    SendMouse(canvas, QEvent::MouseButtonDblClick, {56, 162}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(canvas, QEvent::MouseButtonRelease, {10, 11}, Qt::RightButton, Qt::NoButton, Qt::ControlModifier);
    // From (100, 100) to (140, 60) in 4 steps moves by (+10, -10) each time: one press, four moves
    // and one release.
    Drag(canvas, {100, 100}, {140, 60}, 4);

    std::vector<ViewMessage> mouse;
    for (const ViewMessage& m : recorder.messages) {
        // Paints are left out, because their number and timing depend on the system and would
        // shift the indexes below.
        if (m.kind != ViewMsg::Paint)
            mouse.push_back(m);
    }
    // Five single events and six from the drag. The test stops if the count differs, as the
    // indexes below run up to 10.
    ASSERT_EQ(mouse.size(), 11u);
    for (const ViewMessage& m : mouse)
        EXPECT_EQ(m.control, 902);
    EXPECT_EQ(mouse[0].kind, ViewMsg::MouseDown);
    EXPECT_EQ(std::tuple(mouse[0].x, mouse[0].y, mouse[0].button, mouse[0].shift), std::tuple(50, 160, LeftButton, true));
    EXPECT_EQ(mouse[1].kind, ViewMsg::MouseMove);
    EXPECT_EQ(std::tuple(mouse[1].x, mouse[1].y, mouse[1].buttons), std::tuple(56, 162, LeftButton));
    EXPECT_EQ(mouse[2].kind, ViewMsg::MouseUp);
    // At the release nothing is held any more, although `button` still names the one let go.
    EXPECT_EQ(mouse[2].buttons, 0);
    EXPECT_EQ(mouse[3].kind, ViewMsg::MouseDoubleClick);
    EXPECT_EQ(mouse[4].kind, ViewMsg::MouseUp);
    EXPECT_EQ(std::tuple(mouse[4].button, mouse[4].ctrl, mouse[4].shift), std::tuple(RightButton, true, false));
    EXPECT_EQ(std::tuple(mouse[5].kind, mouse[5].x, mouse[5].y), std::tuple(ViewMsg::MouseDown, 100, 100));
    // The drag starts at index 5, so index 7 is its second move: 100 + 20 and 100 - 20.
    EXPECT_EQ(std::tuple(mouse[7].kind, mouse[7].x, mouse[7].y), std::tuple(ViewMsg::MouseMove, 120, 80));
    EXPECT_EQ(std::tuple(mouse[10].kind, mouse[10].x, mouse[10].y), std::tuple(ViewMsg::MouseUp, 140, 60));

    // Keys typed on the canvas reach the procedure too.
    vwSetFocusField(view, 902);
    EXPECT_EQ(vwGetCurrField(view), 902);
    SendKey(canvas, Qt::Key_Delete);
    EXPECT_EQ(recorder.messages.back().kind, ViewMsg::KeyDown);
    EXPECT_EQ(recorder.messages.back().key, Qt::Key_Delete);
}

// All extra room goes to the canvas, while its top left corner stays in place. Shrinking stops at
// the larger of what the layout needs and what the program asked for.
TEST(ViewMessages, TheDrawingAreaTakesTheSpaceAWindowGrowsBy)
{
    Recorder recorder;
    OwnedView view(vwCreateView(Drawing, nullptr, recorder.Proc()));
    ASSERT_TRUE(view);
    QWidget* window = ViewWidget(view);
    EXPECT_EQ(window->size(), window->sizeHint()) << "the window takes its size from its layout";
    // Measured before the window is shown, so the comparison after the resize also covers any
    // change that showing it might cause.
    const ViewRect before = vwGetFieldRect(view, 902);
    EXPECT_GE(before.Width(), 300);
    EXPECT_GE(before.Height(), 200);
    ASSERT_TRUE(vwShowView(view));
    EXPECT_EQ(recorder.messages.at(0).kind, ViewMsg::Init) << "no Size before Init";
    window->resize(window->width() + 200, window->height() + 100);
    QApplication::processEvents();
    // At least one: the number of Size messages is left open, and the last one is what counts.
    ASSERT_GE(recorder.Count(ViewMsg::Size), 1);
    const auto last = std::find_if(recorder.messages.rbegin(), recorder.messages.rend(),
                                   [](const ViewMessage& m) { return m.kind == ViewMsg::Size; });
    // Size reports the central widget, which is the room left for the content, and not the window
    // with its menu bar.
    QWidget* client = qobject_cast<QMainWindow*>(window)->centralWidget();
    EXPECT_EQ(std::pair(last->width, last->height), std::pair(client->width(), client->height()));
    const ViewRect after = vwGetFieldRect(view, 902);
    EXPECT_EQ(after.Width(), before.Width() + 200);
    EXPECT_EQ(after.Height(), before.Height() + 100);
    EXPECT_EQ(std::pair(after.left, after.top), std::pair(before.left, before.top));

    // It cannot shrink below what its layout needs, nor below what the program asks.
    window->resize(10, 10);
    EXPECT_GE(vwGetFieldRect(view, 902).Width(), 300);
    vwSetMinimumSize(view, 900, 700);
    // The minimum set by the program applies to this inner area too; the window around it may have
    // to be larger.
    EXPECT_GE(client->width(), 900);
    EXPECT_GE(client->height(), 700);
    window->resize(10, 10);
    EXPECT_GE(client->width(), 900);

    EXPECT_EQ(vwGetFieldRect(view, 4242), ViewRect{});

    // A dialog the program allows to be small stays as large as its layout needs.
    OwnedView dialog(vwCreateView(EveryControl, nullptr, {}));
    const QSize needed = ViewWidget(dialog)->minimumSizeHint();
    // Asking for 10 by 10 must not replace the layout's own minimum, or controls would be squeezed
    // until they overlap.
    vwSetMinimumSize(dialog, 10, 10);
    ViewWidget(dialog)->resize(10, 10);
    EXPECT_GE(ViewWidget(dialog)->width(), needed.width());
    EXPECT_GE(ViewWidget(dialog)->height(), needed.height());
    EXPECT_GT(vwGetScreenDpi(view), 0);
    // Qt gives the resolution as a floating-point number; it is rounded to the nearest whole
    // number, not cut off.
    EXPECT_EQ(vwGetScreenDpi(view), static_cast<int>(std::lround(window->screen()->logicalDotsPerInch())));
}

// Closing a modeless view by its window asks the procedure once and then destroys the view by
// itself. The test therefore holds a plain handle and does not destroy it.
TEST(ViewMessages, ClosingAModelessViewDestroysIt)
{
    Recorder recorder;
    View view = vwCreateView(EveryControl, nullptr, recorder.Proc());
    ASSERT_TRUE(vwShowView(view));
    EXPECT_FALSE(vwShowView(view)) << "shown once";
    // A QPointer becomes null when its widget is deleted, so the end of the window can be observed
    // without touching freed memory.
    QPointer<QWidget> window = ViewWidget(view);
    window->close();
    EXPECT_EQ(recorder.Count(ViewMsg::Close), 1);
    // Right after close() the window may be gone already or just hidden; either will do at this
    // point.
    EXPECT_FALSE(window && window->isVisible());
    // Qt deletes a widget marked with deleteLater() when this event is delivered. It is sent
    // explicitly here, as no event loop is running that would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // Destroyed by the program outside any message: at once.
    View other = vwCreateView(EveryControl, nullptr, {});
    QPointer<QWidget> otherWindow = ViewWidget(other);
    // No message is being handled, so nothing on the stack still needs the widget and the deletion
    // need not wait.
    vwDestroyView(other);
    EXPECT_TRUE(otherWindow.isNull());
}

// Finds a menu item by the number stored in its action, nested menus included. An action without a
// number reads as 0, so this is of use for ids other than 0.
QAction* MenuItem(View view, int id)
{
    for (QAction* action : ViewWidget(view)->findChildren<QAction*>()) {
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

// The menu's ids arrive as commands with Menu as their notification, and the text, enabled state
// and check mark follow the program's calls.
TEST(ViewMessages, MenuBarItemsSendCommandsAndFollowTheProgram)
{
    Recorder recorder;
    OwnedView view(vwCreateView(Drawing, nullptr, recorder.Proc()));
    ASSERT_TRUE(view);
    EXPECT_FALSE(vwSetViewMenu(view, "NoSuchMenu"));
    auto* window = qobject_cast<QMainWindow*>(ViewWidget(view));
    // Taken before the menu is attached, to check that the bar does not eat into the content.
    const QSize client = window->centralWidget()->size();
    ASSERT_TRUE(vwSetViewMenu(view, "TestMenu"));
    const int barHeight = window->menuBar()->sizeHint().height();
    vwSizeToolBars(view);
    // The content starts right below the bar and keeps its old size, so the window must have grown
    // by the height of the bar.
    EXPECT_EQ(window->centralWidget()->geometry(), QRect(QPoint(0, barHeight), client))
        << "the menu bar adds to the window";

    ASSERT_TRUE(MenuItem(view, 1001));
    ASSERT_TRUE(MenuItem(view, 1100)) << "items of nested popups";
    MenuItem(view, 1001)->trigger();
    MenuItem(view, 417)->trigger();
    EXPECT_EQ(recorder.Commands(), (Commands{{1001, Notify::Menu}, {417, Notify::Menu}}));

    EXPECT_EQ(vwGetMenuItemText(view, 417), "Change to &Metric");
    EXPECT_TRUE(vwSetMenuItemText(view, 417, "Change to inches?"));
    EXPECT_EQ(vwGetMenuItemText(view, 417), "Change to inches?");
    EXPECT_TRUE(vwEnableMenuItem(view, 1008, false));
    EXPECT_FALSE(MenuItem(view, 1008)->isEnabled());
    EXPECT_TRUE(vwCheckMenuItem(view, 1100, true));
    EXPECT_TRUE(MenuItem(view, 1100)->isChecked());
    // Qt flips the check mark of a checkable action when it is triggered. Here the mark belongs to
    // the program, so it has to be as before once the command has been sent.
    MenuItem(view, 1100)->trigger();
    EXPECT_TRUE(MenuItem(view, 1100)->isChecked()) << "choosing an item does not uncheck it";
    // An unknown id is answered with false or an empty text, as with unknown fields.
    EXPECT_FALSE(vwEnableMenuItem(view, 4242, true));
    EXPECT_FALSE(vwCheckMenuItem(view, 4242, true));
    EXPECT_EQ(vwGetMenuItemText(view, 4242), "");
}

// The chosen id is returned and also sent to the procedure as a command; a menu left without a
// choice returns 0 and sends nothing.
TEST(ViewMessages, PopupMenuDeliversTheChosenItem)
{
    Recorder recorder;
    OwnedView view(vwCreateView(Drawing, nullptr, recorder.Proc()));
    ASSERT_TRUE(vwShowView(view));
    ScriptedPopups popups;
    // The answers given in place of a user: first item 417, then 0 for a menu that is dismissed.
    popups.choices = {417, 0};
    EXPECT_EQ(vwTrackPopupMenu(view, "TestMenu", 30, 40), 417);
    EXPECT_EQ(recorder.Commands(), (Commands{{417, Notify::Menu}}));
    EXPECT_EQ(vwTrackPopupMenu(view, "TestMenu", 30, 40), 0);
    EXPECT_EQ(recorder.Commands().size(), 1u);
    ASSERT_EQ(popups.shown.size(), 2u);
    // Ids found in nested popups, such as 1100, are not in this list.
    EXPECT_EQ(popups.shown[0], (std::vector<int>{417})) << "the items of the menu itself";
    EXPECT_EQ(vwTrackPopupMenu(view, "NoSuchMenu", 0, 0), 0);
    // An unknown menu gives 0 as well, but the count shows that no popup was opened for it.
    EXPECT_EQ(popups.shown.size(), 2u);
}

TEST(ViewMessages, IconComesFromTheResources)
{
    TempResources resources;
    resources.CopyLayout(EveryControl);
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    QDir().mkpath(QString::fromStdString(resources.Path("icons")));
    ASSERT_TRUE(icon.save(QString::fromStdString(resources.Path("icons/zo4orvane.png"))));
    OwnedView view(vwCreateView(EveryControl, nullptr, {}));
    ASSERT_TRUE(view);
    // A missing icon is reported and leaves the window without one. windowIcon() falls back to the
    // application's icon, so the next check also relies on none being set.
    EXPECT_FALSE(vwSetViewIcon(view, "missing"));
    EXPECT_TRUE(ViewWidget(view)->windowIcon().isNull());
    // The name is given without folder or extension; the file saved above is icons/zo4orvane.png.
    EXPECT_TRUE(vwSetViewIcon(view, "zo4orvane"));
    EXPECT_FALSE(ViewWidget(view)->windowIcon().isNull());
}

}  // namespace
