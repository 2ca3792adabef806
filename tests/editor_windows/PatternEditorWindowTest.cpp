// The pattern editor's real window on the offscreen platform: tools, mouse,
// keys and menus as the user works them, questions and file dialogs scripted.
#include "editor/windows/PatternEditorWindow.h"

#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "editor/DxfExport.h"
#include "editor/PatternEditor.h"
#include "measure/FileTestSupport.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementRecord.h"
#include "platform_qt/ViewTestSupport.h"
#include "views/Preview.h"
#include "platform/qt/QtPrinter.h"
#include "views/PdfReading.h"
#include "views/RecordingPrinter.h"
#include "views/Slopers.h"
#include "views/StyleNames.h"
#include "views/windows/PrintOptionBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;
constexpr double Up = PenUpMarker;
// A marker, four corners with no line back to the first, then a second marker and a lone node:
// seven entries. Several tests count on that lone node being last and well away from the corners.
const Points Square = {{Up, Up}, {1, 1}, {3, 1}, {3, 3}, {1, 3}, {Up, Up}, {5, 5}};

void SetPattern(const Points& points)
{
    // Emptying first lets a test set the pattern again in a loop without adding to the old one.
    EmptyPointList();
    for (const auto& [x, y] : points)
        AddCapturedPoint(x, y);
}

Points PatternPoints()
{
    Points points;
    for (const PointNode& n : Captured.PointList)
        points.emplace_back(n.x, n.y);
    return points;
}

// Where the editor shows a point of the pattern on its canvas.
QPoint Pixel(double x, double y)
{
    // A front is drawn with y growing upward, so its y is negated; a back keeps its sign.
    const double sign = Style.PatternIsFront ? -1.0 : 1.0;
    // The scaled coordinate is cut to whole pixels before the bounds and offset are applied. At
    // zoom 16 an x of 1.3 gives 20.8, so 20. The bounds and offsets come from the last layout, so
    // a call after a zoom needs a Paint first.
    return {static_cast<int>(std::trunc(Style.ViewZoom * x) - Draft.BoundsMinX + Draft.ViewOffsetX),
            static_cast<int>(std::trunc(sign * Style.ViewZoom * y) - Draft.BoundsMinY + Draft.ViewOffsetY)};
}

// Finds the visible window built from the given template, or gives null when there is none.
// Callers run inside a modal loop and have to check for null before they touch a field.
View ModalView(int templateId)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const View view = vwGetView(HandleOf(widget));
        if (widget->isVisible() && vwGetViewTemplate(view) == templateId)
            return view;
    }
    return nullptr;
}

class EditorWindowTest : public FileOperationTest {
protected:
    View editor = nullptr;
    QWidget* canvas = nullptr;

    // Opens the editor on the captured points and runs `script` in its modal
    // loop; a script that leaves the window open has it ended afterwards.
    void InEditor(int frontFlag, const std::function<void()>& script)
    {
        // Stays false when the window never came up, so a test whose script was skipped cannot
        // pass.
        bool ran = false;
        // Queued before the editor is opened, because the opening call does not return until the
        // modal loop ends.
        WhenLoopRuns([&] {
            editor = ModalView(PatternEditorTemplate);
            if (!editor) {
                ADD_FAILURE() << "the editor is not up";
                return;
            }
            canvas = FieldWidget(editor, DrawingArea);
            // Exports go to the test's own folder, where the export test looks for its file.
            Editor.ExportFolder = dir;
            // Lays the pattern out before the script runs, since Pixel reads the bounds and
            // offsets that this sets.
            Paint();
            script();
            // A failed ASSERT in the script returns from the script only, so this line and the
            // closing of the window are still reached.
            ran = true;
            vwDestroyView(editor);
        });
        // As a view's Draw reaches it, through the hook the program sets.
        Views.OpenPatternEditor = OpenPatternEditor;
        Views.OpenPatternEditor(nullptr, frontFlag);
        EXPECT_TRUE(ran);
    }

