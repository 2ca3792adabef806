#include "platform/qt/QtDeviceContext.h"

#include <QFontMetricsF>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QtDeviceContext::QtDeviceContext(QPainter& painter, DeviceMapping mapping)
    : painter_(painter), mapping_(mapping), systemFont_(painter.font())
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

QPointF QtDeviceContext::Map(int x, int y) const
{
    const double f = mapping_.pixelsPerUnit;
    const double Y = mapping_.yUp ? static_cast<double>(mapping_.pageHeight) - y : y;
    return {x * f, Y * f};
}

QRectF QtDeviceContext::MapRect(int left, int top, int right, int bottom) const
{
    return QRectF(Map(left, top), Map(right, bottom)).normalized();
}

QPen QtDeviceContext::PainterPen() const
{
    QPen qpen(QColor(selected_.colour.r, selected_.colour.g, selected_.colour.b));
    qpen.setWidthF(selected_.width * mapping_.pixelsPerUnit);
    // Square caps let joined solid segments meet without notches at corners.
    qpen.setCapStyle(selected_.style == PenStyle::Solid ? Qt::SquareCap : Qt::FlatCap);
    switch (selected_.style) {
    case PenStyle::Solid: qpen.setStyle(Qt::SolidLine); break;
    case PenStyle::Dotted: qpen.setStyle(Qt::DotLine); break;
    case PenStyle::Dashed: qpen.setStyle(Qt::DashLine); break;
    }
    return qpen;
}

void QtDeviceContext::SelectPen(const Pen& pen) { selected_ = pen; }

void QtDeviceContext::UsePen()
{
    if (painterHasPen_ && inPainter_ == selected_)
        return;
    painter_.setPen(PainterPen());
    inPainter_ = selected_;
    painterHasPen_ = true;
}

void QtDeviceContext::SelectFont(const Font& font)
{
    QFont qfont(QString::fromStdString(font.face));
    if (mapping_.yUp) {
        // Points are 1/72 inch; the mapping counts hundredths of an inch.
        qfont.setPixelSize(std::max(1, static_cast<int>(font.size * 100.0 / 72.0 *
                                                        mapping_.pixelsPerUnit)));
    } else {
        qfont.setPointSize(std::max(1, font.size));
    }
    painter_.setFont(qfont);
}

void QtDeviceContext::SelectSystemFont() { painter_.setFont(systemFont_); }

void QtDeviceContext::MoveTo(int x, int y) { pen_ = Map(x, y); }

void QtDeviceContext::LineTo(int x, int y)
{
    const QPointF to = Map(x, y);
    // The pen's width and the antialiased edge reach beyond the line's box.
    const double reach = selected_.width * mapping_.pixelsPerUnit + 2;
    if (Shown(QRectF(pen_, to).normalized().adjusted(-reach, -reach, reach, reach)) &&
        !LineFromMark(to)) {
        UsePen();
        painter_.drawLine(pen_, to);
    }
    pen_ = to;
}

void QtDeviceContext::ShowOnly(const QRegion& region)
{
    shown_ = region;
    showsAll_ = false;
}

bool QtDeviceContext::Shows(int left, int top, int right, int bottom) const
{
    return Shown(MapRect(left, top, right, bottom));
}

bool QtDeviceContext::Shown(const QRectF& box) const
{
    if (showsAll_)
        return true;
    for (const QRect& r : shown_)
        if (box.left() < r.left() + r.width() && box.right() > r.left() &&
            box.top() < r.top() + r.height() && box.bottom() > r.top())
            return true;
    return false;
}

