// The garment print dialog driven as the user drives it: its texts, the
// piece boxes and the print button in step with the clicks, the knit tops'
// size frame, the print options, and what OK prints.
#include "PdfReading.h"
#include "PrintedPages.h"

#include "canvas/DraftContext.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/ViewControls.h"
#include "platform_qt/Mnemonics.h"
#include "platform_qt/ViewTestSupport.h"
#include "support/TempPath.h"
#include "views/BlouseView.h"
#include "views/GarmentPrint.h"
#include "views/ShirtView.h"
#include "views/StyleNames.h"
#include "views/windows/GarmentPrintWindow.h"
#include "views/windows/PrintOptionBoxes.h"
#include "ModelClicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace garment_print;
using Calls = std::vector<std::string>;
using Job = std::vector<Calls>;

// Unlike a bare request, this one carries the texts and the picture name the window displays. The
// ampersands mark mnemonics, as in the views' own button texts, and the window has to show the
// names without them.
GarmentPrintRequest Request(int code, int index, int sleeve = 1, int pocket = 0, int closure = 0,
                            int collar = 0)
{
    GarmentPrintRequest r;
    r.garmentText = "&Semi-fitted blouse";
    r.sleeveText = "Sh&ort Sleeve";
    r.styleIndex = code;
    r.optionIndex = index;
    r.pictureName = "bl0101";
    r.sleeve = sleeve;
    r.pocket = pocket;
    r.closure = closure;
    r.collar = collar;
    return r;
}

// The texts a page writes, a line each.
std::string Texts(const Calls& page)
{
    std::string texts;
    for (const std::string& call : page)
        if (call.rfind("text ", 0) == 0)
            texts += call + "\n";
    return texts;
}

// Goes through the button's own click, which Qt ignores on a disabled button. A test can therefore
// press a box that is switched off and expect no change.
void Press(View view, int id) { FieldWidget<QAbstractButton>(view, id)->click(); }

bool Open(View view) { return ViewWidget(view)->isVisible(); }

// Centred on its screen at the size it shows with, the window frame aside.
void ExpectCentred(View view)
{
    // Compares the centre of the framed window with that of the screen it is on. Up to 4 pixels
    // either way are allowed for rounding and for the frame.
    const QWidget* window = ViewWidget(view);
    const QPoint offset = window->frameGeometry().center() - window->screen()->geometry().center();
    EXPECT_LE(std::abs(offset.x()), 4) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 4) << offset.y();
}

