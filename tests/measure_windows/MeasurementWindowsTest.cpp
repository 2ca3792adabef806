// The entry windows and the interactive window, driven as the user works
// them: focus, typing, buttons and keys, on the real event loop.
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementRecord.h"
#include "measure/windows/MeasurementWindows.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/ViewControls.h"
#include "platform_qt/ViewTestSupport.h"
#include "views/StyleNames.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Record fields are packed: they go into EXPECT_EQ by value (unary +).

namespace {

// Gives the view of the modal window now in front, or null when none is open.
View OpenDialog()
{
    QWidget* widget = QApplication::activeModalWidget();
    return widget ? vwGetView(HandleOf(widget)) : nullptr;
}

// Runs `open` with `act` working the window once it is up.
int Run(const std::function<int()>& open, std::function<void(View)> act)
{
    // The work is queued before open() is called, because open() returns only once the window has
    // closed. So `act` must end by closing the window, or the test never gets past this call.
    WhenLoopRuns([act] {
        const View view = OpenDialog();
        ASSERT_NE(view, nullptr);
        FocusWindow(vwGetViewWindow(view));  // as the window system does
        // Lets the focus change take effect before `act` starts typing or reading the focused
        // field.
        QApplication::processEvents();
        act(view);
    });
    // The tests expect 1 after OK, 0 after Cancel and -1 when the window could not be shown.
    return open();
}

int RunEntry(int command, std::function<void(View)> act)
{
    return Run([command] { return OpenMeasurementWindow(command); }, std::move(act));
}

int RunInteractive(std::function<void(View)> act)
{
    return Run(OpenInteractiveMeasurements, std::move(act));
}

QLineEdit* Field(View view, int id) { return FieldWidget<QLineEdit>(view, id); }
std::string Text(View view, int id) { return Field(view, id)->text().toStdString(); }
// click() runs the button's handlers before it returns, so a test can read the outcome on the next
// line.
void Press(View view, int id) { FieldWidget<QPushButton>(view, id)->click(); }

// Clicks into the field, selects what it holds and types `text` over it.
void Type(View view, int id, const std::string& text)
{
    vwSetFocusField(view, id);
    SendKey(Field(view, id), Qt::Key_A, Qt::ControlModifier);
    // With no characters to replace the selection, Delete has to empty the field.
    if (text.empty())
        SendKey(Field(view, id), Qt::Key_Delete);
    // Qt's letter key codes are the upper case letters, while the text argument carries the
    // character as typed. The cast keeps toupper away from negative char values, for which it is
    // undefined.
    for (char c : text)
        SendKey(Field(view, id), std::toupper(static_cast<unsigned char>(c)), Qt::NoModifier,
                QString(QChar(c)));
}

// ASSERT_EQ needs a function returning void and leaves only this helper, so the calling test runs
// on after a failed read.
void LoadSize(const char* name)
{
    ASSERT_EQ(ReadMeasurementFile((std::string(QUILLMARK_SOURCE_DIR "/data/sizes/") + name).c_str(), Record()),
              MeasurementReadResult::Ok);
    SetRecordName(name);
}

// Answers every box with OK and keeps what it showed.
class AnswerAll : public DialogBackend {
public:
    std::vector<MessageRequest> shown;
    // Takes over the global dialog backend and remembers the one before it, which the destructor
    // puts back. Nested backends must therefore be destroyed in reverse order.
    AnswerAll() : previous_(Platform.Dialogs) { Platform.Dialogs = this; }
    ~AnswerAll() override { Platform.Dialogs = previous_; }
    MsgAnswer ShowMessageBox(const MessageRequest& request) override
    {
        shown.push_back(request);
        return MsgAnswer::Ok;
    }
    void Beep() override {}
    FileDialogResult ShowFileDialog(const FileDialogRequest&) override { return {}; }
    // Counts by title, so that one kind of box can be told from others shown in the same run.
    int Count(const std::string& title) const
    {
        int n = 0;
        for (const MessageRequest& r : shown)
            n += r.title == title;
        return n;
    }

private:
    DialogBackend* previous_;
};

int DarkPixels(View view)
{
    // grab() renders the control at once, so some tests call this just to force a paint and ignore
    // the count.
    const QImage image = FieldWidget(view, InteractivePreviewControl)->grab().toImage();
    // A pixel counts as dark below the middle of the 0 to 255 grey range, which makes the count a
    // rough measure of how much has been drawn.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

}  // namespace

TEST(MeasurementWindows, MetricShowsCentimetresAndOkStoresThemTimes0_3937)
{
    // Shown as 10 * 2.54 = 25.400. OK then stores 25.4 * 0.3937 = 9.99998, so a metric round trip
    // doesn't give back exactly 10.
    Record().FrontFullLength = 10.0f;
    SetRecordName("ann.mes");
    Measurements.MetricUnits = 1;
    std::string shown, caption, hint, label;
    EXPECT_EQ(RunEntry(1010,
                       [&](View view) {
                           shown = Text(view, 301);
                           caption = vwGetCaption(view);
                           hint = vwGetFieldString(view, EntryHintControl);
                           label = vwGetFieldString(view, 1306);
                           Press(view, IdOk);
                       }),
              1);
    EXPECT_EQ(shown, "25.400");
    EXPECT_EQ(caption, "Measurements of ann.mes");
    EXPECT_EQ(hint, "Metric - centimeters.");
    EXPECT_EQ(label, "Front Body Width  + 2 cm. ease");
    // The tolerance allows for float rounding yet is far below the 0.00002 that separates this
    // value from an untouched 10.
    EXPECT_NEAR(+Record().FrontFullLength, 9.99998, 1e-6);
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
}

TEST(MeasurementWindows, OkWithoutAChangeMarksUnsavedCancelChangesNothing)
{
    LoadSize("woman12.std");
    // A full copy, so the byte comparisons below also cover the name and the fields that the open
    // window doesn't show.
    const MeasurementRecord loaded = Record();
    for (const EntryWindow& window : EntryWindows()) {
        Measurements.MeasurementsUnsaved = 0;
        // Return acts as OK in these windows. Nothing was typed, so the record must stay the same
        // to the last bit although the unsaved flag goes up.
        EXPECT_EQ(RunEntry(window.command, [](View view) { PressKey(view, Qt::Key_Return); }), 1);
        EXPECT_EQ(Measurements.MeasurementsUnsaved, 1) << window.templateId;
        EXPECT_EQ(std::memcmp(&loaded, &Record(), sizeof loaded), 0) << window.templateId;

        // OK has just set the flag, so it is lowered again to show that Cancel leaves it alone.
        Measurements.MeasurementsUnsaved = 0;
        EXPECT_EQ(RunEntry(window.command,
                           [&](View view) {
                               for (const EntryField& field : window.fields)
                                   Type(view, field.id, "3");
                               Press(view, IdCancel);
                           }),
                  0);
        EXPECT_EQ(std::memcmp(&loaded, &Record(), sizeof loaded), 0) << window.templateId;
        EXPECT_EQ(Measurements.MeasurementsUnsaved, 0);
    }
}

TEST(MeasurementWindows, EveryFieldHasItsLabelAndShowsItsPictureWhenFocused)
{
    for (const EntryWindow& window : EntryWindows()) {
        RunEntry(window.command, [&](View view) {
            // Read before any focus call, so it shows what the window does by itself on opening.
            EXPECT_EQ(vwGetFieldString(view, EntryPictureControl), EntryPictureText(window.fields.front()))
                << "the first field has the focus";
            for (const EntryField& field : window.fields) {
                // A label's control id is its field's id plus 1000, as 1306 is for field 306.
                EXPECT_EQ(vwGetFieldString(view, field.id + 1000), field.label);
                vwSetFocusField(view, field.id);  // as a click or Tab does
                EXPECT_EQ(vwGetFieldString(view, EntryPictureControl), EntryPictureText(field));
                // The text only says which picture is meant. The control itself is asked whether
                // it holds a drawing.
                auto* picture = dynamic_cast<PictureControl*>(FieldWidget(view, EntryPictureControl));
                ASSERT_NE(picture, nullptr);
                EXPECT_TRUE(picture->Shown().IsVector()) << field.picture << " is drawn";
            }
            Press(view, IdCancel);
        });
    }
}

TEST(MeasurementWindows, TypedValuesAreStoredAndAnyTextIsTakenSafely)
{
    struct Case {
        const char* typed;
        float stored;
    };
    // Text that is no usable number is stored as 0, while "12,5" keeps the part before the comma.
    // C number parsing would accept "nan" and "inf", and 1e400 is beyond even a double, so these
    // show that no such value reaches the record. Since "abc" follows "-2", its 0 must have been
    // written and can't be left over.
    const Case cases[] = {
        {"14.375", 14.375f}, {"-2", -2.0f},       {"abc", 0.0f}, {"nan", 0.0f}, {"-", 0.0f},
        {"", 0.0f},          {"1e400", 0.0f},     {"inf", 0.0f}, {"12,5", 12.0f},
        {"999999999999999999999999999999999999999999", 0.0f},  // more than a float holds
    };
    for (const EntryWindow& window : EntryWindows())
        for (const Case& c : cases) {
            ASSERT_EQ(RunEntry(window.command,
                               [&](View view) {
                                   // The same text goes into every field of the window, so no
                                   // field can have a parser of its own that behaves differently.
                                   for (const EntryField& field : window.fields)
                                       Type(view, field.id, c.typed);
                                   Press(view, IdOk);
                               }),
                      1);
            for (const EntryField& field : window.fields)
                EXPECT_EQ(GetSlot(Record(), field.slot), c.stored) << field.label << " <- " << c.typed;
        }
}

TEST(MeasurementWindows, WithoutItsLayoutTheWindowSaysSo)
{
    // For the rest of the test no layout can be found. Both opens return -1, which callers can
    // tell from the 0 of Cancel, and each shows one box.
    TempResources empty;
    ScriptedDialogs dialogs;
    EXPECT_EQ(OpenMeasurementWindow(1011), -1);
    EXPECT_EQ(OpenInteractiveMeasurements(), -1);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Unable to display view");
}

TEST(InteractiveWindow, FullBodyWidthNotAboveBodyWidthIsResetWithAMessage)
{
    LoadSize("woman12.std");
    // 19 is not above 20, so Update resets the full body width to 20 + 0.25 = 20.25. The shoulder
    // width starts at 15, within the limit, so that this is the only correction the first Update
    // makes.
    Record().FrontBodyWidth = 20.0f;
    Record().FrontFullBodyWidth = 19.0f;
    Record().FrontWidthAcrossShoulders = 15.0f;
    ScriptedDialogs dialogs;
    std::string fullBodyWidth, shoulders;
    RunInteractive([&](View view) {
        // A single answer is queued for the single box expected. The shoulder correction further
        // down must come without another.
        dialogs.answers.push_back(MsgAnswer::Ok);
        Press(view, UpdateButton);
        fullBodyWidth = Text(view, 366);
        Type(view, 361, "22");
        // Unlike in the entry windows, Return doesn't close this one. It brings 22 down to the
        // body width of 20, and the corrected text is read back while the window is still open.
        PressKey(view, Qt::Key_Return);  // Enter updates
        shoulders = Text(view, 361);
        Press(view, IdOk);
    });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, FullBodyWidthMessage);
    EXPECT_EQ(dialogs.shown[0].title, "Measurement check");
    EXPECT_EQ(fullBodyWidth, "20.250");
    EXPECT_EQ(+Record().FrontFullBodyWidth, 20.25f);
    EXPECT_EQ(shoulders, "20.000") << "no wider than the body width, without a message";
    EXPECT_EQ(+Record().FrontWidthAcrossShoulders, 20.0f);
}

