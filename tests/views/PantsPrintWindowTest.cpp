// The pants print dialog driven as the user drives it: the boxes and OK in
// step with what is chosen, the fields it prints with, the pieces and the
// print options it hands to every job, and Cancel in the progress dialog.
#include "PdfReading.h"
#include "PieceStrokes.h"

#include "canvas/DraftContext.h"
#include "draft/JeansPockets.h"
#include "draft/StyleState.h"
#include "draft/Waistband.h"
#include "measure/MeasurementFiles.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/ViewControls.h"
#include "platform_qt/Mnemonics.h"
#include "platform_qt/ViewTestSupport.h"
#include "support/TempPath.h"
#include "views/PantsPrint.h"
#include "views/StyleNames.h"
#include "views/windows/PantsPrintWindow.h"
#include "views/windows/PrintOptionBoxes.h"
#include "views/windows/PrintProgressDialog.h"
#include "ModelClicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace pants_print;
using namespace pants_view;

namespace {

namespace fs = std::filesystem;

// Control ids of the number fields. The tests read them as text, type into them and ask whether
// they are enabled, through the same lookups as the boxes.
constexpr int ScaleField = 108, SeamAllowanceField = 360, WaistbandWidthField = 361;

// Replays the clicks on a view told outright that it is not elastic-only, so the request holds a
// combination the pants view itself can reach and does not depend on the hip and waist of the
// record.
PantsPrintRequest RequestAfter(const std::vector<int>& clicks)
{
    return AfterClicks(clicks, PantsView(false)).PrintRequest();
}

// click() takes the path of a real mouse click: it toggles a check box, so a second Tick undoes
// the first, and it does nothing on a disabled widget. A Press on a greyed-out OK would therefore
// leave the dialog open.
void Press(View view, int id) { FieldWidget<QPushButton>(view, id)->click(); }
void Tick(View view, int id) { FieldWidget<QCheckBox>(view, id)->click(); }
// setText replaces the whole text and emits textChanged, but not textEdited, which Qt keeps for
// keyboard input.
void Type(View view, int id, const char* text) { FieldWidget<QLineEdit>(view, id)->setText(text); }

// The output drop-down set to entry `index` as the user picks it.
void ChooseOutput(View view, int index)
{
    // setCurrentIndex alone does not emit activated, the signal Qt sends when a user picks an
    // entry. It is emitted by hand so that a handler bound to it runs as well.
    auto* list = FieldWidget<QComboBox>(view, OutputList);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

bool Enabled(View view, int id) { return FieldWidget(view, id)->isEnabled(); }

// The dialog works on globals: Views, Style, Draft and the loaded record. SetUp gives them the
// same values before each test, since a test may change them, as the one that types a seam
// allowance of 0 does.
class PantsPrintWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        Views.PictureFolder = QUILLMARK_SOURCE_DIR "/data/pictures";
        // ASSERT rather than EXPECT: after a fatal failure in SetUp, GoogleTest does not run the
        // test body, so no test goes on without measurements.
        ASSERT_TRUE(SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std"));
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
        // WithDialog compares the drafting scale with this 10 after each dialog.
        Style.ViewZoom = 10;
        Draft.SeamAllowance = 0.625f;
    }

    // Opens the dialog on `request` and runs `steps` once it is up; the
    // close box closes it afterwards unless a step did.
    void WithDialog(const PantsPrintRequest& request, const std::function<void(View)>& steps)
    {
        // Turns true only when the steps were run on the pants print dialog. If another window or
        // none came up, the check at the end fails instead of the test passing with nothing looked
        // at.
        bool ran = false;
        // Queued before the dialog opens, because opening it blocks until it is closed. For the
        // same reason the lambda may hold the locals by reference.
        WhenLoopRuns([&] {
            QWidget* modal = QApplication::activeModalWidget();
            const View view = modal ? vwGetView(HandleOf(modal)) : nullptr;
            // The template number tells the pants print dialog from another modal window, such as
            // a message box, on which the steps would look for fields that are not there.
            if (view && vwGetViewTemplate(view) == 1500) {
                steps(view);
                ran = true;
            }
            // Steps that press OK or Cancel have usually hidden the dialog by now. One still
            // visible is closed here, or its modal loop would not end and the test would hang.
            if (modal && modal->isVisible())
                modal->close();
        });
        OpenPantsPrintDialog(nullptr, request);
        EXPECT_TRUE(ran);
        // The scale is one global shared by the preview and the print jobs. However the dialog was
        // left, by OK, by Cancel or by the close box, it has to be back at the zoom.
        EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom) << "the preview's scale again";
    }