// Runs the real window with a recording printer behind it. Tests hand their clicks to WithDialog
// and check jobs, messages and globals after it returns.
class GarmentPrintWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        RecordedProgress::Install();
        // The window loads the garment's picture from this folder, and the first test checks that
        // a picture is really shown.
        Views.PictureFolder = QUILLMARK_SOURCE_DIR "/data/pictures";
        ASSERT_TRUE(SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std"));
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
        // A zoom different from the full-size 100 makes it visible whether the dialog put the
        // preview scale back.
        Style.ViewZoom = 10;
    }

    // Opens the dialog on `request` and runs `steps` once it is up; a dialog
    // the steps left open is cancelled.
    void WithDialog(const GarmentPrintRequest& request, const std::function<void(View)>& steps)
    {
        // Set at the end of the steps and checked after the dialog has closed. It shows that the
        // steps really ran, since their checks would otherwise be missed in silence.
        bool ran = false;
        // Queued before the dialog opens, because the opening call below does not return until the
        // dialog is closed. The steps run from inside the dialog's own event loop.
        WhenLoopRuns([&] {
            View view = vwGetView(HandleOf(QApplication::activeModalWidget()));
            ASSERT_NE(view, nullptr);
            // Makes sure the modal window on top is the print dialog and not a message box or
            // another window, before any of its fields are touched.
            ASSERT_EQ(vwGetViewTemplate(view), 1901);
            steps(view);
            ran = true;
            // Steps that press OK usually close the window themselves. If it is still up, Cancel
            // ends the modal loop so that the test can go on.
            if (Open(view))
                Press(view, IdCancel);
        });
        OpenGarmentPrintDialog(nullptr, request);
        EXPECT_TRUE(ran);
    }

    // The job `call` prints by itself with `options`, as the style view
    // drafts it.
    Job PrintedAlone(const GarmentPrintRequest& request, const PieceCall& call, const PrintOptions& options)
    {
        // Gives the job to expect for one piece at full size. Seam allowance and knit size are not
        // set here, so the values the dialog left in Draft and Style apply. The print options are
        // passed on because they change which pages come out.
        const DraftingRoutine* routine = FindPieceRoutine(call);
        EXPECT_TRUE(routine) << call.routine;
        if (!routine)
            return {};
        // Overwrites the preview zoom and does not put it back, so checks on the restored zoom
        // belong before this call.
        Draft.UnitsPerInch = 100;
        Style.CurrentStyleIndex = request.styleIndex;
        Style.StyleOptionIndex = request.optionIndex;
        SetPieceTitle("");
        const std::size_t before = printer.jobs.size();
        EXPECT_EQ(PrintTiled(nullptr, [&] { routine->run(call.arguments, Draft.UnitsPerInch); }, options), 1);
        if (printer.jobs.size() != before + 1)
            return {};
        // The pages are copied, then the job is taken off the list, so that printer.jobs again
        // holds just what the dialog printed.
        const Job pages = Pages(printer.jobs.back());
        printer.jobs.pop_back();
        return pages;
    }

    // Tests that switch Printing.Backend to a PDF printer point it back at this recorder before
    // they end.
    RecordingPrinterBackend printer;
    ScriptedDialogs dialogs;
};

}  // namespace

// Looks at the window as it first appears, then changes the output choice, and leaves without
// printing. WithDialog does the cancelling.
TEST_F(GarmentPrintWindowTest, OpensWithTheGarmentsTextsNothingChosenAndTheOptionsASewerWants)
{
    // The field below shows the allowance in force with three decimals, so 0.5 appears as "0.500".
    Draft.SeamAllowance = 0.5f;
    // A sleeveless loose tunic with a chest pocket and a placket.
    GarmentPrintRequest request = Request(9, 3, 0, 1, 1);
    request.garmentText = "Loose &tunic";
    request.sleeveText = "Slee&veless";
    WithDialog(request, [](View view) {
        EXPECT_EQ(vwGetCaption(view), "Pattern Printing");
        EXPECT_EQ(vwGetFieldString(view, 149), Record().RecordName);
        // The ampersand of "Loose &tunic" is a mnemonic mark and is gone from the displayed text.
        // The box texts further down keep theirs, since there the mark gives the box its key.
        EXPECT_EQ(vwGetFieldString(view, 298), "Loose tunic");
        EXPECT_EQ(vwGetFieldString(view, 297), "Sleeveless");
        auto* picture = dynamic_cast<PictureControl*>(FieldWidget(view, 242));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->Shown().IsNull());
        EXPECT_FALSE(FieldWidget(view, 128)->isVisible()) << "no size frame for a blouse";
        ExpectCentred(view);

        EXPECT_EQ(vwGetFieldString(view, IdOk), "Select");
        EXPECT_FALSE(FieldWidget(view, IdOk)->isEnabled());
        EXPECT_EQ(vwGetFieldString(view, 108), "100");
        EXPECT_EQ(vwGetFieldString(view, 360), "0.500");
        // The garment is sleeveless and has no collar, so those two boxes are disabled. They are
        // still shown with their texts, and no box starts out checked.
        const struct {
            int box;
            const char* text;
            bool enabled;
        } boxes[] = {
            {PrintAll, "Print &all pattern pieces", true}, {FrontBox, "Print &Front", true},
            {BackBox, "Print &Back", true},                {SleeveBox, "Print Slee&ve", false},
            {CollarBox, "Print &Collar", false},           {PocketsBox, "Print P&ockets", true},
            {OtherBox, "Print O&ther", true},
        };
        for (const auto& b : boxes) {
            SCOPED_TRACE(b.box);
            auto* box = FieldWidget<QCheckBox>(view, b.box);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), b.text);
            EXPECT_EQ(box->isEnabled(), b.enabled);
            EXPECT_FALSE(box->isChecked());
        }

        EXPECT_TRUE(vwIsFieldChecked(view, PageMapBox));
        EXPECT_TRUE(vwIsFieldChecked(view, SkipBlankBox));
        EXPECT_EQ(vwGetFieldString(view, OutputList), "Tiled pages");
        // One large page has no page map and no blank pages to skip.
        auto* output = FieldWidget<QComboBox>(view, OutputList);
        // The arrow key changes the choice as a user would, so the window's own reaction to it is
        // what enables and disables the two boxes. Going back up checks that they return.
        SendKey(output, Qt::Key_Down);
        EXPECT_EQ(vwGetFieldString(view, OutputList), "One A0 page");
        EXPECT_FALSE(FieldWidget(view, PageMapBox)->isEnabled());
        EXPECT_FALSE(FieldWidget(view, SkipBlankBox)->isEnabled());
        SendKey(output, Qt::Key_Up);
        EXPECT_TRUE(FieldWidget(view, PageMapBox)->isEnabled());
        EXPECT_TRUE(FieldWidget(view, SkipBlankBox)->isEnabled());
    });
    // Opening, changing options and cancelling must leave no print job behind.
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom) << "cancelled: the preview zoom again";
}

