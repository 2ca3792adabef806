// A preview canvas in a real window, on the real event loop: the piece is
// drawn through the shared preview, and a fault found while painting is
// told once, after the paint, by a real message box.
#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "draft/Waistband.h"
#include "measure/MeasurementRecord.h"
#include "platform/qt/QtDialogs.h"
#include "platform_qt/ViewTestSupport.h"
#include "views/Preview.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Drawing = 9902;  // tests' main window: drawing area 902, status 101
constexpr int FaultFound = 7;  // the window's own message

// The real message boxes, each answered by a click on its button once it is
// up; what happened is written into `events`.
class ClickedBoxes : public QtDialogs {
public:
    explicit ClickedBoxes(std::vector<std::string>& events) : events_(events)
    {
        previous_ = Platform.Dialogs;
        Platform.Dialogs = this;
    }
    ~ClickedBoxes() override { Platform.Dialogs = previous_; }

    MsgAnswer ShowMessageBox(const MessageRequest& request) override
    {
        events_.push_back("box " + request.title);
        QTimer::singleShot(100, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        return QtDialogs::ShowMessageBox(request);
    }

private:
    std::vector<std::string>& events_;
    DialogBackend* previous_;
};

void RunEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(PreviewWindow, DrawsThePieceAndTellsAFaultOnceAfterThePaint)
{
    Record().BackWaist = 14.0f;
    Record().FrontWaist = 12.0f;
    bool broken = false;
    const PieceDrawing piece = [&] {
        DraftWaistband(1.5f, 5);
        SetStatusText(Draft.PieceTitle);
        if (broken)
            CanvasLine(0, 0, std::numeric_limits<double>::quiet_NaN(), 1);
    };
    std::vector<std::string> events;
    ClickedBoxes boxes(events);

    OwnedView owned(nullptr);
    std::unique_ptr<FieldSink> status;
    std::unique_ptr<PiecePreview> preview;
    Recorder recorder;
    recorder.react = [&](View v, const ViewMessage& m) {
        if (m.kind == ViewMsg::Paint && m.control == 902) {
            events.push_back("paint");
            ViewMessage fault;
            fault.code = FaultFound;
            if (preview->Paint(*m.dc, m.width, m.height, 5, piece))
                vwPostMessage(v, fault);
            events.push_back("painted");
            return 1;
        }
        if (m.kind == ViewMsg::User && m.code == FaultFound) {
            // While the box is up the window repaints, faulty again.
            QTimer::singleShot(20, [v] { vwRepaint(v, true); });
            PiecePreview::ReportFault();
            return 1;
        }
        return 0;
    };
    owned.view = vwCreateView(Drawing, nullptr, recorder.Proc());
    status = std::make_unique<FieldSink>(owned, 101);
    preview = std::make_unique<PiecePreview>(status.get());
    ASSERT_TRUE(vwShowView(owned));
    RunEventsFor(50);

    // The waistband at 5 pixels per inch, 23 by 150 pixels from (5, 5), centred.
    const ViewRect area = vwGetFieldRect(owned, 902);
    ASSERT_GT(area.Height(), 150);
    const int left = (area.Width() - 23) / 2, top = (area.Height() - 150) / 2;
    const QImage drawn = FieldWidget(owned, 902)->grab().toImage();
    EXPECT_LT(qGray(drawn.pixel(left + 14, top + 5)), 128) << "the outline is drawn";
    EXPECT_EQ(drawn.pixel(left + 14, top + 75), qRgb(255, 255, 255)) << "inside it is white";
    EXPECT_EQ(drawn.pixel(left + 14, top + 2), qRgb(255, 255, 255)) << "above it too";
    EXPECT_EQ(std::count(events.begin(), events.end(), "box Measurement error"), 0);
    EXPECT_EQ(vwGetFieldString(owned, 101), "Waistband") << "the status control shows the messages";

    broken = true;
    events.clear();
    vwRepaint(owned);
    RunEventsFor(400);
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "box Measurement error"), 1) << "told once";
    const auto box = std::find(events.begin(), events.end(), "box Measurement error");
    EXPECT_EQ(*(box - 1), "painted") << "after the paint, not inside it";
    EXPECT_GE(std::count(box, events.end(), "paint"), 1) << "repainted while the box was up";

    // The window is still in use.
    recorder.messages.clear();
    FieldWidget<QPushButton>(owned, 102)->click();
    EXPECT_EQ(recorder.Commands(), (std::vector<std::pair<int, Notify>>{{102, Notify::Clicked}}));
}

}  // namespace