void QtDeviceContext::TextOut(int x, int y, std::string_view text)
{
    UsePen();
    const QPointF topLeft = Map(x, y);
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtDeviceContext::FillRect(int left, int top, int right, int bottom, Rgb colour)
{
    painter_.fillRect(MapRect(left, top, right, bottom), QColor(colour.r, colour.g, colour.b));
}

void QtDeviceContext::SetClipRect(int left, int top, int right, int bottom)
{
    painter_.setClipRect(MapRect(left, top, right, bottom));
}

void QtDeviceContext::ClearClip() { painter_.setClipping(false); }

namespace {

// Larger frames are drawn as lines: they are few, and their marks would be
// large images.
constexpr int LargestMark = 64;
// Lines up to this long in x and in y have marks.
constexpr int LongestMarkedLine = 32;
constexpr int LineShapes = (2 * LongestMarkedLine + 1) * (2 * LongestMarkedLine + 1);
// A shape gets its mark the third time it is drawn, and a paint makes at
// most so many line marks: a mark costs about as much as seven lines drawn in
// place, and a paint of shapes that seldom repeat should not pay for them.
constexpr int MarkedFrom = 3;
constexpr int MostLineMarks = 256;
// Points far enough from the ends of int that a mark's room fits around.
constexpr int FarthestPoint = 1 << 30;

bool Integral(double value) { return value == std::floor(value); }
bool Far(double v) { return v < -FarthestPoint || v > FarthestPoint; }

}  // namespace

// A copied mark lands on whole pixels, with the same antialiasing as lines
// drawn in place, only on a raster device moved by whole pixels and scaled,
// if at all, by a whole number (a screen of two device pixels a pixel). 0
// when marks cannot be copied.
int QtDeviceContext::MarkScale() const
{
    const QPaintEngine* engine = painter_.paintEngine();
    const QTransform& t = painter_.deviceTransform();
    if (!engine || engine->type() != QPaintEngine::Raster || mapping_.pixelsPerUnit != 1.0 ||
        mapping_.yUp || t.type() > QTransform::TxScale || t.m11() != t.m22() || !Integral(t.m11()) ||
        t.m11() < 1 || t.m11() > 4 || !Integral(t.dx()) || !Integral(t.dy()))
        return 0;
    return static_cast<int>(t.m11());
}

int QtDeviceContext::MakeMark(bool frame, int dx, int dy, int scale)
{
    // Room for half the pen's width, its square caps and the antialiased
    // edge; the mark keeps only the device pixels drawn.
    const int pad = selected_.width + 2;
    const QPoint first(dx < 0 ? pad - dx : pad, dy < 0 ? pad - dy : pad);
    QImage drawn((std::abs(dx) + 2 * pad + 1) * scale, (std::abs(dy) + 2 * pad + 1) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(PainterPen());
    // The lines in the order and direction they would be drawn in place.
    if (frame) {
        const QPointF corners[] = {first, first + QPointF(dx, 0), first + QPointF(dx, dy),
                                   first + QPointF(0, dy), first};
        for (int i = 0; i < 4; ++i)
            painter.drawLine(corners[i], corners[i + 1]);
    } else {
        painter.drawLine(QPointF(first), first + QPointF(dx, dy));
    }
    painter.end();
    QRect used;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(row[x]))
                used |= QRect(x, y, 1, 1);
    }
    QImage image = drawn.copy(used);
    image.setDevicePixelRatio(scale);
    marks_.push_back(Mark{selected_, scale, dx, dy, QPointF(used.topLeft()) / scale - first,
                          std::move(image)});
    return static_cast<int>(marks_.size()) - 1;
}

void QtDeviceContext::DrawMark(int index, int x, int y)
{
    const Mark& mark = marks_[index];
    const QPointF at = QPointF(x, y) + mark.offset;
    if (!mark.image.isNull() && Shown(QRectF(at, mark.image.deviceIndependentSize())))
        painter_.drawImage(at, mark.image);
}

int& QtDeviceContext::LineSlot(int dx, int dy, int scale)
{
    auto marks = std::find_if(lineMarks_.begin(), lineMarks_.end(), [&](const LineMarks& m) {
        return m.scale == scale && m.pen == selected_;
    });
    if (marks == lineMarks_.end())
        marks = lineMarks_.insert(lineMarks_.end(), LineMarks{selected_, scale, std::vector<int>(LineShapes)});
    const int side = 2 * LongestMarkedLine + 1;
    return marks->shapes[(dx + LongestMarkedLine) * side + dy + LongestMarkedLine];
}

bool QtDeviceContext::LineFromMark(QPointF to)
{
    const int scale = MarkScale();
    if (scale == 0 || Far(pen_.x()) || Far(pen_.y()) || Far(to.x()) || Far(to.y()))
        return false;
    const int x = static_cast<int>(pen_.x()), y = static_cast<int>(pen_.y());
    const int dx = static_cast<int>(to.x()) - x, dy = static_cast<int>(to.y()) - y;
    if (std::abs(dx) > LongestMarkedLine || std::abs(dy) > LongestMarkedLine)
        return false;
    int& slot = LineSlot(dx, dy, scale);
    if (slot <= 0) {
        if (lineMarkCount_ >= MostLineMarks)
            return false;
        if (1 - slot < MarkedFrom) {
            --slot;
            return false;
        }
        slot = MakeMark(false, dx, dy, scale) + 1;
        ++lineMarkCount_;
    }
    DrawMark(slot - 1, x, y);
    return true;
}

void QtDeviceContext::Frame(int x1, int y1, int x2, int y2)
{
    const int scale = MarkScale();
    if (scale == 0 || Far(x1) || Far(y1) || Far(x2) || Far(y2) || std::abs(x2 - x1) > LargestMark ||
        std::abs(y2 - y1) > LargestMark) {
        DeviceContext::Frame(x1, y1, x2, y2);
        return;
    }
    const int dx = x2 - x1, dy = y2 - y1;
    const auto mark = std::find_if(frameMarks_.begin(), frameMarks_.end(), [&](int i) {
        const Mark& m = marks_[i];
        return m.dx == dx && m.dy == dy && m.scale == scale && m.pen == selected_;
    });
    if (mark != frameMarks_.end()) {
        DrawMark(*mark, x1, y1);
    } else {
        frameMarks_.push_back(MakeMark(true, dx, dy, scale));
        DrawMark(frameMarks_.back(), x1, y1);
    }
    pen_ = Map(x1, y1);
}
