// Drafts any record through any routine of the registry, as the callers do:
// a bounds pass, then a drawing pass in one of the four modes. Every point
// the device receives must lie in the box the bounds pass measured, every
// captured point must be finite, and the record must come out unchanged.
//
// The input, little-endian, each field optional from its first missing byte
// (then at its default):
//   0    33 float32 measurement slots (missing: not measured)
//   132  uint8   routine, an index into the registry (modulo its size)
//   133  uint8   mode: preview, printer, capture, DXF recording (modulo 4)
//   134  uint16  scale - 1 (modulo 1000: the scales the callers accept)
//   136  float32 seam allowance, inches (not finite: the default)
//   140  7 x 4 bytes: the routine's arguments, int32 for style codes and
//        options, float32 for the others
//   168  int32 per drafting variable, in the registry's order; a variable
//        that takes fractions gets the value / 64

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Routines.h"
#include "fuzz/FuzzSupport.h"
#include "measure/MeasurementRecord.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

static_assert(std::endian::native == std::endian::little);

constexpr std::size_t ArgumentSlots = 7;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename T> bool Read(T& value)
    {
        if (size_ - at_ < sizeof(T)) {
            at_ = size_;
            return false;
        }
        std::memcpy(&value, data_ + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    template <typename T> T ReadOr(T fallback)
    {
        T value;
        return Read(value) ? value : fallback;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Records where the drawing pass put every point, in device units.
class PointRecorder : public NullDC {
public:
    std::vector<std::pair<int, int>> points;
    void MoveTo(int x, int y) override { points.emplace_back(x, y); }
    void LineTo(int x, int y) override { points.emplace_back(x, y); }
    void TextOut(int x, int y, std::string_view) override { points.emplace_back(x, y); }
};

enum Mode { Preview, Printer, Capture, DxfRecording, ModeCount };

std::FILE* DxfSink()
{
    static std::FILE* sink = std::fopen("/dev/null", "w");
    if (!sink)
        Finding("cannot open /dev/null for the DXF recording");
    return sink;
}

void SetVariables(Input& in)
{
    for (const std::string& name : DraftingVariableNames()) {
        std::int32_t v;
        if (!in.Read(v))
            return;
        // "%f" always has a point, which a whole-number variable refuses.
        char fraction[64];
        std::snprintf(fraction, sizeof fraction, "%f", v / 64.0);
        if (!SetDraftingVariable(name, fraction) && !SetDraftingVariable(name, std::to_string(v)))
            Finding("a drafting variable refused a whole number");
    }
}

// The box is kept in floats, so a device value far from the origin may lie
// a rounding step outside it.
bool InBox(long double value, float low, float high)
{
    const long double slack = 1 + 2e-7L * std::max(std::fabs(low), std::fabs(high));
    return value >= -slack && value <= static_cast<long double>(high) - low + slack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QuietDialogs dialogs;
    ResetCoreState(dialogs);
    Input in(data, size);
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        SetSlot(Measurements.Record, slot, in.ReadOr(0.0f));
    const std::vector<DraftingRoutine>& routines = DraftingRoutines();
    const DraftingRoutine& routine = routines[in.ReadOr<std::uint8_t>(0) % routines.size()];
    const int mode = in.ReadOr<std::uint8_t>(Preview) % ModeCount;
    const int scale = 1 + in.ReadOr<std::uint16_t>(99) % 1000;
    const float seamAllowance = in.ReadOr(Draft.SeamAllowance);
    if (std::isfinite(seamAllowance))
        Draft.SeamAllowance = seamAllowance;
    if (routine.arguments.size() > ArgumentSlots)
        Finding("a routine takes more arguments than the input has room for");
    std::vector<double> arguments = routine.defaults;
    for (std::size_t i = 0; i < ArgumentSlots; ++i) {
        std::int32_t whole;
        float fraction;
        const bool given = routine.wholeArguments ? in.Read(whole) : in.Read(fraction);
        if (given && i < arguments.size())
            arguments[i] = routine.wholeArguments ? whole : fraction;
    }
    SetVariables(in);
    const MeasurementRecord record = Measurements.Record;
    StringSink status;
    Draft.StatusLine = &status;

    // The mode flags are set before the bounds pass: capture samples curves
    // more coarsely, and the box must be of what is drawn.
    Draft.CaptureMode = mode == Capture;
    if (mode == DxfRecording) {
        Draft.DxfFile = DxfSink();
        Draft.DxfRecording = 1;
    }
    NullDC nothing;
    const int printer = mode == Printer;
    StartBoundsPass(&nothing, scale, printer);
    if (!routine.run(arguments, scale) || ReportFaultyPass())
        return 0;
    const float minX = Draft.BoundsMinX, maxX = Draft.BoundsMaxX;
    const float minY = Draft.BoundsMinY, maxY = Draft.BoundsMaxY;

    PointRecorder device;
    Draft.CanvasDC = &device;
    StartDrawingPass();
    routine.run(arguments, scale);

    // The page offsets stay 0: the printer's y then runs from minus the
    // height up to 0.
    const long double ySign = printer ? -1 : 1;
    for (const auto& [x, y] : device.points)
        if (!InBox(x, minX, maxX) || !InBox(ySign * y, minY, maxY)) {
            char where[200];
            std::snprintf(where, sizeof where, " at (%d, %d), box (%g, %g)-(%g, %g), mode %d scale %d",
                          x, y, minX, minY, maxX, maxY, mode, scale);
            Finding(std::string(routine.name) + " drew outside the box of its bounds pass" + where);
        }
    for (const PointNode& node : Captured.PointList)
        if (!std::isfinite(node.x) || !std::isfinite(node.y))
            Finding("a captured point is not finite");
    if (std::memcmp(&record, &Measurements.Record, sizeof record) != 0)
        Finding("drafting wrote into the measurement record");
    return 0;
}
