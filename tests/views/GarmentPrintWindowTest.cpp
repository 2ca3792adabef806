// The garment print dialog driven as the user drives it: its texts, the
// piece boxes and the print button in step with the clicks, the knit tops'
// size frame, the print options, and what OK prints.
#include "PrintedPages.h"

#include "canvas/DraftContext.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/ViewControls.h"
#include "platform_qt/ViewTestSupport.h"
#include "views/GarmentPrint.h"
#include "views/StyleNames.h"
#include "views/windows/GarmentPrintWindow.h"
#include "views/windows/PrintOptionBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace garment_print;
using Calls = std::vector<std::string>;
using Job = std::vector<Calls>;

GarmentPrintRequest Request(int code, int index, int sleeve = 1, int pocket = 0, int closure = 0,
                            int collar = 0)
{
    GarmentPrintRequest r;
    r.garmentText = "&Semi-fitted blouse";
    r.sleeveText = "S&hort Sleeve";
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

void Press(View view, int id) { FieldWidget<QAbstractButton>(view, id)->click(); }

bool Open(View view) { return ViewWidget(view)->isVisible(); }

class GarmentPrintWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        RecordedProgress::Install();
        Views.PictureFolder = QUILLMARK_SOURCE_DIR "/data/pictures";
        ASSERT_TRUE(SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std"));
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
        Style.ViewZoom = 10;
    }

    // Opens the dialog on `request` and runs `steps` once it is up; a dialog
    // the steps left open is cancelled.
    void WithDialog(const GarmentPrintRequest& request, const std::function<void(View)>& steps)
    {
        bool ran = false;
        WhenLoopRuns([&] {
            View view = vwGetView(HandleOf(QApplication::activeModalWidget()));
            ASSERT_NE(view, nullptr);
            ASSERT_EQ(vwGetViewTemplate(view), 1901);
            steps(view);
            ran = true;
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
        const DraftingRoutine* routine = FindPieceRoutine(call);
        EXPECT_TRUE(routine) << call.routine;
        if (!routine)
            return {};
        Draft.UnitsPerInch = 100;
        Style.CurrentStyleIndex = request.styleIndex;
        Style.StyleOptionIndex = request.optionIndex;
        SetPieceTitle("");
        const std::size_t before = printer.jobs.size();
        EXPECT_EQ(PrintTiled(nullptr, [&] { routine->run(call.arguments, Draft.UnitsPerInch); }, options), 1);
        if (printer.jobs.size() != before + 1)
            return {};
        const Job pages = Pages(printer.jobs.back());
        printer.jobs.pop_back();
        return pages;
    }

    RecordingPrinterBackend printer;
    ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(GarmentPrintWindowTest, OpensWithTheGarmentsTextsNothingChosenAndTheOptionsASewerWants)
{
    Draft.SeamAllowance = 0.5f;
    // A sleeveless loose tunic with a chest pocket and a placket.
    GarmentPrintRequest request = Request(9, 3, 0, 1, 1);
    request.garmentText = "Loose &tunic";
    request.sleeveText = "Slee&veless";
    WithDialog(request, [](View view) {
        EXPECT_EQ(vwGetCaption(view), "Pattern Printing");
        EXPECT_EQ(vwGetFieldString(view, 149), Record().RecordName);
        EXPECT_EQ(vwGetFieldString(view, 298), "Loose tunic");
        EXPECT_EQ(vwGetFieldString(view, 297), "Sleeveless");
        auto* picture = dynamic_cast<PictureControl*>(FieldWidget(view, 242));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->Shown().IsNull());
        EXPECT_FALSE(FieldWidget(view, 128)->isVisible()) << "no size frame for a blouse";

        EXPECT_EQ(vwGetFieldString(view, IdOk), "Select");
        EXPECT_FALSE(FieldWidget(view, IdOk)->isEnabled());
        EXPECT_EQ(vwGetFieldString(view, 108), "100");
        EXPECT_EQ(vwGetFieldString(view, 360), "0.500");
        const struct {
            int box;
            const char* text;
            bool enabled;
        } boxes[] = {
            {PrintAll, "Print &all pattern pieces", true}, {FrontBox, "Print &Front", true},
            {BackBox, "Print &Back", true},                {SleeveBox, "Print &Sleeve", false},
            {CollarBox, "Print &Collar", false},           {PocketsBox, "Print P&ockets", true},
            {OtherBox, "Print Ot&her", true},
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
        SendKey(output, Qt::Key_Down);
        EXPECT_EQ(vwGetFieldString(view, OutputList), "One A0 page");
        EXPECT_FALSE(FieldWidget(view, PageMapBox)->isEnabled());
        EXPECT_FALSE(FieldWidget(view, SkipBlankBox)->isEnabled());
        SendKey(output, Qt::Key_Up);
        EXPECT_TRUE(FieldWidget(view, PageMapBox)->isEnabled());
        EXPECT_TRUE(FieldWidget(view, SkipBlankBox)->isEnabled());
    });
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom) << "cancelled: the preview zoom again";
}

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
        Press(view, FrontBox);
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Print");

        Press(view, PrintAll);  // off: the garment's own boxes come back
        const bool enabled[] = {true, true, false, false, false, false};
        for (int box = FrontBox; box <= OtherBox; ++box)
            EXPECT_EQ(FieldWidget(view, box)->isEnabled(), enabled[box - FrontBox]) << box;
        EXPECT_TRUE(vwIsFieldChecked(view, FrontBox)) << "a checked box stays checked under print-all";
        Press(view, FrontBox);
        EXPECT_EQ(vwGetFieldString(view, IdOk), "Select");
        EXPECT_FALSE(FieldWidget(view, IdOk)->isEnabled());
    });
}

