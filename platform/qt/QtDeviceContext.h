// A DeviceContext drawing with a QPainter, so one class serves a widget, an
// image, an SVG file and a printer. Device units map to painter pixels by a
// factor; the printer's mapping counts hundredths of an inch with y upward
// from the bottom of the printable area.
#pragma once

#include "platform/DeviceContext.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRegion>

#include <vector>

struct DeviceMapping {
    double pixelsPerUnit = 1.0;
    bool yUp = false;
    int pageHeight = 0;  // device units; the top of the page when y is up

    static DeviceMapping Pixels() { return {}; }
    // Hundredths of an inch, y upward, on a device of `dotsPerInch`.
    static DeviceMapping LowEnglish(double dotsPerInch, int pageHeightUnits)
    {
        return {dotsPerInch / 100.0, true, pageHeightUnits};
    }
};

class QtDeviceContext : public DeviceContext {
public:
    explicit QtDeviceContext(QPainter& painter, DeviceMapping mapping = DeviceMapping::Pixels());

    // Only `region` (painter coordinates) will be shown, as in a paint event
    // of a part of a widget: lines and frames wholly outside it are skipped
    // before they cost anything.
    void ShowOnly(const QRegion& region);

    void SelectPen(const Pen& pen) override;
    void SelectFont(const Font& font) override;
    void SelectSystemFont() override;
    void MoveTo(int x, int y) override;
    // On an image or a widget at one pixel a unit, a short line or a frame
    // is drawn once per shape, pen and screen scale into a small image (a
    // mark) and copied to its place after that: the same pixels at a
    // fraction of the cost of antialiased lines. A line gets its mark once
    // its shape has been drawn a few times.
    void LineTo(int x, int y) override;
    void Frame(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, std::string_view text) override;
    void FillRect(int left, int top, int right, int bottom, Rgb colour) override;
    void SetClipRect(int left, int top, int right, int bottom) override;
    void ClearClip() override;
    bool Shows(int left, int top, int right, int bottom) const override;

private:
    // A line or a frame as drawn once: the device pixels it covers, `offset`
    // pixels from its first point.
    struct Mark {
        Pen pen;
        int scale;  // device pixels a pixel
        int dx, dy;  // from the first point to the second (the opposite corner)
        QPointF offset;
        QImage image;
    };
    // For each shape of short line in one pen at one scale: the index of its
    // mark plus one, or minus the times it was drawn in place.
    struct LineMarks {
        Pen pen;
        int scale;
        std::vector<int> shapes;
    };

    QPointF Map(int x, int y) const;
    QRectF MapRect(int left, int top, int right, int bottom) const;
    QPen PainterPen() const;
    // The painter gets the selected pen only when something is drawn with
    // it, so that switching pens around frames costs nothing.
    void UsePen();
    bool Shown(const QRectF& box) const;
    int MarkScale() const;
    int MakeMark(bool frame, int dx, int dy, int scale);
    // Copies the mark with its first point at (x, y).
    void DrawMark(int index, int x, int y);
    int& LineSlot(int dx, int dy, int scale);
    // Draws the line from the pen to `to` from its mark; false when it is
    // to be drawn in place.
    bool LineFromMark(QPointF to);

    QPainter& painter_;
    DeviceMapping mapping_;
    QPointF pen_;
    Pen selected_;
    Pen inPainter_;
    bool painterHasPen_ = false;
    QFont systemFont_;
    std::vector<Mark> marks_;
    std::vector<int> frameMarks_;  // indices in marks_
    std::vector<LineMarks> lineMarks_;
    int lineMarkCount_ = 0;
    QRegion shown_;
    bool showsAll_ = true;
};
