/*
 * Draws lines, text, fills and frames through a QtDeviceContext onto a small white image and then
 * reads the pixels back. Each drawing block ends its painter before the image is examined. The
 * first tests count dark pixels in chosen places, with margins for the rounding of edges and
 * glyphs. The last one paints each scene twice, through the context and with QPainter alone, and
 * compares the two images channel by channel.
 */
#include "platform/qt/QtDeviceContext.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// A white page of 200 by 200 pixels. The constructor has to fill it, as a new QImage holds
// undefined pixels.
struct Canvas {
    QImage image{200, 200, QImage::Format_RGB32};
    Canvas() { image.fill(Qt::white); }
    // The limit of 160 takes in more than black: pure blue has a grey value of 39, and a black
    // line covering half a pixel gives about 127. White is 255.
    bool Dark(int x, int y) const { return qGray(image.pixel(x, y)) < 160; }
    int DarkIn(int x1, int y1, int x2, int y2) const
    {
        // Both corners belong to the area: x 100 to 100 and y 17 to 23 are seven pixels.
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += Dark(x, y);
        return n;
    }
};

}  // namespace

TEST(QtDeviceContext, LowEnglishCountsUpFromTheBottomOfThePage)
{
    Canvas c;
    {
        // The inner block destroys the context before the painter it draws with, and ends the
        // painter before the pixels are read.
        QPainter painter(&c.image);
        // 200 dots per inch: each hundredth of an inch is two pixels.
        QtDeviceContext dc(painter, DeviceMapping::LowEnglish(200, 100));
        dc.SelectPen(Pen{PenStyle::Solid, 1, {}});
        dc.MoveTo(10, 10);
        dc.LineTo(60, 10);
    }
    EXPECT_TRUE(c.Dark(60, 180));    // y 10 of a page 100 high is 90 down, at 2 px each
    EXPECT_TRUE(c.Dark(115, 180));
    // Row 20 is where y 10 would land if it were counted down from the top.
    EXPECT_FALSE(c.Dark(60, 20));
    EXPECT_FALSE(c.Dark(130, 180));  // the line ends at x 60, pixel 120
}

TEST(QtDeviceContext, PensHaveTheirStyleWidthAndColour)
{
    Canvas c;
    {
        QPainter painter(&c.image);
        QtDeviceContext dc(painter);
        dc.SelectPen(Pen{PenStyle::Solid, 4, {}});
        dc.MoveTo(20, 20);
        dc.LineTo(180, 20);
        dc.SelectPen(Pen{PenStyle::Dotted, 1, {}});
        dc.MoveTo(20, 60);
        dc.LineTo(180, 60);
        dc.SelectPen(Pen{PenStyle::Solid, 2, {0xc0, 0, 0}});
        dc.MoveTo(20, 100);
        dc.LineTo(180, 100);
    }
    // The seven rows looked at are more than the pen is wide, so a pen drawn too thick fails as
    // well as one too thin.
    EXPECT_EQ(c.DarkIn(100, 17, 100, 23), 4);       // four pixels wide
    // The row has 161 pixels. A solid line would darken about all of them, so a count between 40
    // and 120 shows both dots and gaps.
    const int dotted = c.DarkIn(20, 60, 180, 60);
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 120);                          // gaps between the dots
    // Red 0xc0 is 192. The loose limits leave room for blending but still tell the pen's colour
    // from black and from white.
    const QColor red = c.image.pixelColor(100, 100);
    EXPECT_GT(red.red(), 150);
    EXPECT_LT(red.green(), 60);
}

TEST(QtDeviceContext, TextHangsBelowItsTopLeftCorner)
{
    for (bool yUp : {false, true}) {
        Canvas c;
        {
            QPainter painter(&c.image);
            // At 100 dots per inch a unit is one pixel, and on a page 200 high y 150 lies 200 -
            // 150 = 50 pixels down, the same place as y 50 in the plain mapping.
            QtDeviceContext dc(painter, yUp ? DeviceMapping::LowEnglish(100, 200) : DeviceMapping{});
            dc.SelectFont(vwCreateFont("Arial", 10, 0));
            dc.TextOut(50, yUp ? 150 : 50, "Grain line");  // both 50 px from the top
            dc.SelectSystemFont();
        }
        // The glyphs must lie in the rows just below the given point. The strips above it and to
        // its left must stay empty up to pixel 45, which leaves five pixels for a glyph that
        // reaches out a little.
        EXPECT_GT(c.DarkIn(50, 50, 199, 70), 20) << yUp;
        EXPECT_EQ(c.DarkIn(0, 0, 199, 45), 0) << yUp;
        EXPECT_EQ(c.DarkIn(0, 0, 45, 199), 0) << yUp;
    }
}