// The window has to pass each click to the dialog's state and then bring all boxes and the button
// up to date, since one click can change several of them.
TEST_F(GarmentPrintWindowTest, TheBoxesAndThePrintButtonFollowTheClicks)
{
    WithDialog(Request(4, 1, 0), [](View view) {  // a sleeveless semi-fitted blouse
        Press(view, FrontBox);
        EXPECT_TRUE(vwIsFieldChecked(view, FrontBox));
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Print");
        EXPECT_TRUE(FieldWidget(view, IdOk)->isEnabled());

        Press(view, PrintAll);
        for (int box = FrontBox; box <= OtherBox; ++box)
            EXPECT_FALSE(FieldWidget(view, box)->isEnabled()) << box;
        // The front box is disabled at this point, so the press has no effect. The button still
        // reads "Print" because print-all alone is enough for it.
        Press(view, FrontBox);
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Print");

        Press(view, PrintAll);  // off: the garment's own boxes come back
        // Counted from FrontBox, so the first two entries are front and back. This blouse has no
        // sleeve, collar, pocket or placket, and turning print-all off must not enable their
        // boxes.
        const bool enabled[] = {true, true, false, false, false, false};
        for (int box = FrontBox; box <= OtherBox; ++box)
            EXPECT_EQ(FieldWidget(view, box)->isEnabled(), enabled[box - FrontBox]) << box;
        EXPECT_TRUE(vwIsFieldChecked(view, FrontBox)) << "a checked box stays checked under print-all";
        // Clears the last checked box, which takes the button back to "Select" and disables it.
        Press(view, FrontBox);
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Select");
        EXPECT_FALSE(FieldWidget(view, IdOk)->isEnabled());
    });
}

