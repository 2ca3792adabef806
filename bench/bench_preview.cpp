#include "bench/BenchGui.h"
#include "bench/BenchSupport.h"
#include "draft/StyleState.h"
#include "platform/qt/QtDeviceContext.h"
#include "views/Preview.h"
#include "views/Slopers.h"
#include "views/ViewZoom.h"

#include <QImage>
#include <QPainter>

namespace {

// The slopers view's preview as the program opens it on a laptop screen.
constexpr int PreviewWidth = 400, PreviewHeight = 560;

// The sloper piece with the largest box, which takes the longest to draw.
int LargestSloperPiece()
{
    NullDC dc;
    int largest = 0;
    float largestArea = 0;
    for (const SloperPiece& piece : SloperPieces()) {
        Style.CurrentStyleIndex = piece.id;
        StartBoundsPass(&dc, 10, 0);
        DrawSloperPiece();
        const float area = (Draft.BoundsMaxX - Draft.BoundsMinX) * (Draft.BoundsMaxY - Draft.BoundsMinY);
        if (area > largestArea) {
            largestArea = area;
            largest = piece.id;
        }
    }
    return largest;
}

}  // namespace

// One repaint of the slopers preview at the largest zoom: the control filled
// white, the bounds pass, the piece centred and drawn through QPainter into
// an image the size of the preview.
static void BM_PaintLargestSloperPreview(benchmark::State& state)
{
    NeedGuiApplication();
    if (!LoadStandardSize(state))
        return;
    Style.CurrentStyleIndex = LargestSloperPiece();
    state.SetLabel("piece " + std::to_string(Style.CurrentStyleIndex));
    Style.ViewZoom = LargestViewZoom;
    QImage image(PreviewWidth, PreviewHeight, QImage::Format_ARGB32_Premultiplied);
    PiecePreview preview(nullptr);
    for (auto _ : state) {
        QPainter painter(&image);
        QtDeviceContext dc(painter);
        benchmark::DoNotOptimize(
            preview.Paint(dc, PreviewWidth, PreviewHeight, Style.ViewZoom, [] { DrawSloperPiece(); }));
    }
    Draft.Reset();
    Style.Reset();
}
BENCHMARK(BM_PaintLargestSloperPreview)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