    // Logs the messages and file questions, and answers the latter from fileAnswers. GoogleTest
    // builds a new fixture for each test, so the logs start empty.
    ScriptedDialogs dialogs;
};

// The dialog over a recording printer, with the progress logged.
class PantsPrintJobsTest : public PantsPrintWindowTest {
protected:
    // GoogleTest calls just the most derived SetUp, so the base one is called by hand. Without it
    // there would be no record and no zoom.
    void SetUp() override
    {
        PantsPrintWindowTest::SetUp();
        RecordedProgress::Install();
    }
    // Jobs pile up here in the order they are printed. Tests that open the dialog in a loop clear
    // the list at the start of each round, so that job 0 is the first piece of that round.
    RecordingPrinterBackend printer;
};

}  // namespace

TEST_F(PantsPrintWindowTest, OpensOnTheStyleWithNothingChosen)
{
    // Set before the dialog opens, because the width field is filled from it: 1.5 is shown as
    // "1.500" below.
    Views.WaistbandWidth = 1.5f;
    WithDialog(RequestAfter({Pleats, BackZipper}), [](View view) {
        EXPECT_EQ(vwGetCaption(view), "Pattern Printing");
        EXPECT_EQ(vwGetFieldString(view, 149), "woman12.std");
        EXPECT_EQ(vwGetFieldString(view, 298), "Basic Pants");
        // The request's description has spaces in front of "Pleat"; the dialog shows it without
        // them. Pleats and the back zipper have taken the place of the darts and the side zipper
        // the view opens with.
        EXPECT_EQ(vwGetFieldString(view, 297), "Pleat   Back zipper   Basic Waistband");
        auto* picture = dynamic_cast<PictureControl*>(FieldWidget(view, 242));
        // An ASSERT inside a lambda leaves only the lambda. WithDialog still closes the window,
        // and the test is marked as failed.
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->Shown().IsNull()) << picture->Source().toStdString();
        EXPECT_EQ(vwGetFieldString(view, 125), "Print Inside Pocket");
        // Compared with an empty list instead of counted, so that a failure prints which captions
        // claim the same shortcut letter.
        EXPECT_EQ(MnemonicClashes(ViewWidget(view)), std::vector<std::string>{});

        EXPECT_EQ(vwGetFieldString(view, ScaleField), "100");
        EXPECT_EQ(vwGetFieldString(view, WaistbandWidthField), "1.500") << "the width kept from before";
        EXPECT_EQ(vwGetFieldString(view, SeamAllowanceField), "0.625");
        EXPECT_EQ(vwGetFieldString(view, OutputList), "Tiled pages");
        EXPECT_TRUE(vwIsFieldChecked(view, PageMapBox));
        EXPECT_TRUE(vwIsFieldChecked(view, SkipBlankBox));

        // All five boxes can be ticked but none is, which is why OK below reads "Select" and is
        // disabled.
        for (int box : {PrintAll, FrontBox, BackBox, WaistbandBox, PocketsBox}) {
            EXPECT_TRUE(Enabled(view, box)) << box;
            EXPECT_FALSE(vwIsFieldChecked(view, box)) << box;
        }
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Select");
        EXPECT_FALSE(Enabled(view, IdOk));
    });
    // The pockets caption depends on the request: without a pocket the box offers the inside
    // pocket piece, with one it offers the pockets. The & makes the o the shortcut letter.
    WithDialog(RequestAfter({PocketBox}), [](View view) {
        EXPECT_EQ(vwGetFieldString(view, 125), "Print P&ockets");
    });
}