// Print all on a semi-fitted blouse: front, back and sleeve; without its
// sleeve, front and back. Each piece is its own job and the dialog closes.
TEST_F(GarmentPrintWindowTest, PrintAllOnASemiFittedBlousePrintsItsPieces)
{
    // The two rows differ in the sleeve: with one, print-all gives three jobs, without one, two. A
    // missing sleeve adds neither an empty job nor a message.
    const struct {
        const char* what;
        GarmentPrintRequest request;
        std::vector<GarmentPiece> pieces;
    } cases[] = {
        {"short sleeve", Request(2, 6), {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve}},
        {"sleeveless", Request(4, 1, 0), {GarmentPiece::Front, GarmentPiece::Back}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        printer.jobs.clear();
        // OK closes the window within the steps, so WithDialog finds it closed and does not press
        // Cancel.
        WithDialog(c.request, [](View view) {
            Press(view, PrintAll);
            Press(view, IdOk);
            EXPECT_FALSE(Open(view));
        });
        EXPECT_TRUE(dialogs.shown.empty());
        // Has to come before the loop, because PrintedAlone sets this global to 100.
        EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom);
        ASSERT_EQ(printer.jobs.size(), c.pieces.size());
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(printer.jobs[i].ended);
            const PieceCall call = *GarmentPieceCall(c.request, c.pieces[i], 3);
            // The expected job uses default options, which stand for the window's opening state:
            // page map on, blank pages skipped, tiled output.
            EXPECT_EQ(Pages(printer.jobs[i]), PrintedAlone(c.request, call, {}));
        }
    }
}

// The typed scale and seam allowance and the option boxes are what prints.
TEST_F(GarmentPrintWindowTest, TheTypedValuesAndTheOptionsReachThePrintedPages)
{
    // Prints the same front twice through the window, first with changed option boxes, then with
    // typed numbers, so a mix-up between the two kinds of input shows.
    const GarmentPrintRequest request = Request(1, 1);
    const PieceCall front = *GarmentPieceCall(request, GarmentPiece::Front, 3);
    PrintOptions tilesOnly;
    tilesOnly.pageMap = tilesOnly.skipBlank = false;
    // Both references are made before the dialog opens. PrintedAlone removes their jobs again, so
    // the recorder is empty when the dialog prints.
    const Job withMap = PrintedAlone(request, front, {});
    const Job tiles = PrintedAlone(request, front, tilesOnly);
    // If the front fitted on one page, the page map and blank-page options might change nothing
    // and the comparison below would prove little. The test stops here in that case.
    ASSERT_NE(withMap, tiles) << "the front needs several pages";

    WithDialog(request, [](View view) {
        Press(view, FrontBox);
        // Both option boxes start checked, so one press each turns them off.
        Press(view, PageMapBox);
        Press(view, SkipBlankBox);
        Press(view, IdOk);
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(Pages(printer.jobs[0]), tiles);

    printer.jobs.clear();
    // Starts from a value other than the typed 0.375, so the check after the dialog can tell that
    // the field was read.
    Draft.SeamAllowance = 0.625f;
    WithDialog(request, [](View view) {
        FieldWidget<QLineEdit>(view, 108)->setText("50");
        FieldWidget<QLineEdit>(view, 360)->setText("0.375");
        Press(view, FrontBox);
        Press(view, IdOk);
    });
    EXPECT_EQ(Draft.SeamAllowance, 0.375f);
    ASSERT_EQ(printer.jobs.size(), 1u);
    // The last page is used because it carries the piece's title line together with the scale,
    // while the first may be the page map.
    EXPECT_TRUE(Contains(Texts(printer.jobs[0].pages.back()), "Scale: 50%"));
}

// The output choice: one A0 page at full size instead of the tiles.
TEST_F(GarmentPrintWindowTest, TheCopyShopOutputPrintsThePieceOnOneLargePage)
{
    // Needs the PDF backend, since the check is about the paper size of a real file. The setup
    // names the file, so no file answer is queued.
    QtPrinterBackend pdfPrinter;
    const std::string pdf = TestTempPath("garment-a0.pdf");
    std::remove(pdf.c_str());
    Printing.Backend = &pdfPrinter;
    Printing.Setup = PdfSetup("Letter", pdf);
    WithDialog(Request(1, 1), [](View view) {
        Press(view, FrontBox);
        // One step down from the tiled output picks the single A0 page.
        SendKey(FieldWidget(view, OutputList), Qt::Key_Down);
        Press(view, IdOk);
        EXPECT_FALSE(Open(view));
    });
    EXPECT_TRUE(dialogs.shown.empty());
    // The same piece takes several pages as tiles, so a count of one shows that the output choice
    // was followed.
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_NE(PageSize(pdf).find("(A0)"), std::string::npos) << PageSize(pdf);
    // pdfPrinter goes out of scope with this test, so the global is pointed back at the fixture's
    // recorder.
    Printing.Backend = &printer;
}

// Refusals must leave the window open, with the choices intact, so that the user can correct the
// entry and press OK again.
TEST_F(GarmentPrintWindowTest, NothingToPrintOrAValueThatCannotPrintIsToldAndTheDialogStays)
{
    // The vest has no piece this dialog prints: print all finds none.
    WithDialog(Request(35, 1), [this](View view) {
        // The button turns to "Print" although the vest has no pieces: it follows the checked box,
        // and the lack of pieces is found on OK.
        Press(view, PrintAll);
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Print");
        Press(view, IdOk);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "You have not selected pattern pieces to print.");
        EXPECT_EQ(dialogs.shown[0].title, "Quillmark");
        EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(Open(view));
    });
    EXPECT_TRUE(printer.jobs.empty());

    dialogs.shown.clear();
    // The first OK is refused because of the scale field. The field is then filled in the same
    // window, and the sleeve box, still checked, is enough for the second OK to print.
    WithDialog(Request(1, 1), [this](View view) {
        Press(view, SleeveBox);
        FieldWidget<QLineEdit>(view, 108)->setText("");
        Press(view, IdOk);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "The scale to print must be from 1% to 1000%.  100% is full size.");
        EXPECT_TRUE(Open(view));
        EXPECT_TRUE(printer.jobs.empty());

        FieldWidget<QLineEdit>(view, 108)->setText("100");
        Press(view, IdOk);
        EXPECT_FALSE(Open(view));
    });
    // Exactly one job: the accepted OK printed and the refused one did not.
    EXPECT_EQ(printer.jobs.size(), 1u);
}

