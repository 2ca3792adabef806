#include "platform/qt/QtDeviceContext.h"

#include <QFontMetricsF>
#include <QPen>

#include <algorithm>

QtDeviceContext::QtDeviceContext(QPainter& painter, DeviceMapping mapping)
    : painter_(painter), mapping_(mapping), systemFont_(painter.font())
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    SelectPen(Pen{});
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

void QtDeviceContext::SelectPen(const Pen& pen)
{
    QPen qpen(QColor(pen.colour.r, pen.colour.g, pen.colour.b));
    qpen.setWidthF(pen.width * mapping_.pixelsPerUnit);
    // Square caps let joined solid segments meet without notches at corners.
    qpen.setCapStyle(pen.style == PenStyle::Solid ? Qt::SquareCap : Qt::FlatCap);
    switch (pen.style) {
    case PenStyle::Solid: qpen.setStyle(Qt::SolidLine); break;
    case PenStyle::Dotted: qpen.setStyle(Qt::DotLine); break;
    case PenStyle::Dashed: qpen.setStyle(Qt::DashLine); break;
    }
    painter_.setPen(qpen);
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
    painter_.drawLine(pen_, to);
    pen_ = to;
}

void QtDeviceContext::TextOut(int x, int y, std::string_view text)
{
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