TEST(QtDeviceContext, FillAndClip)
{
    Canvas c;
    {
        QPainter painter(&c.image);
        QtDeviceContext dc(painter);
        // No pen has been selected yet; the fill takes its colour from its last argument.
        dc.FillRect(10, 10, 50, 50, {0, 0, 0});
        dc.SetClipRect(100, 100, 150, 150);
        dc.SelectPen(Pen{PenStyle::Solid, 2, {}});
        // The line crosses the whole page, but only the part between x 100 and 150 may appear. The
        // check of the left side stops at 95 to keep away from the clip's edge.
        dc.MoveTo(0, 125);
        dc.LineTo(199, 125);
        dc.ClearClip();
        dc.MoveTo(0, 180);
        dc.LineTo(199, 180);
    }
    EXPECT_TRUE(c.Dark(30, 30));
    EXPECT_FALSE(c.Dark(60, 30));
    EXPECT_TRUE(c.Dark(125, 125));
    EXPECT_EQ(c.DarkIn(0, 120, 95, 130), 0);  // clipped away
    EXPECT_TRUE(c.Dark(20, 180));             // clipping off again
}

namespace {

// The largest difference of a colour channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b)
{
    // Zero means that the colours are equal. The loops run over the size of the first image, so
    // the second must be at least as large; alpha is not compared.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Each channel is compared by itself, as two different colours can have the same grey
            // value.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

}  // namespace

// The pen a line drawn in place with QPainter would have.
QPen InPlacePen(const Pen& pen)
{
    QPen qpen(QColor(pen.colour.r, pen.colour.g, pen.colour.b));
    qpen.setWidthF(pen.width);
    // A square cap carries a solid line half the pen's width past each end, so even a line of no
    // length leaves a mark. On a dotted line it would lengthen each dot into the gap after it,
    // hence the flat cap.
    qpen.setCapStyle(pen.style == PenStyle::Solid ? Qt::SquareCap : Qt::FlatCap);
    qpen.setStyle(pen.style == PenStyle::Solid ? Qt::SolidLine : Qt::DotLine);
    return qpen;
}

// Short lines and frames are copied from marks drawn once; they must look as
// the lines drawn in place do, wherever they land and whatever lies below
// them.
TEST(QtDeviceContext, MarkedLinesAndFramesLookLikeLinesDrawnInPlace)
{
    // One scene: a frame between two corners or a line between two points, with its pen and the
    // state of the painter. The last three members have defaults, so most rows give only what they
    // need.
    struct Case {
        const char* what;
        Pen pen;
        bool frame;
        int x1, y1, x2, y2;
        bool clipped = false;
        bool shifted = false;  // the painter moved by whole pixels, as a widget in its window
        double scale = 1;      // device pixels a pixel: 2 on a fine screen, 1.5 takes no marks
    };
    const Pen black{PenStyle::Solid, 1, {}};
    const Pen blue{PenStyle::Solid, 2, {0, 0, 255}};
    const Pen dotted{PenStyle::Dotted, 1, {}};
    // The clip ends at 165 and the copies below move right by 5 each. The frame from 148 to 152
    // therefore lies inside the clip three times, and its fourth copy, from 163 to 167, is cut.
    // The frame at the image's edge is cut in its first copy, from 197 to 201, and at the top as
    // well.
    const Case cases[] = {
        {"a node's box", black, true, 40, 40, 43, 43},
        {"one pixel wider", black, true, 40, 40, 44, 43},
        {"a front's box, y up", black, true, 60, 63, 63, 60},
        {"drawn from the right", black, true, 63, 80, 60, 84},
        {"a selected box", blue, true, 40, 40, 43, 43},
        {"a dotted frame", dotted, true, 20, 100, 40, 120},
        {"a flat frame", black, true, 100, 100, 108, 100},
        {"a point", black, true, 120, 120, 120, 120},
        {"a frame cut by the clip", black, true, 148, 148, 152, 151, true},
        {"a frame cut by the image's edge", blue, true, 197, 2, 201, -2},
        {"a frame in a moved painter", black, true, 40, 40, 43, 43, false, true},
        {"a frame on a screen of two device pixels a pixel", black, true, 40, 40, 43, 43, false, true, 2},
        {"selected there", blue, true, 63, 80, 60, 84, false, true, 2},
        {"a frame on a screen scaled by one and a half", black, true, 40, 40, 43, 43, false, false, 1.5},
        {"a segment", black, false, 40, 40, 45, 41},
        {"a segment up and left", black, false, 45, 41, 40, 38},
        {"a ruler's tick", black, false, 60, 0, 60, 16},
        {"a mouse mark", dotted, false, 80, 0, 80, 16},
        {"a wide segment", blue, false, 30, 30, 52, 40},
        {"a segment too long for a mark", black, false, 10, 10, 60, 20},
        {"a segment cut by the clip", black, false, 146, 146, 153, 152, true},
        {"a segment on a fine screen", black, false, 40, 40, 45, 41, false, true, 2},
    };
    for (const Case& c : cases) {
        // Paints the whole scene on a fresh canvas, through the context when true and with
        // QPainter alone when false. Everything else must stay the same in both, or the comparison
        // would measure the test's own difference.
        const auto draw = [&](bool device) {
            Canvas canvas;
            QPainter painter(&canvas.image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // Moving before scaling keeps the shift at 7 and -3 device pixels whatever the scale;
            // the other way round it would be multiplied by it.
            if (c.shifted) painter.translate(7, -3);
            painter.scale(c.scale, c.scale);
            QtDeviceContext dc(painter);
            // Draws one line in either way. The pen is set anew for each line, so no call depends
            // on the one before.
            const auto line = [&](const Pen& pen, int x1, int y1, int x2, int y2) {
                if (device) {
                    dc.SelectPen(pen);
                    dc.MoveTo(x1, y1);
                    dc.LineTo(x2, y2);
                } else {
                    painter.setPen(InPlacePen(pen));
                    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
                }
            };
            // A line below the marks, and one drawn after them across them.
            line(black, 0, c.y1 + 1, 199, c.y1 + 2);
            // The clip comes after the line beneath, which therefore runs across the page, and
            // before the copies, which have to respect it.
            if (c.clipped) {
                if (device)
                    dc.SetClipRect(0, 0, 165, 165);
                else
                    painter.setClipRect(0, 0, 165, 165);
            }
            // Four times over: a line's third drawing makes its mark.
            for (int copy = 0; copy < 4; ++copy) {
                // The step of 5 is smaller than many of the shapes, so copies also land on top of
                // earlier ones: a frame from 20 to 40 is followed by one from 25 to 45.
                const int dx = 5 * copy;
                if (c.frame && device) {
                    dc.SelectPen(c.pen);
                    dc.Frame(c.x1 + dx, c.y1, c.x2 + dx, c.y2);
                } else if (c.frame) {
                    // The four sides run round the frame, each starting where the last ended, back
                    // to the first corner.
                    line(c.pen, c.x1 + dx, c.y1, c.x2 + dx, c.y1);
                    line(c.pen, c.x2 + dx, c.y1, c.x2 + dx, c.y2);
                    line(c.pen, c.x2 + dx, c.y2, c.x1 + dx, c.y2);
                    line(c.pen, c.x1 + dx, c.y2, c.x1 + dx, c.y1);
                } else {
                    line(c.pen, c.x1 + dx, c.y1, c.x2 + dx, c.y2);
                }
            }
            // The pen goes on from a frame's first corner, a line's end.
            if (device) {
                dc.SelectPen(black);
                // There is no MoveTo here, so the line shows where the context left its position.
                // The last copy was moved by 15: after the frame from 40,40 to 43,43 the line has
                // to start at 55,40 and end at 70,73.
                dc.LineTo(c.x1 + 30, c.y2 + 30);
            } else if (c.frame) {
                line(black, c.x1 + 15, c.y1, c.x1 + 30, c.y2 + 30);
            } else {
                line(black, c.x2 + 15, c.y2, c.x1 + 30, c.y2 + 30);
            }
            // Painting has to be finished before the image is copied out, as the painter itself is
            // destroyed only after the return value is made.
            painter.end();
            return canvas.image;
        };
        const QImage marked = draw(true), inPlace = draw(false);
        // A difference of 2 in 255 allows for rounding when a mark is blended instead of a line.
        EXPECT_LE(LargestDifference(marked, inPlace), 2) << c.what;
        // Two blank images would agree too, so the result must also differ from an untouched
        // canvas.
        EXPECT_NE(marked, Canvas().image) << c.what << ": something is drawn";
    }
}