TEST_F(GarmentPrintWindowTest, KnitTopsShowTheSizeFrameWithLargeCheckedAndPrintTheChosenSize)
{
    // Uses a knit top so that the size frame appears, which also changes the window's size. The
    // centring check below is therefore repeated here.
    GarmentPrintRequest tShirt = Request(26, 1);
    tShirt.garmentText = "T-Shirt";
    tShirt.sleeveText = "";  // as the shirt view sends it
    WithDialog(tShirt, [](View view) {
        EXPECT_TRUE(FieldWidget(view, 128)->isVisible());
        ExpectCentred(view);
        EXPECT_FALSE(FieldWidget(view, 297)->isVisible()) << "no sleeve text, no empty line";
        // The size buttons bring mnemonics of their own, so clashes with the piece boxes can
        // appear only while the frame is visible.
        EXPECT_EQ(MnemonicClashes(ViewWidget(view)), std::vector<std::string>{}) << "with the sizes shown";
        const char* labels[] = {"E&xtra Small", "&Small", "&Medium", "&Large", "&Extra Large"};
        // The size ids run without a gap from extra small to extra large, so the distance from
        // ExtraSmall is the index of the label.
        for (int button = ExtraSmall; button <= ExtraLarge; ++button) {
            SCOPED_TRACE(button);
            const QString label = FieldWidget<QRadioButton>(view, button)->text();
            EXPECT_EQ(label.toStdString(), labels[button - ExtraSmall]);
            EXPECT_EQ(vwIsFieldChecked(view, button), button == Large);
        }
        // The sizes are radio buttons, so choosing one has to release Large.
        Press(view, ExtraSmall);
        EXPECT_TRUE(vwIsFieldChecked(view, ExtraSmall));
        EXPECT_FALSE(vwIsFieldChecked(view, Large));
        Press(view, SleeveBox);
        Press(view, IdOk);
    });
    EXPECT_EQ(Style.TShirtSize, ExtraSmall);
    ASSERT_EQ(printer.jobs.size(), 1u);
    // One sleeve call serves for both sizes. The size is read from Style.TShirtSize, which the
    // dialog has left at extra small, so the first comparison needs no setup.
    const PieceCall sleeve = *GarmentPieceCall(tShirt, GarmentPiece::Sleeve, 0);
    const Job printed = Pages(printer.jobs[0]);
    EXPECT_EQ(printed, PrintedAlone(tShirt, sleeve, {}));
    // Drafts the same call in Large to show that the two sizes really give different pages.
    // Without that, matching the extra small sleeve would mean nothing.
    Style.TShirtSize = Large;
    EXPECT_NE(printed, PrintedAlone(tShirt, sleeve, {})) << "the size changes the sleeve";

    // The next dialog opens on Large again, whatever was printed before.
    printer.jobs.clear();
    Style.TShirtSize = ExtraSmall;
    WithDialog(tShirt, [](View view) { EXPECT_TRUE(vwIsFieldChecked(view, Large)); });
    // Codes 34 and 37, the turtleneck and the tank top, show the frame as well as the T-shirt
    // does.
    for (int code : {34, 37}) {
        WithDialog(Request(code, 1), [](View view) { EXPECT_TRUE(FieldWidget(view, 128)->isVisible()); });
    }
}

