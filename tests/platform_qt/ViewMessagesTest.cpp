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
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

constexpr int EveryControl = 9901;  // resources/layouts/9901.xml

using Commands = std::vector<std::pair<int, Notify>>;

QPushButton* ButtonWithText(View view, const QString& text)
{
    for (QPushButton* button : ViewWidget(view)->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

QWidget* Client(View view) { return qobject_cast<QMainWindow*>(ViewWidget(view))->centralWidget(); }

TEST(ViewMessages, ControlsSendCommandsWithTheirNotification)
{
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
    emit FieldWidget<QComboBox>(view, 109)->activated(1);
    vwAddListItem(view, 110, "First");
    vwAddListItem(view, 110, "Second");
    FieldWidget<QListWidget>(view, 110)->setCurrentRow(1);  // as the user's click does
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
    vwSetFieldString(view, 360, "7");
    vwCheckField(view, 208, true);
    vwSetListSelection(view, 110, 0);
    vwSetListSelection(view, 109, 0);
    EXPECT_EQ(recorder.Commands(), Commands{});

    ViewMessage user;
    user.kind = ViewMsg::User;
    user.code = 10;
    recorder.react = [](View, const ViewMessage& m) { return m.kind == ViewMsg::User ? m.code + 1 : 0; };
    EXPECT_EQ(vwSendMessage(view, user), 11);
    EXPECT_EQ(recorder.messages.back().code, 10);
}

TEST(ViewMessages, FocusedFieldsReportThemselves)
{
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(view);
    ASSERT_TRUE(vwShowView(view));
    FocusWindow(vwGetViewWindow(view));
    QApplication::processEvents();
    ASSERT_TRUE(ViewWidget(view)->isActiveWindow()) << "focus needs an active window";

    recorder.messages.clear();
    EXPECT_TRUE(vwSetFocusField(view, 361));
    EXPECT_EQ(vwGetCurrField(view), 361);
    vwSetFocusField(view, 171);  // a check box: focus, but no notification
    EXPECT_EQ(vwGetCurrField(view), 171);
    vwSetFocusField(view, 401);
    EXPECT_EQ(recorder.Commands(), (Commands{{361, Notify::GotFocus}, {401, Notify::GotFocus}}));
}

TEST(ViewMessages, KeyHookSeesKeysFirstAndEachKeyArrivesOnce)
{
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(view);
    std::vector<ViewMessage> hooked;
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
    ASSERT_EQ(hooked.size(), 4u);
    EXPECT_EQ(hooked[0].kind, ViewMsg::KeyDown);
    EXPECT_TRUE(hooked[1].keypad);
    EXPECT_FALSE(hooked[2].keypad);
    EXPECT_TRUE(hooked[3].shift);
    EXPECT_EQ(recorder.Count(ViewMsg::KeyDown), 2) << "the procedure sees what the hook left, once";
    EXPECT_EQ(field->text(), "+");

    // A procedure that handles a key keeps it from the field.
    recorder.react = [](View, const ViewMessage& m) { return m.kind == ViewMsg::KeyDown ? 1 : 0; };
    SendKey(field, Qt::Key_7, Qt::NoModifier, "7");
    EXPECT_EQ(field->text(), "+");

    // Without a focused control the window itself takes the key.
    field->clearFocus();
    hooked.clear();
    SendKey(ViewWidget(view), Qt::Key_Delete);
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].key, Qt::Key_Delete);
}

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
    WhenLoopRuns([view] {
        EXPECT_TRUE(ViewWidget(view)->isVisible());
        EXPECT_TRUE(ViewWidget(view)->isModal());
        vwEndModalView(view, 9);
        vwEndModalView(view, 10);  // the first end counts
    });
    EXPECT_EQ(vwShowModalView(view), 9);
}