    // The canvas as it shows now; painting also lays the pattern out.
    QImage Paint() const { return canvas->grab().toImage(); }
    void Press(int id) const { FieldWidget<QPushButton>(editor, id)->click(); }
    void Move(QPoint at) const { SendMouse(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // A move event carries no button of its own; the held one goes in the last argument, which is
    // what makes this a drag.
    void MoveHeld(QPoint at) const { SendMouse(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    std::string Shown(int id) const { return vwGetFieldString(editor, id); }
    // Skips a three-character label, such as the "x: " of the other readout, before reading the
    // number.
    double ShownY() const { return std::atof(Shown(ReadoutYControl).c_str() + 3); }

    void MenuBarItem(int id) const
    {
        // The search goes down into submenus. Actions that open a menu themselves are passed over,
        // so only a real item with this id is triggered.
        for (QAction* action : ViewWidget(editor)->findChild<QMenuBar*>()->findChildren<QAction*>())
            if (action->data().toInt() == id && !action->menu()) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no menu bar item " << id;
    }
};

TEST_F(EditorWindowTest, OpensWithSelectOnTheFlagsOrientationAndClosesGivingTheZoomBack)
{
    for (const int frontFlag : {0, 1}) {
        SetPattern(Square);
        // Differs from the 16 the editor sets for itself, so the check after closing shows that
        // the old zoom was given back.
        Style.ViewZoom = 22;
        Draft.CaptureMode = 1;
        InEditor(frontFlag, [&] {
            EXPECT_EQ(vwGetCaption(editor), "Drawing");
            // The flag runs opposite to PatternIsFront: 0 opens a front and 1 a back.
            EXPECT_EQ(Style.PatternIsFront, frontFlag == 0 ? 1 : 0);
            EXPECT_EQ(Style.ViewZoom, 16);
            EXPECT_EQ(Draft.CaptureMode, 0);
            EXPECT_TRUE(vwIsFieldChecked(editor, SelectButton));
            EXPECT_EQ(Editor.Layout.rulerThickness, vwGetScreenDpi(editor) / 6);
            EXPECT_EQ(Editor.Layout.width, canvas->width());
            EXPECT_FALSE(FieldWidget<QPushButton>(editor, DrawButton)->icon().isNull()) << "drawn tools";
            const QImage shown = Paint();
            const QPoint corner = Pixel(3, 1);
            EXPECT_LT(qGray(shown.pixel(corner)), 128) << "the square is drawn";
            EXPECT_TRUE(ViewWidget(editor)->close()) << "an unchanged pattern closes without a question";
        });
        EXPECT_EQ(Style.ViewZoom, 22);
        // Closing empties the captured points, so a test has to read them inside its script.
        EXPECT_TRUE(Captured.PointList.empty());
        EXPECT_EQ(Captured.PointCount, 0);
        EXPECT_EQ(Draft.CaptureMode, 0);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(EditorWindowTest, AnEditorThatCannotBeShownSaysSoAndStillGivesTheViewItsZoomBack)
{
    TempResources noLayouts;
    SetPattern(Square);
    Style.ViewZoom = 22;
    Answer(MsgAnswer::Ok);
    // Called directly and not through InEditor, because no window comes up and there is no modal
    // loop to run a script in.
    OpenPatternEditor(nullptr, 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"System Error: Unable to display view"}));
    EXPECT_EQ(Style.ViewZoom, 22);
    EXPECT_TRUE(Captured.PointList.empty());
}

TEST_F(EditorWindowTest, ToolButtonsAreExclusiveAndTheCheckedOneUnchecksToNoTool)
{
    SetPattern(Square);
    InEditor(0, [&] {
        Press(DrawButton);
        EXPECT_EQ(Editor.EditorTool, DrawTool);
        for (const int id : {SelectButton, LineButton, DeleteButton, PanButton})
            EXPECT_FALSE(vwIsFieldChecked(editor, id)) << id;
        EXPECT_TRUE(vwIsFieldChecked(editor, DrawButton));
        Press(PanButton);
        EXPECT_EQ(Editor.EditorTool, PanTool);
        EXPECT_FALSE(vwIsFieldChecked(editor, DrawButton));
        // Pressing the checked tool again turns it off and leaves no tool chosen, where pressing
        // another one would have moved the check.
        Press(PanButton);
        EXPECT_EQ(Editor.EditorTool, NoTool);
        for (const int id : {SelectButton, DrawButton, LineButton, DeleteButton, PanButton})
            EXPECT_FALSE(vwIsFieldChecked(editor, id)) << id;
    });
}

TEST_F(EditorWindowTest, AStrokeAddsAPointEverySecondThreePixelStepAndUndoTakesItAllBack)
{
    SetPattern(Square);
    InEditor(0, [&] {
        const Points before = PatternPoints();
        Press(DrawButton);
        const QPoint start(300, 200);
        SendMouse(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(PatternPoints().size(), before.size() + 2) << "a marker and the press";
        for (int step = 1; step <= 6; ++step) {
            MoveHeld(start + QPoint(3 * step, 0));
            // The division drops the remainder, so steps 1 to 6 add 0, 1, 1, 2, 2 and 3 points:
            // one for each 6 pixels of movement.
            EXPECT_EQ(PatternPoints().size(), before.size() + 2 + step / 2) << step;
        }
        SendMouse(canvas, QEvent::MouseButtonRelease, start + QPoint(18, 0), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(Editor.PatternChanged, 1);
        Press(UndoButton);
        EXPECT_EQ(PatternPoints(), before);
        // The whole stroke came back in one undo, and there is no earlier state behind it.
        Press(UndoButton);
        EXPECT_EQ(PatternPoints(), before) << "a second undo changes nothing more";
    });
}

TEST_F(EditorWindowTest, DeletingTheOnlyNodeBetweenMarkersLeavesOneMarker)
{
    // Three strokes, the middle one being the single node (5, 5). Deleting it would leave two
    // markers side by side.
    SetPattern({{Up, Up}, {1, 1}, {3, 1}, {Up, Up}, {5, 5}, {Up, Up}, {3, 3}});
    InEditor(0, [&] {
        Press(DeleteButton);
        // Seven entries become five: the node goes and one of the markers around it goes too.
        Click(canvas, Pixel(5, 5));
        const Points oneMarker = {{Up, Up}, {1, 1}, {3, 1}, {Up, Up}, {3, 3}};
        EXPECT_EQ(PatternPoints(), oneMarker);
        // This node has a marker after it but (1, 1) before it, so its stroke lives on and both
        // markers are still needed.
        Click(canvas, Pixel(3, 1));
        EXPECT_EQ(PatternPoints(), (Points{{Up, Up}, {1, 1}, {Up, Up}, {3, 3}})) << "not alone: no marker goes";
        // Brings back the last deletion only; (5, 5) stays deleted.
        Press(UndoButton);
        EXPECT_EQ(PatternPoints(), oneMarker);
        EXPECT_EQ(Editor.PatternChanged, 1);
    });
}

TEST_F(EditorWindowTest, ShownYGrowsUpwardOnAFrontAndDownwardOnABack)
{
    for (const int frontFlag : {0, 1}) {
        SetPattern(Square);
        InEditor(frontFlag, [&] {
            Move({300, 250});
            EXPECT_EQ(Shown(ReadoutXControl).substr(0, 3), "x: ");
            const double lower = ShownY();
            // Same x and 20 pixels further up the canvas, so the readout changes by 20 / 16 = 1.25
            // inches, with the sign set by the orientation.
            Move({300, 230});
            const double higher = ShownY();
            if (frontFlag == 0)
                EXPECT_GT(higher, lower);
            else
                EXPECT_LT(higher, lower);
            EXPECT_NEAR(higher - lower, (frontFlag == 0 ? 20.0 : -20.0) / 16, 1e-3);
            EXPECT_EQ(Editor.MouseInside, 1) << "the rulers mark the mouse";
            // The event is sent by hand, as no real pointer leaves the canvas in the test.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(canvas, &leave);
            EXPECT_EQ(Editor.MouseInside, 0) << "and stop when it leaves";
        });
    }
}

// Whether any pixel of the rectangle is dark (text or tick), not ruler grey.
bool AnyDark(const QImage& image, QRect area)
{
    // The bottom and right of a QRect are its last row and column, so both loops include them. The
    // area must lie inside the image, as QImage has no valid pixel beyond its edges.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// A part of the canvas repainted alone (the rulers while the mouse moves,
// an uncovered strip) skips what lies outside it; what reaches in must still
// be drawn: a long line whose ends are both outside, a node's box cut by the
// part's edge, the ruler's labels.
TEST_F(EditorWindowTest, ARepaintOfAPartDrawsThereWhatAWholeRepaintDoes)
{
    // The line from (1, 1) to (12, 8) passes right through the band between y 2.5 and 3.5 with
    // neither end in it. The node at (6, 3.5) sits on the band's lower edge, so only part of its
    // box falls inside.
    SetPattern({{Up, Up}, {1, 1}, {12, 8}, {Up, Up}, {6, 3.5}});
    InEditor(1, [&] {
        // Opened as a back, so y grows downward and the height comes out positive: one inch, 16
        // pixels at the editor's zoom. The last row of the band is the one just above y 3.5.
        const QRect band(0, Pixel(0, 2.5).y(), canvas->width(), Pixel(0, 3.5).y() - Pixel(0, 2.5).y());
        const int t = Editor.Layout.rulerThickness;
        // As a mouse move asks for them.
        const QRegion rulers = QRegion(0, 0, canvas->width(), t) + QRegion(0, t, t, canvas->height() - t);
        QImage whole(canvas->size(), QImage::Format_RGB32);
        canvas->render(&whole);
        for (const QRegion& region : {QRegion(band), rulers}) {
            QImage part(canvas->size(), QImage::Format_RGB32);
            // Marks the pixels the repaint never touched. Magenta has a grey value of 127 and
            // would count as dark, so AnyDark may only look at places inside the region.
            part.fill(Qt::magenta);
            // The target offset is needed because render would otherwise put the region's top left
            // corner at the image's origin, and the pixels could not be compared with the whole
            // picture.
            canvas->render(&part, region.boundingRect().topLeft(), region);  // the part lands where it is
            int differing = 0, outsideTouched = 0;
            for (int y = 0; y < canvas->height(); ++y)
                for (int x = 0; x < canvas->width(); ++x) {
                    if (region.contains(QPoint(x, y)))
                        differing += part.pixel(x, y) != whole.pixel(x, y);
                    else
                        outsideTouched += part.pixel(x, y) != QColor(Qt::magenta).rgb();
                }
            EXPECT_EQ(differing, 0) << region.boundingRect().height();
            EXPECT_EQ(outsideTouched, 0) << region.boundingRect().height();
            if (region == rulers) {
                EXPECT_TRUE(AnyDark(part, QRect(t, 0, canvas->width() - t, t))) << "the labels";
                // The checks that follow concern the band only.
                continue;
            }
            const QPoint box = Pixel(6, 3.5);
            // The last two rows of the band, just above the node's centre.
            EXPECT_TRUE(AnyDark(part, QRect(box.x() - 2, band.bottom() - 1, 5, 2))) << "the box's upper half";
            const int lineY = band.center().y();
            // Looks along the middle row of the band, from the x of one end of the line to the x
            // of the other, so the exact crossing need not be worked out.
            EXPECT_TRUE(AnyDark(part, QRect(Pixel(1, 1).x(), lineY, Pixel(12, 8).x() - Pixel(1, 1).x(), 1)))
                << "the long line where it crosses";
        }
    });
}

TEST_F(EditorWindowTest, RulersLabelOnlyEvenInchesAtZoom24AndEveryInchWithQuarterTicksAt26)
{
    SetPattern(Square);
    InEditor(0, [&] {
        // Each press adds one to the zoom, so eight presses lead from 16 to 24.
        for (int i = 16; i < 24; ++i)
            Press(ZoomInButton);
        ASSERT_EQ(Style.ViewZoom, 24);
        // One zoom on each side of the change, which the checks below place above 25. The two
        // presses at the end of the round lead from 24 to 26.
        for (const int zoom : {24, 26}) {
            const QImage shown = Paint();
            const int t = Editor.Layout.rulerThickness;
            int checked = 0;
            for (int inch = -40; inch <= 40; ++inch) {
                const int x = Pixel(inch, 0).x();
                // Leaves out inches outside the canvas, near the corner where the rulers meet, and
                // close to the right edge, where the probes could miss or run off the image.
                if (x < 2 * t || x > canvas->width() - 3 * t)
                    continue;
                // Looks in the upper half of the ruler, just right of the inch position, where the
                // first part of a label would be.
                const bool labelled = AnyDark(shown, QRect(x + 2, 0, 5, t / 2));
                EXPECT_EQ(labelled, zoom > 25 || inch % 2 == 0) << "zoom " << zoom << ", inch " << inch;
                // Only the lowest two rows of the ruler are examined, which a short tick reaches
                // and a label does not.
                const int quarter = Pixel(inch + 0.25, 0).x();
                EXPECT_EQ(AnyDark(shown, QRect(quarter, t - 2, 1, 2)), zoom > 25)
                    << "zoom " << zoom << ", quarter past " << inch;
                ++checked;
            }
            // Without this the test would pass if every inch had been skipped.
            EXPECT_GE(checked, 8);
            Press(ZoomInButton);
            Press(ZoomInButton);
        }
    });
}

TEST_F(EditorWindowTest, TheRightButtonMenuZoomsAndTheKeysZoomAndUndo)
{
    SetPattern(Square);
    InEditor(0, [&] {
        ScriptedPopups popups;
        // The zoom is part of the item's id: the base plus 50 sets a zoom of 50.
        popups.choices = {ZoomItemBase + 50};
        Click(canvas, {300, 200}, Qt::RightButton);
        ASSERT_EQ(popups.shown.size(), 1u);
        EXPECT_EQ(popups.shown[0], (std::vector<int>{3010, 3015, 3025, 3050, 3100, IdCancel}));
        EXPECT_EQ(Style.ViewZoom, 50);
        EXPECT_TRUE(dialogs.shown.empty()) << "no drawing was started by the right button";
        PressKey(editor, Qt::Key_Minus, Qt::NoModifier, "-");
        EXPECT_EQ(Style.ViewZoom, 49);
        PressKey(editor, Qt::Key_Plus, Qt::KeypadModifier, "+");
        EXPECT_EQ(Style.ViewZoom, 50);
        // Lays the pattern out at the new zoom; without it, Pixel would mix zoom 50 with bounds
        // and offsets from before.
        Paint();
        Press(DeleteButton);
        Click(canvas, Pixel(5, 5));
        // The lone node has no marker after it, so its own marker stays and just one entry goes.
        ASSERT_EQ(PatternPoints().size(), Square.size() - 1);
        PressKey(editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(PatternPoints(), Square);
    });
}

TEST_F(EditorWindowTest, TheDeleteKeyDeletesARubberBandSelection)
{
    SetPattern(Square);
    InEditor(0, [&] {
        // On a front, (3, 3) lies above (1, 1) on the canvas, so the corners are sorted before the
        // band is widened. The 5 pixels of margin start the drag on empty canvas, not on a node,
        // and stay clear of (5, 5), 32 pixels off each way.
        const QPoint a = Pixel(1, 1), b = Pixel(3, 3);
        // A band from beyond one corner of the square to beyond the other.
        Drag(canvas, QPoint(std::min(a.x(), b.x()) - 5, std::min(a.y(), b.y()) - 5),
             QPoint(std::max(a.x(), b.x()) + 5, std::max(a.y(), b.y()) + 5));
        ASSERT_EQ(Editor.MultiSelection, 1);
        PressKey(editor, Qt::Key_Delete);
        EXPECT_EQ(PatternPoints().size(), 7u) << "the key posts the deletion";
        // Lets the posted deletion run; until then the pattern still has its seven points.
        QApplication::processEvents();
        // The band takes the four corners and leaves both markers, unlike the delete tool, which
        // drops one when it empties a stroke between two.
        EXPECT_EQ(PatternPoints(), (Points{{Up, Up}, {Up, Up}, {5, 5}}));
        Press(UndoButton);
        EXPECT_EQ(PatternPoints(), Square);
    });
}

TEST_F(EditorWindowTest, CancelInTheCloseQuestionKeepsTheWindowAndNoClosesIt)
{
    SetPattern(Square);
    InEditor(0, [&] {
        // Moving the lone node by 10 pixels is the change that makes closing ask.
        Drag(canvas, Pixel(5, 5), Pixel(5, 5) + QPoint(10, 0));
        ASSERT_EQ(Editor.PatternChanged, 1);
        Answer(MsgAnswer::Cancel);
        EXPECT_FALSE(ViewWidget(editor)->close());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, "Pattern changed");
        EXPECT_EQ(dialogs.shown[0].text,
                  "This pattern has been changed. Do you want to save if before closing this window?");
        EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(PatternPoints().size(), Square.size()) << "the pattern is still there";
        Answer(MsgAnswer::No);
        EXPECT_TRUE(ViewWidget(editor)->close());
    });
    // One question for each attempt to close; the answer No brought no further one.
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(Captured.PointList.empty());
}

// The basic front bodice of the middle women's size, captured as the slopers
// view's Draw captures it.
void CaptureSloperBodice()
{
    const std::string size = QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std";
    ASSERT_EQ(ReadMeasurementFile(size.c_str(), Measurements.Record), MeasurementReadResult::Ok);
    OpenSlopersView();
    // The same zoom that the editor opens with.
    Style.ViewZoom = 16;
    PiecePreview preview(nullptr);
    EXPECT_FALSE(preview.Capture(600, 450, Style.ViewZoom, [] { DrawSloperPiece(); }));
    // Guards against an empty capture. A failed ASSERT here leaves this helper only, and the
    // calling test goes on.
    ASSERT_GT(Captured.PointList.size(), 20u);
}

TEST_F(EditorWindowTest, ACapturedSloperPieceShowsEveryNode)
{
    CaptureSloperBodice();
    const Points captured = PatternPoints();
    // Turned round because the editor's flag is 0 for a front.
    const int frontFlag = SloperPatternIsFront(Style.CurrentStyleIndex) ? 0 : 1;
    InEditor(frontFlag, [&] {
        EXPECT_EQ(PatternPoints(), captured);
        EXPECT_EQ(Style.PatternIsFront, 1);
        const QImage shown = Paint();
        int nodes = 0;
        for (const PointNode& n : Captured.PointList) {
            if (IsPenUp(n))
                continue;
            const QPoint at = Pixel(n.x, n.y);
            ASSERT_TRUE(InDrawingArea(at.x(), at.y())) << n.x << ", " << n.y << " is fitted in";
            // A square of 3 by 3 pixels allows for a node drawn a pixel off the computed place.
            EXPECT_TRUE(AnyDark(shown, QRect(at - QPoint(1, 1), QSize(3, 3)))) << n.x << ", " << n.y;
            ++nodes;
        }
        EXPECT_GT(nodes, 20);
        const int w = canvas->width(), h = canvas->height();
        EXPECT_FALSE(AnyDark(shown, QRect(w - 20, h - 20, 10, 10))) << "nothing but the piece is drawn";
    });
}

// A piece taller than the first drawing area (a pants leg) opens whole at
// the capture zoom: the window grows as far as the screen lets it.
TEST_F(EditorWindowTest, ALongPieceOpensWholeWhereTheScreenHasRoom)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // At zoom 16, a piece as tall as the screen has room for, less two inches.
    const double tall = (screen.height() - 120) / 16.0 - 2;
    // The piece runs to negative y because a front is flipped, which makes it hang down from its
    // first point.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {6.0, -tall}, {0.0, -tall}, {0.0, 0.0}})
        AddCapturedPoint(x, y);
    InEditor(0, [&] {
        EXPECT_GE(canvas->height(), DrawingSizeForPattern().height) << "screen " << screen.height();
        for (const PointNode& n : Captured.PointList) {
            const QPoint at = Pixel(n.x, n.y);
            EXPECT_TRUE(InDrawingArea(at.x(), at.y())) << n.x << ", " << n.y << " is shown";
        }
        // The frame includes the title bar, so the window as a whole has to fit the screen.
        EXPECT_LE(ViewWidget(editor)->frameGeometry().height(), screen.height());
    });
}

TEST_F(EditorWindowTest, SaveNewAndOpenThroughTheFileMenuRoundTripNodeForNode)
{
    CaptureSloperBodice();
    const Points captured = PatternPoints();
    InEditor(0, [&] {
        ScriptedPopups popups;
        Choose(Path("bodice"));
        popups.choices = {SavePatternAsItem};
        Press(FileMenuButton);
        ASSERT_EQ(popups.shown.size(), 1u);
        EXPECT_EQ(popups.shown[0], (std::vector<int>{101, 120, 121, 122, 1044, IdCancel}));
        ASSERT_TRUE(FileExists(Path("bodice.ptn")));

        // A new drawing asks twice, so two answers are queued before the menu is pressed.
        Answer(MsgAnswer::Yes);
        Answer(MsgAnswer::Yes);
        popups.choices = {NewDrawingItem};
        Press(FileMenuButton);
        EXPECT_TRUE(Captured.PointList.empty());

        Choose(Path("bodice.ptn"));
        // Opens through the menu bar, where the save went through the button's popup menu, so both
        // ways into the commands are used.
        MenuBarItem(OpenPatternItem);
        const Points loaded = PatternPoints();
        ASSERT_EQ(loaded.size(), captured.size());
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            EXPECT_NEAR(loaded[i].first, captured[i].first, 5e-7) << i;
            EXPECT_NEAR(loaded[i].second, captured[i].second, 5e-7) << i;
        }
        EXPECT_EQ(Editor.PatternChanged, 0);
        EXPECT_EQ(Style.PatternIsFront, 1);
    });
    // Just these two questions appear: the save met no file of that name, and the open found no
    // unsaved change to ask about.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Delete all?: Delete this entire pattern?",
                                                    "Delete all?: Erase everything? Are you sure?"}));
}

TEST_F(EditorWindowTest, ExportThroughTheMenuAsksTheNameInItsDialogAndWritesTheFile)
{
    SetPattern(Square);
    InEditor(0, [&] {
        int maxLength = 0;
        // The name dialog runs a modal loop of its own inside the editor's, so its script must be
        // queued before the menu item is triggered.
        WhenLoopRuns([&] {
            const View dialog = ModalView(DxfNameTemplate);
            if (!dialog) {
                ADD_FAILURE() << "the name dialog is not up";
                return;
            }
            auto* field = FieldWidget<QLineEdit>(dialog, DxfNameField);
            EXPECT_TRUE(field->text().isEmpty());
            maxLength = field->maxLength();
            field->setText("square");
            FieldWidget<QPushButton>(dialog, IdOk)->click();
        });
        // Closes the message that reports the finished file.
        Answer(MsgAnswer::Ok);
        MenuBarItem(ExportDxfItem);
        EXPECT_EQ(maxLength, static_cast<int>(DxfNameLength));
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Make a DXF: DXF file has been created."}));
    const std::string drawing = ReadWholeFile(Path("square.dxf"));
    EXPECT_NE(drawing.find("LINE"), std::string::npos);
    EXPECT_NE(drawing.find("$INSUNITS"), std::string::npos);
}

// Types `scale` into the print dialog once it is up and presses OK; `asked`
// gets the scale the dialog offered.
void AnswerPrintDialog(const QString& scale, QString& asked)
{
    // The script runs after this function has returned, so the scale is copied into it. The asked
    // text is written through a reference, and the caller's variable has to live until the dialog
    // has been answered.
    WhenLoopRuns([scale, &asked] {
        const View dialog = ModalView(PrintPointListTemplate);
        if (!dialog) {
            ADD_FAILURE() << "the print dialog is not up";
            return;
        }
        EXPECT_EQ(vwGetCaption(dialog), "Print freestyle pattern");
        auto* field = FieldWidget<QLineEdit>(dialog, PrintScaleField);
        asked = field->text();
        field->setText(scale);
        FieldWidget<QPushButton>(dialog, IdOk)->click();
    });
}

TEST_F(EditorWindowTest, PrintAsksTheScaleAndPrintsAtItWhileTheScreenKeepsItsView)
{
    RecordingPrinterBackend printer;
    SetPattern(Square);
    InEditor(0, [&] {
        // A copy to compare with afterwards: printing at 50% must not leave its own bounds or
        // printer mode behind for the screen.
        const DraftContext onScreen = Draft;
        QString asked;
        AnswerPrintDialog("50", asked);
        Press(PrintButton);
        EXPECT_EQ(asked, "100");
        ASSERT_EQ(printer.jobs.size(), 1u);
        const std::vector<std::string>& page = printer.jobs.front().pages.front();
        EXPECT_TRUE(std::any_of(page.begin(), page.end(), [](const std::string& call) {
            return call.find("Scale: 50%") != std::string::npos;
        }));
        EXPECT_EQ(Draft.BoundsMinX, onScreen.BoundsMinX);
        EXPECT_EQ(Draft.PrinterMode, 0);

        // Zero lies below the accepted range, so a message takes the place of a second job.
        AnswerPrintDialog("0", asked);
        Answer(MsgAnswer::Ok);
        Press(PrintButton);
        EXPECT_EQ(printer.jobs.size(), 1u) << "a scale of 0 prints nothing";
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Print freestyle pattern: Please enter a scale from 1 to 1000."}));
}

TEST_F(EditorWindowTest, ThePrintDialogsBoxesAddThePageMapAndLeaveOutBlankPages)
{
    // Prints through Qt into a real PDF file, so that pages are counted in the finished document
    // and not from recorded calls.
    QtPrinterBackend backend;
    Printing.Backend = &backend;
    const std::string pdf = Path("pattern.pdf");
    Printing.Setup = PdfSetup("Letter", pdf);
    // 12 inches across and 15 up from one corner: two columns of two Letter
    // pages, one of which the pattern leaves blank.
    SetPattern({{Up, Up}, {12, 0}, {0, 0}, {0, 15}});
    struct Case {
        bool pageMap, skipBlank;
        int pages;
    };
    // Two by two tiles make 4 pages. The map adds one and skipping takes one away, so the cases
    // give 4 + 1 - 1 = 4, 4 - 1 = 3, 4 + 1 = 5 and plain 4.
    const Case cases[] = {{true, true, 4}, {false, true, 3}, {true, false, 5}, {false, false, 4}};
    InEditor(0, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "map " << c.pageMap << ", skip blank " << c.skipBlank);
            WhenLoopRuns([&] {
                const View dialog = ModalView(PrintPointListTemplate);
                if (!dialog) {
                    ADD_FAILURE() << "the print dialog is not up";
                    return;
                }
                EXPECT_TRUE(vwIsFieldChecked(dialog, PageMapBox)) << "checked as a sewer wants it";
                EXPECT_TRUE(vwIsFieldChecked(dialog, SkipBlankBox));
                EXPECT_EQ(vwGetFieldString(dialog, OutputList), "Tiled pages");
                // Both boxes start checked in every round, so a click is needed only to turn one
                // off.
                if (!c.pageMap)
                    FieldWidget<QCheckBox>(dialog, PageMapBox)->click();
                if (!c.skipBlank)
                    FieldWidget<QCheckBox>(dialog, SkipBlankBox)->click();
                FieldWidget<QPushButton>(dialog, IdOk)->click();
            });
            // Removes the last round's file, so a print that wrote nothing could not be counted by
            // its old pages.
            std::filesystem::remove(pdf);
            Press(PrintButton);
            EXPECT_EQ(PageCount(pdf), c.pages);
        }

        // One large page for the copy shop: the boxes go with tiles only.
        WhenLoopRuns([&] {
            const View dialog = ModalView(PrintPointListTemplate);
            if (!dialog) {
                ADD_FAILURE() << "the print dialog is not up";
                return;
            }
            auto* output = FieldWidget<QComboBox>(dialog, OutputList);
            output->setFocus();
            // Picks the next entry with the keyboard, as a user would, so the box's own change
            // handling runs and disables the two check boxes.
            SendKey(output, Qt::Key_Down);
            EXPECT_EQ(vwGetFieldString(dialog, OutputList), "One A0 page");
            EXPECT_FALSE(FieldWidget(dialog, PageMapBox)->isEnabled());
            EXPECT_FALSE(FieldWidget(dialog, SkipBlankBox)->isEnabled());
            FieldWidget<QPushButton>(dialog, IdOk)->click();
        });
        std::filesystem::remove(pdf);
        Press(PrintButton);
        // The single page stands without a map, although that box was left checked.
        EXPECT_EQ(PageCount(pdf), 1);
        EXPECT_TRUE(Contains(PageSize(pdf), R"(\(A0\))")) << PageSize(pdf);
    });
    // The text after << is evaluated only when the check fails, and then the list has a first
    // entry to show.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;
}

}  // namespace