TEST_F(GarmentPrintWindowTest, CancelStopsBeforeTheNextPiece)
{
    // Set relative to the rounds counted so far, so the cancel falls in the first message round of
    // the print that follows.
    printer.cancelAtMessage = printer.messageRounds + 1;  // Cancel on the first piece's first page
    WithDialog(Request(10, 6, 1, 2, 1), [](View view) {  // sleeve, pockets, placket
        for (int box : {SleeveBox, PocketsBox, OtherBox})
            Press(view, box);
        Press(view, IdOk);
        // The window closes after a cancelled print just as after a finished one, instead of
        // offering the same pieces again.
        EXPECT_FALSE(Open(view));
    });
    // Three pieces were chosen, but the only job is the first one, and it was abandoned. The
    // pockets and the placket were not started.
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].abandoned);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom);
}

namespace {

// A row of the print dispatch: how its view reaches the garment, and the
// pieces print-all prints for it in print order.
struct GarmentRow {
    const char* what;
    bool shirtView;  // else the blouse view
    // Control ids pressed one after another on a newly made view. An empty list means the garment
    // the view opens with.
    std::vector<int> clicks;
    std::vector<GarmentPiece> pieces;
};

// The view state a row's clicks reach: its print request and the preview's
// drawing of each piece the view can show.
struct RowView {
    GarmentPrintRequest request;
    // Returns no drawing when the view cannot show the piece. Otherwise the drawing can be handed
    // straight to PrintTiled.
    std::function<std::optional<PieceDrawing>(GarmentPiece)> preview;
};

// The piece buttons, the same in both views.
int PieceButton(GarmentPiece piece)
{
    // A result of 0 means that the piece has no button, and ReachRow takes it as a sign that there
    // is no preview.
    switch (piece) {
    case GarmentPiece::Front: return blouse_view::FrontButton;
    case GarmentPiece::Back: return blouse_view::BackButton;
    case GarmentPiece::Sleeve: return blouse_view::SleeveButton;
    case GarmentPiece::Collar: return blouse_view::CollarButton;
    default: return 0;  // the pocket pieces and the plackets have no preview
    }
}

// `select` is what the view runs at the start of every paint.
template <typename StyleView, typename Select>
RowView ReachRow(const std::vector<int>& clicks, Select select)
{
    // Selecting the style has to come before the request is read, so that the request describes
    // the garment as a painted view would have it.
    StyleView view = AfterClicks<StyleView>(clicks);
    select(view);
    RowView row;
    row.request = view.PrintRequest();
    // Captures the view by value, because the function is used long after this call has returned
    // and the local view is gone.
    row.preview = [view, select](GarmentPiece piece) -> std::optional<PieceDrawing> {
        // Works on a copy, so asking for one piece does not change the view from which the next
        // piece is previewed.
        StyleView shown = view;
        const int button = PieceButton(piece);
        if (!button || !shown.Enabled(button))
            return {};
        shown.Click(button);
        // The drawing owns its own view and is mutable because selecting and drawing both change
        // it. Selecting the style again right before drawing repeats what a paint does, whatever
        // was printed in between.
        return [shown, select]() mutable {
            select(shown);
            shown.DrawPiece();
        };
    };
    return row;
}

// The title a job's pages carry: "<title>  -  Scale: 100%".
std::string PrintedTitle(const Job& job)
{
    if (job.empty())
        return "";
    // Searches the last page and takes what stands between the coordinates and the scale note.
    // From "text 40 -60 Chest Pocket.  -  Scale: 100%" it gets "Chest Pocket.". A job printed at
    // another scale gives no title.
    for (const std::string& call : job.back()) {
        const std::string title = FirstGroup(call, R"(^text -?\d+ -?\d+ (.*)  -  Scale: 100%)");
        if (!title.empty())
            return title;
    }
    return "";
}

}  // namespace