// Print all on a semi-fitted blouse: front, back and sleeve; without its
// sleeve, front and back. Each piece is its own job and the dialog closes.
TEST_F(GarmentPrintWindowTest, PrintAllOnASemiFittedBlousePrintsItsPieces)
{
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
        WithDialog(c.request, [](View view) {
            Press(view, PrintAll);
            Press(view, IdOk);
            EXPECT_FALSE(Open(view));
        });
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom);
        ASSERT_EQ(printer.jobs.size(), c.pieces.size());
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(printer.jobs[i].ended);
            const PieceCall call = *GarmentPieceCall(c.request, c.pieces[i], 3);
            EXPECT_EQ(Pages(printer.jobs[i]), PrintedAlone(c.request, call, {}));
        }
    }
}

// The typed scale and seam allowance and the option boxes are what prints.
TEST_F(GarmentPrintWindowTest, TheTypedValuesAndTheOptionsReachThePrintedPages)
{
    const GarmentPrintRequest request = Request(1, 1);
    const PieceCall front = *GarmentPieceCall(request, GarmentPiece::Front, 3);
    const PrintOptions tilesOnly{.pageMap = false, .skipBlank = false};
    const Job withMap = PrintedAlone(request, front, {});
    const Job tiles = PrintedAlone(request, front, tilesOnly);
    ASSERT_NE(withMap, tiles) << "the front needs several pages";

    WithDialog(request, [](View view) {
        Press(view, FrontBox);
        Press(view, PageMapBox);
        Press(view, SkipBlankBox);
        Press(view, IdOk);
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(Pages(printer.jobs[0]), tiles);

    printer.jobs.clear();
    Draft.SeamAllowance = 0.625f;
    WithDialog(request, [](View view) {
        FieldWidget<QLineEdit>(view, 108)->setText("50");
        FieldWidget<QLineEdit>(view, 360)->setText("0.375");
        Press(view, FrontBox);
        Press(view, IdOk);
    });
    EXPECT_EQ(Draft.SeamAllowance, 0.375f);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(Contains(Texts(printer.jobs[0].pages.back()), "Scale: 50%"));
}

TEST_F(GarmentPrintWindowTest, NothingToPrintOrAValueThatCannotPrintIsToldAndTheDialogStays)
{
    // The vest has no piece this dialog prints: print all finds none.
    WithDialog(Request(35, 1), [this](View view) {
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
    EXPECT_EQ(printer.jobs.size(), 1u);
}

TEST_F(GarmentPrintWindowTest, KnitTopsShowTheSizeFrameWithLargeCheckedAndPrintTheChosenSize)
{
    const GarmentPrintRequest tShirt = Request(26, 1);
    WithDialog(tShirt, [](View view) {
        EXPECT_TRUE(FieldWidget(view, 128)->isVisible());
        const char* labels[] = {"E&xtra Small", "&Small", "&Medium", "&Large", "&Extra Large"};
        for (int button = ExtraSmall; button <= ExtraLarge; ++button) {
            SCOPED_TRACE(button);
            EXPECT_EQ(FieldWidget<QRadioButton>(view, button)->text().toStdString(), labels[button - ExtraSmall]);
            EXPECT_EQ(vwIsFieldChecked(view, button), button == Large);
        }
        Press(view, ExtraSmall);
        EXPECT_TRUE(vwIsFieldChecked(view, ExtraSmall));
        EXPECT_FALSE(vwIsFieldChecked(view, Large));
        Press(view, SleeveBox);
        Press(view, IdOk);
    });
    EXPECT_EQ(Style.TShirtSize, ExtraSmall);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const PieceCall sleeve = *GarmentPieceCall(tShirt, GarmentPiece::Sleeve, 0);
    const Job printed = Pages(printer.jobs[0]);
    EXPECT_EQ(printed, PrintedAlone(tShirt, sleeve, {}));
    Style.TShirtSize = Large;
    EXPECT_NE(printed, PrintedAlone(tShirt, sleeve, {})) << "the size changes the sleeve";

    // The next dialog opens on Large again, whatever was printed before.
    printer.jobs.clear();
    Style.TShirtSize = ExtraSmall;
    WithDialog(tShirt, [](View view) { EXPECT_TRUE(vwIsFieldChecked(view, Large)); });
    for (int code : {34, 37}) {
        WithDialog(Request(code, 1), [](View view) { EXPECT_TRUE(FieldWidget(view, 128)->isVisible()); });
    }
}

TEST_F(GarmentPrintWindowTest, CancelStopsBeforeTheNextPiece)
{
    printer.cancelAtMessage = printer.messageRounds + 1;  // Cancel on the first piece's first page
    WithDialog(Request(10, 6, 1, 2, 1), [](View view) {  // sleeve, pockets, placket
        for (int box : {SleeveBox, PocketsBox, OtherBox})
            Press(view, box);
        Press(view, IdOk);
        EXPECT_FALSE(Open(view));
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].abandoned);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom);
}