TEST(InteractiveWindow, DownArrowStopsAtOneStepMMinusGoesOn)
{
    LoadSize("woman12.std");
    // Exactly one step of 0.125. Down leaves it there, the minus button takes it to 0, Up and
    // keypad plus bring it to 0.25, and keypad minus returns it to 0.125.
    Record().FrontFullLength = 0.125f;
    std::vector<std::string> seen;
    RunInteractive([&](View view) {
        vwSetFocusField(view, 360);
        PressKey(view, Qt::Key_Down);
        seen.push_back(Text(view, 360));
        Press(view, MoreMinusButton);
        seen.push_back(Text(view, 360));
        // Read from the record while the window is open: a step is stored at once and doesn't wait
        // for OK. std::to_string gives six decimals, hence "0.000000".
        seen.push_back(std::to_string(+Record().FrontFullLength));
        PressKey(view, Qt::Key_Up);
        PressKey(view, Qt::Key_Plus, Qt::KeypadModifier);
        seen.push_back(Text(view, 360));
        PressKey(view, Qt::Key_Minus, Qt::KeypadModifier);
        seen.push_back(Text(view, 360));
        Press(view, IdOk);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0.125", "0.000", "0.000000", "0.250", "0.125"}));
    EXPECT_EQ(+Record().FrontFullLength, 0.125f);
}

TEST(InteractiveWindow, GroupsShowTheirRowsAndCancelRestoresEveryGroup)
{
    LoadSize("woman12.std");
    SetRecordName("woman12.std");
    const MeasurementRecord loaded = Record();
    Measurements.MeasurementsUnsaved = 0;
    std::string firstLabel, sleeveLabel, sleeveRow;
    // Both start at the opposite of what is expected, so the checks fail if the callback never
    // runs.
    bool sixthShown = true, fifthShown = false;
    EXPECT_EQ(RunInteractive([&](View view) {
                  firstLabel = vwGetFieldString(view, 119);
                  Press(view, SleeveGroup);
                  sleeveLabel = vwGetFieldString(view, 297);
                  sleeveRow = Text(view, 364);
                  // Sleeve uses five rows, 360 to 364, so the sixth must be hidden. isVisibleTo
                  // asks relative to the window and so doesn't depend on whether the window itself
                  // is on screen.
                  fifthShown = Field(view, 364)->isVisibleTo(ViewWidget(view));
                  sixthShown = Field(view, 365)->isVisibleTo(ViewWidget(view));
                  Press(view, MorePlusButton);  // the first row has the focus after a group
                  // With the sleeve step above, four groups have been changed and updated before
                  // Cancel. Restoring only the group on show would leave the others altered.
                  for (int group : {BackBodiceGroup, PantGroup, SkirtGroup}) {
                      Press(view, group);
                      Type(view, 361, "9");
                      Press(view, UpdateButton);
                  }
                  Press(view, IdCancel);
              }),
              0);
    EXPECT_EQ(firstLabel, "Front full lenth: ");
    EXPECT_EQ(sleeveLabel, "Wrist cricumference: ");
    char wrist[16];
    // The row shows three decimals, so the loaded value is formatted the same way before
    // comparing.
    std::snprintf(wrist, sizeof wrist, "%.3f", static_cast<double>(loaded.WristCircumference));
    EXPECT_EQ(sleeveRow, wrist);
    EXPECT_TRUE(fifthShown);
    EXPECT_FALSE(sixthShown);
    EXPECT_EQ(std::memcmp(&loaded, &Record(), sizeof loaded), 0);
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 0);

    // Keep leaves the changes; the close box is Cancel.
    EXPECT_EQ(RunInteractive([](View view) {
                  Press(view, MorePlusButton);
                  Press(view, IdOk);
              }),
              1);
    EXPECT_EQ(+Record().FrontFullLength, loaded.FrontFullLength + 0.125f);
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
    // Taken after OK, so the final comparison shows that the close box goes back to the state when
    // the window opened, not to the size first loaded.
    const MeasurementRecord kept = Record();
    EXPECT_EQ(RunInteractive([](View view) {
                  Press(view, MorePlusButton);
                  ViewWidget(view)->close();
              }),
              0);
    EXPECT_EQ(std::memcmp(&kept, &Record(), sizeof kept), 0);
}

TEST(InteractiveWindow, PreviewsTheGroupsPieceZoomsAndDrawsIntoTheEditor)
{
    LoadSize("woman12.std");
    // Static, because the callback below captures nothing and can still reach them.
    static int frontFlag = -1;
    static std::size_t points = 0;
    Views.OpenPatternEditor = [](ViewTag*, int flag) {
        frontFlag = flag;
        // Counted inside the callback, while the captured piece is there to be looked at.
        points = Captured.PointList.size();
    };
    AnswerAll boxes;
    std::vector<int> dark;
    int zoom = 0;
    std::string status;
    RunInteractive([&](View view) {
        zoom = Style.ViewZoom;
        // The counts are stored in this order, so dark[1] is the back bodice at the starting zoom.
        for (int group : {FrontBodiceGroup, BackBodiceGroup, SleeveGroup, PantGroup, SkirtGroup}) {
            Press(view, group);
            vwRepaintField(view, InteractivePreviewControl, true);
            dark.push_back(DarkPixels(view));
        }
        // Back to the group measured as dark[1]. Draw hands over this piece, and two zoom steps
        // take 7 to 9, which makes the last count comparable with the earlier one.
        Press(view, BackBodiceGroup);
        Press(view, DrawButton);
        Press(view, ZoomInButton);
        Press(view, ZoomInButton);
        vwRepaintField(view, InteractivePreviewControl, true);
        dark.push_back(DarkPixels(view));
        // Changed behind the window's back, so choosing Sleeve must check the record afresh. A
        // missing value is reported in the status field, and no box may appear.
        Record().OverarmLength = 0.0f;
        Press(view, SleeveGroup);
        // Called for its paint alone, so that the preview has run before the status is read.
        DarkPixels(view);
        status = vwGetFieldString(view, InteractiveStatusControl);
        Press(view, IdOk);
    });
    EXPECT_EQ(zoom, 7);
    EXPECT_EQ(Style.ViewZoom, 9);
    for (int d : dark)
        EXPECT_GT(d, 100) << "a piece is drawn";
    EXPECT_GT(dark.back(), dark[1]) << "larger at a larger zoom";
    EXPECT_EQ(frontFlag, 1) << "the back bodice is captured y downward";
    EXPECT_GT(points, 10u);
    EXPECT_EQ(status, "Sleeve measurements incomplete.");
    EXPECT_TRUE(boxes.shown.empty());

    // The second window is opened with no editor callback set, and its Draw button must then be
    // hidden.
    Views.OpenPatternEditor = nullptr;
    bool drawShown = true;
    RunInteractive([&](View view) {
        drawShown = FieldWidget(view, DrawButton)->isVisibleTo(ViewWidget(view));
        Press(view, IdCancel);
    });
    EXPECT_FALSE(drawShown) << "no editor to draw into";
}

TEST(InteractiveWindow, AnyTextAndLongRunsOfStepsNeverStopTheWindow)
{
    LoadSize("woman12.std");
    AnswerAll boxes;
    // A mix of text that is no number, numbers too large for a float, and values such as -1e30 and
    // 3e38 that a float holds but no pattern could use.
    const char* texts[] = {"abc", "nan", "-", "", "1e400", "999999999999999999999999", "-1e30",
                           "3e38", "0", "12..5", "+-3"};
    int faults = 0;
    bool usable = false;
    RunInteractive([&](View view) {
        for (int group : {FrontBodiceGroup, BackBodiceGroup, SleeveGroup, PantGroup, SkirtGroup}) {
            Press(view, group);
            const std::size_t rows = GroupRows(group).size();
            for (const char* text : texts) {
                for (std::size_t row = 0; row < rows; ++row)
                    Type(view, InteractiveRowFields[row], text);
                Press(view, UpdateButton);
                vwRepaintField(view, InteractivePreviewControl, true);
                // Messages come after the paint, so the event loop needs a turn for them to appear
                // before the next text is typed.
                QApplication::processEvents();
            }
            for (std::size_t row = 0; row < rows; ++row) {
                vwSetFocusField(view, InteractiveRowFields[row]);
                for (int i = 0; i < 200; ++i) {
                    // Of every 50 presses 40 go up and 10 down, so 200 presses climb by 120 steps,
                    // while the arrow keys alternate. This mixes both ways of stepping over a long
                    // run.
                    Press(view, i % 50 < 40 ? MorePlusButton : MoreMinusButton);
                    PressKey(view, i % 2 ? Qt::Key_Up : Qt::Key_Down);
                }
                vwRepaintField(view, InteractivePreviewControl, true);
                QApplication::processEvents();
            }
        }
        // Counted before the list is cleared and before the window closes, so it covers all five
        // groups.
        faults = boxes.Count("Measurement error");
        boxes.shown.clear();
        Press(view, SkirtGroup);
        // The view is still the active modal window, so no message box has been left on top of it.
        usable = OpenDialog() == view;
        Press(view, IdCancel);
    });
    EXPECT_TRUE(usable);
    EXPECT_GE(faults, 1) << "impossible values were told";
    // Five groups with eleven texts each already give 55 updates with a repaint, so a box at every
    // faulty paint could easily pass 20.
    EXPECT_LE(faults, 20) << "once per fault, not at every repaint";
}

TEST(InteractiveWindow, AFaultyPreviewIsToldOnceAfterThePaintAndTheWindowStaysUsable)
{
    LoadSize("woman12.std");
    // Kept so that a good value can be typed back later in the test.
    const float length = Record().FrontFullLength;
    Record().FrontFullLength = 1.0e12f;  // no device value at any zoom
    AnswerAll boxes;
    std::vector<int> told;
    RunInteractive([&](View view) {
        // Three paints of the same fault must give one box. Events are processed each time, so a
        // box queued by any of the paints has had its chance to show.
        for (int i = 0; i < 3; ++i) {
            vwRepaintField(view, InteractivePreviewControl, true);
            QApplication::processEvents();
        }
        told.push_back(boxes.Count("Measurement error"));
        Type(view, 360, std::to_string(length));
        Press(view, UpdateButton);
        // This paint succeeds, and that is what allows the next fault to be told. Without it the
        // count would be expected to stay at 1.
        DarkPixels(view);
        QApplication::processEvents();
        told.push_back(boxes.Count("Measurement error"));
        // The same fault as at the start, now after a good preview, so the count goes from 1 to 2.
        Type(view, 360, "1e12");
        Press(view, UpdateButton);
        DarkPixels(view);
        QApplication::processEvents();
        told.push_back(boxes.Count("Measurement error"));
        Press(view, IdOk);
    });
    EXPECT_EQ(told, (std::vector<int>{1, 1, 2})) << "once per fault, again after a good preview";
    // A value that can't be previewed is still a valid entry, and OK keeps it as typed.
    EXPECT_EQ(+Record().FrontFullLength, 1.0e12f);
}