TEST(ViewMessages, OkCopiesTheFieldsCancelAndCloseDoNot)
{
    struct Case {
        const char* what;
        std::function<void(View)> act;
        int result;
        float value;
    };
    const Case cases[] = {
        {"OK", [](View v) { FieldWidget<QPushButton>(v, IdOk)->click(); }, 1, 3.5f},
        {"Cancel", [](View v) { FieldWidget<QPushButton>(v, IdCancel)->click(); }, 0, 1.25f},
        {"close box", [](View v) { ViewWidget(v)->close(); }, 0, 1.25f},
        {"Escape", [](View v) { SendKey(ViewWidget(v), Qt::Key_Escape); }, 0, 1.25f},
    };
    for (const Case& c : cases) {
        float seam = 1.25f;
        std::string shownAtInit;
        Recorder recorder;
        recorder.react = [&](View v, const ViewMessage& m) {
            if (m.kind == ViewMsg::Init)
                shownAtInit = vwGetFieldString(v, 360);
            return 0;
        };
        View view = vwCreateView(EveryControl, nullptr, recorder.Proc());
        ASSERT_TRUE(vwSetFieldVar(view, 360, FieldVar::Float(&seam)));
        WhenLoopRuns([view, &c] {
            vwSetFieldString(view, 360, "3.5");
            c.act(view);
        });
        EXPECT_EQ(vwShowModalView(view), c.result) << c.what;
        EXPECT_EQ(seam, c.value) << c.what;
        EXPECT_EQ(shownAtInit, "1.250") << "variables are on the screen before Init";
    }
}

TEST(ViewMessages, ProcedureMayRefuseToClose)
{
    int closes = 0;
    Recorder recorder;
    recorder.react = [&](View, const ViewMessage& m) { return m.kind == ViewMsg::Close ? ++closes : 0; };
    View view = vwCreateView(EveryControl, nullptr, recorder.Proc());
    WhenLoopRuns([view] {
        ViewWidget(view)->close();
        EXPECT_TRUE(ViewWidget(view)->isVisible());
        vwEndModalView(view, 3);
    });
    EXPECT_EQ(vwShowModalView(view), 3);
    EXPECT_EQ(closes, 1);
}

TEST(ViewMessages, ModalViewsNest)
{
    Recorder outer;
    outer.react = [](View view, const ViewMessage& m) {
        if (m.kind != ViewMsg::Command || m.control != 102)
            return 0;
        View inner = vwCreateView(EveryControl, vwGetViewWindow(view), {});
        WhenLoopRuns([inner] { vwEndModalView(inner, 4); });
        vwEndModalView(view, vwShowModalView(inner) + 1);
        return 1;
    };
    View view = vwCreateView(EveryControl, nullptr, outer.Proc());
    WhenLoopRuns([view] { FieldWidget<QPushButton>(view, 102)->click(); });
    EXPECT_EQ(vwShowModalView(view), 5);
}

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
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Delete all?");

    recorder.react = [](View, const ViewMessage& m) -> int {
        if (m.kind == ViewMsg::Init)
            throw std::runtime_error("failed in Init");
        return 0;
    };
    EXPECT_THROW(vwShowModalView(vwCreateView(EveryControl, nullptr, recorder.Proc())), std::runtime_error);
}

TEST(ViewMessages, HelpButtonCallsTheHelpHandler)
{
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(vwShowView(view));
    FieldWidget<QPushButton>(view, IdHelp)->click();  // no handler: nothing happens
    View helped = nullptr;
    vwSetHelpHandler([&](View v) { helped = v; });
    FieldWidget<QPushButton>(view, IdHelp)->click();
    vwSetHelpHandler({});
    EXPECT_EQ(helped, view.view);
    EXPECT_EQ(recorder.Commands(), (Commands{{IdHelp, Notify::Clicked}, {IdHelp, Notify::Clicked}}));
}