// Every garment row of the print dispatch, printed through the dialog with
// print all on a standard size: each piece is its own PDF with the pages the
// piece needs, and each piece the view previews prints segment for segment
// as its preview draws it (the knit tops in the preview's size, Medium).
TEST_F(GarmentPrintWindowTest, EveryGarmentRowPrintsThePiecesItsViewPreviews)
{
    using P = GarmentPiece;
    // Short names for the table below. K is the pockets and O the other piece, the two that the
    // views do not preview.
    const P F = P::Front, B = P::Back, S = P::Sleeve, C = P::Collar, K = P::Pockets, O = P::Other;
    // Pieces are listed in print order, so pockets come before the collar and the other piece is
    // last. The position in the list is also the index of the expected job and, later, of the PDF
    // file.
    const GarmentRow rows[] = {
        {"semi-fitted blouse", false, {}, {F, B, S}},
        {"loose blouse, band collar", false, {204, 516}, {F, B, S, C}},
        {"loose tunic, placket, patch pockets", false, {205, 510, 506}, {F, B, S, K, O}},
        {"semi-fitted tunic, welt pockets", false, {206, 507}, {F, B, S, K}},
        {"fitted dress shirt", false, {207}, {F, B, S, C}},
        {"loose dress shirt", false, {208}, {F, B, S, C}},
        {"pullover, placket, chest pocket", false, {209, 510, 505}, {F, B, S, K, C, O}},
        {"fitted men's shirt, chest pocket", true, {203, 505}, {F, B, S, K, C}},
        {"loose men's shirt", true, {204}, {F, B, S, C}},
        {"T-shirt, convertible collar, placket", true, {205, 513, 510}, {F, B, S, C, O}},
        {"T-shirt, ribbed sleeve, crew neck, side slits", true, {205, 502, 515, 519}, {F, B, S}},
        {"turtleneck", true, {206}, {F, B, S}},
        {"tank top", true, {208}, {F, B}},
    };
    QtPrinterBackend pdfPrinter;
    for (const GarmentRow& row : rows) {
        SCOPED_TRACE(row.what);
        const RowView view =
            row.shirtView ? ReachRow<ShirtView>(row.clicks, [](ShirtView& v) { v.SelectStyle(nullptr); })
                          : ReachRow<BlouseView>(row.clicks, [](BlouseView& v) { v.SelectStyle(nullptr); });
        const GarmentPrintRequest& request = view.request;
        // The same codes as those that show the size frame: 26 to 34, and 37.
        const bool knit = (request.styleIndex >= 26 && request.styleIndex <= 34) || request.styleIndex == 37;
        const auto printAll = [knit](View dialog) {
            if (knit)
                Press(dialog, 602);  // Medium
            // The size is pressed before this, while the window is still open, since OK prints at
            // once and closes it.
            Press(dialog, PrintAll);
            Press(dialog, IdOk);
            EXPECT_FALSE(Open(dialog));
        };

        // The end of each round leaves the PDF printer in place, so the recorder and its setup are
        // put back before the next garment.
        Printing.Backend = &printer;
        Printing.Setup = printer.DefaultSetup();
        printer.jobs.clear();
        WithDialog(request, printAll);
        EXPECT_TRUE(dialogs.shown.empty()) << (dialogs.shown.empty() ? "" : dialogs.shown[0].text);
        ASSERT_EQ(printer.jobs.size(), row.pieces.size());
        // The dialog's jobs are moved out, because the reference prints below use the same
        // recorder and clear its list.
        const std::deque<RecordedJob> printed = std::move(printer.jobs);
        std::vector<Job> expected;
        for (std::size_t i = 0; i < row.pieces.size(); ++i) {
            const P piece = row.pieces[i];
            SCOPED_TRACE(GarmentPieceName(piece));
            const std::optional<PieceDrawing> preview = view.preview(piece);
            // Front, back, sleeve and collar need a preview, pockets and the other piece must have
            // none. This keeps a lost preview from slipping into the branch below unnoticed.
            EXPECT_EQ(preview.has_value(), piece != K && piece != O) << "the view previews it";
            if (preview) {
                printer.jobs.clear();
                SetPieceTitle("");
                // The dialog has put the preview zoom of 10 back, so full size is set again before
                // the preview's drawing is printed.
                Draft.UnitsPerInch = 100;
                ASSERT_EQ(PrintTiled(nullptr, *preview, {}), 1);
                expected.push_back(Pages(printer.jobs.back()));
            } else {
                // Without a preview the routine itself is the reference. Size index 2 is Medium,
                // the size pressed in the dialog for knit tops.
                expected.push_back(PrintedAlone(request, *GarmentPieceCall(request, piece, 2), {}));
            }
            EXPECT_EQ(Pages(printed[i]), expected.back());
            // The title is searched for in the PDF text below, and an empty one would make that
            // search far weaker.
            EXPECT_FALSE(PrintedTitle(expected.back()).empty());
        }

        // The same through the program's own PDF printing, a file a piece.
        Printing.Backend = &pdfPrinter;
        Printing.Setup = PdfSetup("Letter", "");
        std::vector<std::string> files;
        // One answer for each piece, queued in print order, so file i belongs to piece i. Files
        // left from the previous garment carry the same names and are deleted first.
        for (std::size_t i = 0; i < row.pieces.size(); ++i) {
            files.push_back(TestTempPath("garment-" + std::to_string(i) + ".pdf"));
            std::remove(files.back().c_str());
            dialogs.fileAnswers.push_back({true, files.back()});
        }
        WithDialog(request, printAll);
        // Each queued name was used, so the dialog asked for a file as often as there are pieces.
        EXPECT_TRUE(dialogs.fileAnswers.empty());
        for (std::size_t i = 0; i < files.size(); ++i) {
            SCOPED_TRACE(GarmentPieceName(row.pieces[i]));
            // Fatal on a mismatch, because the page read next is chosen by this count.
            ASSERT_EQ(PageCount(files[i]), static_cast<int>(expected[i].size()));
            // The last page is read because PrintedTitle also takes the title from the last page
            // of the recorded job.
            const std::string text = PageText(files[i], PageCount(files[i]));
            // pdftotext makes one blank of every gap between words.
            EXPECT_NE(text.find(PrintedTitle(expected[i]) + " - Scale: 100%"), std::string::npos) << text;
        }
    }
    // Puts the fixture's recorder back in place of pdfPrinter, which is local to this test.
    Printing.Backend = &printer;
}