TEST_F(PantsPrintWindowTest, OkAndThePieceBoxesFollowTheChoice)
{
    WithDialog(RequestAfter({}), [](View view) {
        // Ticked and unticked again: OK has to go back to its disabled "Select" when the last
        // chosen piece is taken away, not just change on the first tick.
        Tick(view, BackBox);
        EXPECT_TRUE(vwIsFieldChecked(view, BackBox));
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Print");
        EXPECT_TRUE(Enabled(view, IdOk));
        Tick(view, BackBox);
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Select");
        EXPECT_FALSE(Enabled(view, IdOk));

        // The front is ticked before "Print all" and the back is not, so that one box of each kind
        // is there when the earlier choice is given back.
        Tick(view, FrontBox);
        Tick(view, PrintAll);
        for (int box : {FrontBox, BackBox, WaistbandBox, PocketsBox}) {
            EXPECT_FALSE(Enabled(view, box)) << box;
            EXPECT_TRUE(vwIsFieldChecked(view, box)) << box << ": every piece prints";
        }
        EXPECT_TRUE(Enabled(view, IdOk));
        // Unticking "Print all" restores the choice made before it. The front is still chosen, so
        // OK stays at "Print".
        Tick(view, PrintAll);
        for (int box : {FrontBox, BackBox, WaistbandBox, PocketsBox})
            EXPECT_TRUE(Enabled(view, box)) << box;
        EXPECT_TRUE(vwIsFieldChecked(view, FrontBox)) << "the front is still chosen";
        EXPECT_FALSE(vwIsFieldChecked(view, BackBox)) << "the back was not";
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Print");
    });

    // The waistband box and its width go with pants that have a separate
    // waistband; the pockets with all but the stretch pants. "Print all"
    // checks only the boxes whose piece it prints, and gives back only them.
    const struct {
        const char* what;
        std::vector<int> clicks;
        // Whether the box, and for the waistband its width field too, is enabled. Flair pants
        // alone give false and true; a pocket adds the separate waistband and gives true and true.
        bool waistband, pockets;
    } cases[] = {
        {"basic", {}, true, true},
        {"all elastic", {AllElastic}, false, true},
        {"hiphugger", {Hiphugger}, false, true},
        {"flair", {Flair}, false, true},
        {"flair with a pocket", {Flair, PocketBox}, true, true},
        {"stretch", {Stretch}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WithDialog(RequestAfter(c.clicks), [&c](View view) {
            EXPECT_EQ(Enabled(view, WaistbandBox), c.waistband);
            EXPECT_EQ(Enabled(view, WaistbandWidthField), c.waistband);
            EXPECT_EQ(Enabled(view, PocketsBox), c.pockets);
            // While "Print all" is on, the piece boxes are greyed out in each case, so only the
            // check mark tells a piece that prints from one these pants do not have. For the
            // stretch pants neither box may be checked.
            Tick(view, PrintAll);
            EXPECT_EQ(vwIsFieldChecked(view, WaistbandBox), c.waistband);
            EXPECT_EQ(vwIsFieldChecked(view, PocketsBox), c.pockets);
            Tick(view, PrintAll);
            EXPECT_EQ(Enabled(view, WaistbandBox), c.waistband);
            EXPECT_EQ(Enabled(view, PocketsBox), c.pockets);
            // The waistband was not ticked before "Print all", so it comes back unchecked even
            // where the pants have one.
            EXPECT_FALSE(vwIsFieldChecked(view, WaistbandBox));
        });
    }
}

TEST_F(PantsPrintJobsTest, CancelPrintsNothing)
{
    WithDialog(RequestAfter({}), [](View view) {
        Tick(view, FrontBox);
        Press(view, IdCancel);
        // Looked at inside the steps, before WithDialog closes what is left open, so it shows that
        // Cancel itself closed the dialog.
        EXPECT_FALSE(ViewWidget(view)->isVisible());
    });
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

// The waistband prints in the width typed, kept between 1 and 5 inches,
// and the dialog keeps the width for the next time it opens.
TEST_F(PantsPrintJobsTest, TheWaistbandWidthIsKeptBetweenOneAndFiveInches)
{
    const struct {
        const char* typed;
        // The width that is printed and kept: 0.5 is raised to 1, 7 is lowered to 5, and 2.25 lies
        // in the range and stays. The three have exact float values, so they can be compared with
        // EXPECT_EQ.
        float width;
        const char* shownNext;
    } cases[] = {{"0.5", 1.0f, "1.000"}, {"7", 5.0f, "5.000"}, {"2.25", 2.25f, "2.250"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        printer.jobs.clear();
        WithDialog(RequestAfter({}), [&c](View view) {
            Tick(view, WaistbandBox);
            Type(view, WaistbandWidthField, c.typed);
            Press(view, IdOk);
            EXPECT_FALSE(ViewWidget(view)->isVisible()) << "printed and closed";
        });
        EXPECT_EQ(Views.WaistbandWidth, c.width);
        ASSERT_EQ(printer.jobs.size(), 1u);
        // Taken out before PrintedAlone prints the comparison piece through the same printer.
        const auto printed = Pages(printer.jobs[0]);
        // The comparison is drafted at the limited width, so for a typed 7 the pages must be those
        // of a 5 inch waistband. The scale is read inside the lambda, when the piece is drafted,
        // because at this point it is the preview's 10.
        EXPECT_EQ(printed, PrintedAlone(printer, [&c] { DraftWaistband(c.width, Draft.UnitsPerInch); }));
        // Opened a second time with a new request: the width comes back from Views and not from
        // the request, in three decimals.
        WithDialog(RequestAfter({}), [&c](View view) {
            EXPECT_EQ(vwGetFieldString(view, WaistbandWidthField), c.shownNext);
        });
    }
}

TEST_F(PantsPrintJobsTest, AValueThatCannotPrintIsToldAndTheDialogStays)
{
    WithDialog(RequestAfter({}), [this](View view) {
        Tick(view, FrontBox);
        Type(view, ScaleField, "0");
        Press(view, IdOk);
        EXPECT_TRUE(ViewWidget(view)->isVisible());
        // The scale is put right before the seam allowance is spoiled, so the second message can
        // only be about the seam allowance.
        Type(view, ScaleField, "100");
        Type(view, SeamAllowanceField, "-1");
        Press(view, IdOk);
        EXPECT_TRUE(ViewWidget(view)->isVisible());
        // Guards the two lookups below. Two messages also means one for each press of OK.
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].text, "The scale to print must be from 1% to 1000%.  100% is full size.");
        EXPECT_EQ(dialogs.shown[1].text, "The seam allowance must be 0 or from 0.001 to 10 inches.");
        EXPECT_TRUE(printer.jobs.empty());

        // Half size, no seam allowance: the front prints as typed, with the
        // dialog waiting behind the progress dialog.
        Type(view, ScaleField, "50");
        Type(view, SeamAllowanceField, "0");
        Press(view, IdOk);
        // The progress dialog is owned by the print dialog's window even though that window is
        // hidden once the press returns.
        EXPECT_EQ(RecordedProgress::owner, vwGetViewWindow(view));
        EXPECT_FALSE(ViewWidget(view)->isVisible());
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    // OK writes the typed seam allowance to the shared Draft; SetUp had set it to 0.625.
    EXPECT_EQ(Draft.SeamAllowance, 0.0f);
    const auto printed = Pages(printer.jobs[0]);
    // back() on an empty list is undefined, so the test stops here if nothing was printed.
    ASSERT_FALSE(printed.empty());
    bool halfSize = false;
    // One drawing call of the last page that contains the text is enough; the other pages are not
    // searched.
    for (const std::string& call : printed.back())
        halfSize = halfSize || Contains(call, R"(Scale: 50%)");
    EXPECT_TRUE(halfSize);
}

TEST_F(PantsPrintJobsTest, ARequestWithoutAPocketPrintsTheInsidePocketPiece)
{
    WithDialog(RequestAfter({}), [](View view) {
        Tick(view, PocketsBox);
        Press(view, IdOk);
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    // Read before PrintedAlone drafts the same piece again, which could set the title itself and
    // hide a job that had not.
    EXPECT_STREQ(Draft.PieceTitle, "Inside Pocket Piece");
    const auto printed = Pages(printer.jobs[0]);
    EXPECT_EQ(printed, PrintedAlone(printer, [] { DraftJeansPockets(0, Draft.UnitsPerInch); }));
}

// Through the dialog, the printed front and back are the pieces the view
// previewed, segment for segment.
TEST_F(PantsPrintJobsTest, ThePrintedFrontAndBackAreThePreviewedOnes)
{
    // The three requests take three different front routines: the pleated one, the plain one for
    // the darted woven shorts with their vent, and the flair one.
    for (const std::vector<int>& clicks : {std::vector<int>{Pleats, PocketBox}, {WovenShorts, VentBox},
                                           {Flair, PocketBox, CuffBox}}) {
        // One view supplies both the request and the previews, so the two sides of the comparison
        // rest on the same choices.
        PantsView view(false);
        for (int control : clicks)
            view.Click(control);
        SCOPED_TRACE(BuildPantsPictureName(view.Choices()));
        printer.jobs.clear();
        WithDialog(view.PrintRequest(), [](View dialog) {
            Tick(dialog, FrontBox);
            Tick(dialog, BackBox);
            Press(dialog, IdOk);
        });
        ASSERT_EQ(printer.jobs.size(), 2u);
        for (int button : {FrontButton, BackButton}) {
            // Clicking the button changes which piece Drawing() drafts; the choices stay those of
            // the request printed above.
            view.Click(button);
            std::string status;
            const Strokes previewed = PreviewedStrokes(view.Drawing(), status);
            EXPECT_EQ(status, "");
            // Two empty lists would be equal, so the preview must have drawn something of
            // substance before the comparison counts.
            EXPECT_GT(previewed.size(), 20u);
            // The front is printed before the back, whatever the order of the ticks: job 0 is the
            // front, job 1 the back.
            EXPECT_EQ(PrintedStrokes(printer.jobs[button == FrontButton ? 0 : 1]), previewed) << button;
        }
    }
}

// Box 711 off: the pages a piece leaves empty print too; box 710 asks for
// the page map before the pages. Each job of the request prints as the
// boxes say.
TEST_F(PantsPrintJobsTest, TheOptionBoxesReachEveryJob)
{
    const PantsPrintRequest request = RequestAfter({});
    const PantsPiece pieces[] = {PantsPiece::Waistband, PantsPiece::Pockets};
    // Prints one piece without the dialog, with the options passed in, and counts its pages. These
    // counts are what the dialog's jobs are measured against.
    auto pagesAlone = [&](PantsPiece piece, bool pageMap, bool skipBlank) {
        return PrintedAlone(printer, [&] { PrintPantsPiece(request, piece); },
                            {.pageMap = pageMap, .skipBlank = skipBlank, .calibration = {}})
            .size();
    };
    // The inside pocket leaves one of its four pages empty.
    ASSERT_EQ(pagesAlone(PantsPiece::Pockets, false, false), 4u);
    // The counts 4 and 3 must differ, or the loop below could not tell a job that got the skip
    // option from one that did not.
    ASSERT_EQ(pagesAlone(PantsPiece::Pockets, false, true), 3u);

    for (const bool pageMap : {false, true}) {
        for (const bool skipBlank : {false, true}) {
            SCOPED_TRACE(testing::Message() << "map " << pageMap << ", skip " << skipBlank);
            printer.jobs.clear();
            WithDialog(request, [&](View view) {
                Tick(view, WaistbandBox);
                Tick(view, PocketsBox);
                // Both option boxes are checked when the dialog opens, so a tick turns the option
                // off and is needed only for false.
                if (!pageMap)
                    Tick(view, PageMapBox);
                if (!skipBlank)
                    Tick(view, SkipBlankBox);
                Press(view, IdOk);
            });
            // The jobs come as waistband, then pockets, the order of `pieces`. The second job
            // shows that the options last beyond the first.
            ASSERT_EQ(printer.jobs.size(), 2u);
            for (std::size_t job = 0; job < 2; ++job)
                EXPECT_EQ(printer.jobs[job].pages.size(), pagesAlone(pieces[job], pageMap, skipBlank)) << job;
        }
    }
}

TEST_F(PantsPrintJobsTest, OneA0PagePrintsEachPieceOnOnePage)
{
    const PantsPrintRequest request = RequestAfter({});
    WithDialog(request, [](View view) {
        ChooseOutput(view, 1);
        EXPECT_EQ(vwGetFieldString(view, OutputList), "One A0 page");
        EXPECT_FALSE(Enabled(view, PageMapBox)) << "the boxes go with tiled pages";
        EXPECT_FALSE(Enabled(view, SkipBlankBox));
        // Back to tiled pages and then to A0 again: the boxes have to be enabled again, not merely
        // disabled once.
        ChooseOutput(view, 0);
        EXPECT_TRUE(Enabled(view, PageMapBox));
        ChooseOutput(view, 1);
        Tick(view, FrontBox);
        Tick(view, WaistbandBox);
        Press(view, IdOk);
    });
    ASSERT_EQ(printer.jobs.size(), 2u);
    // The same request would take several tiled pages. Here each job must have one page and must
    // also have been finished.
    for (const RecordedJob& job : printer.jobs) {
        EXPECT_EQ(job.pages.size(), 1u);
        EXPECT_TRUE(job.ended);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// Cancel in the progress dialog of the first piece: that job is abandoned
// and the pieces after it are not printed; the next request prints them all.
TEST_F(PantsPrintWindowTest, CancellingTheFirstPieceStopsBeforeTheNext)
{
    // A real Qt printer that writes PDF files, not the recording one, so that the progress dialog
    // runs its own event loop and Cancel acts on a job in progress.
    QtPrinterBackend backend;
    Printing.Backend = &backend;
    Printing.Setup = PdfSetup("Letter", "");  // each piece asks for its file
    InstallPrintProgressDialog();
    const fs::path folder = TestTempPath("pants-print-cancel");
    // Files of an earlier run are removed first; one left over would make the check for an empty
    // folder fail.
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto answerFiles = [&](int count) {
        dialogs.fileAnswers.clear();
        for (int i = 1; i <= count; ++i)
            dialogs.fileAnswers.push_back({true, (folder / ("piece" + std::to_string(i) + ".pdf")).string()});
    };
    const PantsPrintRequest request = RequestAfter({PocketBox});

    // Four answers are ready although one should be used. If the cancelled request went on to the
    // next piece, it would ask again and the count below would show it.
    answerFiles(4);
    WithDialog(request, [](View view) {
        Tick(view, PrintAll);
        // Queued before OK is pressed, because Press does not return until the printing is over.
        // The zero timer fires once an event loop runs, which is then the progress dialog's, and
        // the title picks that dialog out among the top-level windows.
        QTimer::singleShot(0, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->windowTitle() == "Print Pattern")
                    window->findChild<QPushButton*>()->click();
        });
        Press(view, IdOk);
        EXPECT_FALSE(ViewWidget(view)->isVisible()) << "the dialog closes after the cancelled job";
    });
    EXPECT_EQ(Printing.UserAbort, 1);
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u) << "no piece after the first";
    EXPECT_TRUE(fs::is_empty(folder)) << "the cancelled job leaves no file";
    EXPECT_TRUE(dialogs.shown.empty());

    answerFiles(4);
    // The log of the cancelled run is cleared, so that the 4 below counts the second run alone.
    // The answers were refilled for the same reason.
    dialogs.fileDialogs.clear();
    WithDialog(request, [](View view) {
        Tick(view, PrintAll);
        Press(view, IdOk);
    });
    // UserAbort was left at 1 by the cancelled run, so four file questions also show that a new
    // request does not inherit the cancellation.
    EXPECT_EQ(dialogs.fileDialogs.size(), 4u) << "front, back, waistband and pockets";
    for (int i = 1; i <= 4; ++i)
        EXPECT_GE(PageCount((folder / ("piece" + std::to_string(i) + ".pdf")).string()), 1) << i;
    // The backend is a local of this test. The global pointer is cleared before it goes, or later
    // printing would use a dead object.
    Printing.Backend = nullptr;
}