TEST(ViewMessages, PaintGivesAPainterForTheViewAndEachCanvas)
{
    Recorder recorder;
    std::vector<std::tuple<int, int, int>> painted;  // control, width, height
    recorder.react = [&](View, const ViewMessage& m) {
        if (m.kind == ViewMsg::Paint && m.painter) {
            painted.emplace_back(m.control, m.width, m.height);
            if (m.control == 902)
                m.painter->fillRect(0, 0, m.width, m.height, Qt::red);
        }
        return 0;
    };
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(vwShowView(view));
    QApplication::processEvents();  // the window is exposed
    const auto paintedBoth = [&] {
        return std::find(painted.begin(), painted.end(), std::tuple(0, 420, 320)) != painted.end() &&
               std::find(painted.begin(), painted.end(), std::tuple(902, 90, 50)) != painted.end();
    };
    painted.clear();
    vwRepaint(view, true);
    EXPECT_TRUE(paintedBoth()) << "painted before returning";

    painted.clear();
    vwRepaint(view);
    EXPECT_TRUE(painted.empty()) << "painted later";
    QApplication::processEvents();
    EXPECT_TRUE(paintedBoth());
    const QImage canvas = FieldWidget(view, 902)->grab().toImage();
    EXPECT_EQ(canvas.pixelColor(45, 25), QColor(Qt::red));
}

TEST(ViewMessages, MouseMessagesCarryPositionButtonsAndModifiers)
{
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(vwShowView(view));
    recorder.messages.clear();
    QWidget* client = Client(view);
    SendMouse(client, QEvent::MouseButtonPress, {50, 260}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(client, QEvent::MouseMove, {56, 262}, Qt::NoButton, Qt::LeftButton);
    SendMouse(client, QEvent::MouseButtonRelease, {56, 262}, Qt::LeftButton, Qt::NoButton);
    SendMouse(client, QEvent::MouseButtonDblClick, {56, 262}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(client, QEvent::MouseButtonRelease, {10, 11}, Qt::RightButton, Qt::NoButton, Qt::ControlModifier);

    std::vector<ViewMessage> mouse;
    for (const ViewMessage& m : recorder.messages) {
        if (m.kind != ViewMsg::Paint)
            mouse.push_back(m);
    }
    ASSERT_EQ(mouse.size(), 5u);
    EXPECT_EQ(mouse[0].kind, ViewMsg::MouseDown);
    EXPECT_EQ(std::tuple(mouse[0].x, mouse[0].y, mouse[0].button, mouse[0].shift), std::tuple(50, 260, LeftButton, true));
    EXPECT_EQ(mouse[1].kind, ViewMsg::MouseMove);
    EXPECT_EQ(std::tuple(mouse[1].x, mouse[1].y, mouse[1].buttons), std::tuple(56, 262, LeftButton));
    EXPECT_EQ(mouse[2].kind, ViewMsg::MouseUp);
    EXPECT_EQ(mouse[2].buttons, 0);
    EXPECT_EQ(mouse[3].kind, ViewMsg::MouseDoubleClick);
    EXPECT_EQ(mouse[4].kind, ViewMsg::MouseUp);
    EXPECT_EQ(std::tuple(mouse[4].button, mouse[4].ctrl, mouse[4].shift), std::tuple(RightButton, true, false));
}

TEST(ViewMessages, ResizableViewsReportTheirSize)
{
    TempResources resources;
    resources.Write("layouts/1600.xml",
                    R"(<view id="1600" caption="Drawing" width="300" height="200" resizable="true">
                         <control kind="toggle" id="102" x="0" y="0" w="40" h="20" text="Select"/>
                       </view>)");
    Recorder recorder;
    OwnedView view(vwCreateView(1600, nullptr, recorder.Proc()));
    ASSERT_TRUE(view);
    EXPECT_EQ(ViewWidget(view)->size(), QSize(300, 200));
    ASSERT_TRUE(vwShowView(view));
    EXPECT_EQ(recorder.messages.at(0).kind, ViewMsg::Init) << "no Size before Init";
    ViewWidget(view)->resize(500, 400);
    QApplication::processEvents();
    ASSERT_GE(recorder.Count(ViewMsg::Size), 1);
    const auto last = std::find_if(recorder.messages.rbegin(), recorder.messages.rend(),
                                   [](const ViewMessage& m) { return m.kind == ViewMsg::Size; });
    EXPECT_EQ(std::pair(last->width, last->height), std::pair(500, 400));
}

TEST(ViewMessages, ClosingAModelessViewDestroysIt)
{
    Recorder recorder;
    View view = vwCreateView(EveryControl, nullptr, recorder.Proc());
    ASSERT_TRUE(vwShowView(view));
    EXPECT_FALSE(vwShowView(view)) << "shown once";
    QPointer<QWidget> window = ViewWidget(view);
    window->close();
    EXPECT_EQ(recorder.Count(ViewMsg::Close), 1);
    EXPECT_FALSE(window && window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // Destroyed by the program outside any message: at once.
    View other = vwCreateView(EveryControl, nullptr, {});
    QPointer<QWidget> otherWindow = ViewWidget(other);
    vwDestroyView(other);
    EXPECT_TRUE(otherWindow.isNull());
}

QAction* MenuItem(View view, int id)
{
    for (QAction* action : ViewWidget(view)->findChildren<QAction*>()) {
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

TEST(ViewMessages, MenuBarItemsSendCommandsAndFollowTheProgram)
{
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(view);
    EXPECT_FALSE(vwSetViewMenu(view, "NoSuchMenu"));
    ASSERT_TRUE(vwSetViewMenu(view, "TestMenu"));
    auto* window = qobject_cast<QMainWindow*>(ViewWidget(view));
    const int barHeight = window->menuBar()->sizeHint().height();
    EXPECT_EQ(window->size(), QSize(420, 320 + barHeight)) << "the menu bar adds to the window";
    vwSizeToolBars(view);
    EXPECT_EQ(window->centralWidget()->geometry(), QRect(0, barHeight, 420, 320));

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
    MenuItem(view, 1100)->trigger();
    EXPECT_TRUE(MenuItem(view, 1100)->isChecked()) << "choosing an item does not uncheck it";
    EXPECT_FALSE(vwEnableMenuItem(view, 4242, true));
    EXPECT_FALSE(vwCheckMenuItem(view, 4242, true));
    EXPECT_EQ(vwGetMenuItemText(view, 4242), "");
}

// Chooses the popup menu's item `id` (0: closes the menu) once it is up.
void WhenPopupShows(int id)
{
    QTimer::singleShot(0, [id] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions()) {
            if (id != 0 && action->data().toInt() == id)
                menu->setActiveAction(action);
        }
        QKeyEvent key(QEvent::KeyPress, id != 0 ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &key);
    });
}

TEST(ViewMessages, PopupMenuDeliversTheChosenItem)
{
    Recorder recorder;
    OwnedView view(vwCreateView(EveryControl, nullptr, recorder.Proc()));
    ASSERT_TRUE(vwShowView(view));
    WhenPopupShows(417);
    EXPECT_EQ(vwTrackPopupMenu(view, "TestMenu", 30, 40), 417);
    EXPECT_EQ(recorder.Commands(), (Commands{{417, Notify::Menu}}));
    WhenPopupShows(0);
    EXPECT_EQ(vwTrackPopupMenu(view, "TestMenu", 30, 40), 0);
    EXPECT_EQ(recorder.Commands().size(), 1u);
    EXPECT_EQ(vwTrackPopupMenu(view, "NoSuchMenu", 0, 0), 0);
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
    EXPECT_FALSE(vwSetViewIcon(view, "missing"));
    EXPECT_TRUE(ViewWidget(view)->windowIcon().isNull());
    EXPECT_TRUE(vwSetViewIcon(view, "zo4orvane"));
    EXPECT_FALSE(ViewWidget(view)->windowIcon().isNull());
}

}  // namespace
