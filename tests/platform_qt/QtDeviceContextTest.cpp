#include "platform/qt/QtDeviceContext.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

struct Canvas {
    QImage image{200, 200, QImage::Format_RGB32};
    Canvas() { image.fill(Qt::white); }
    bool Dark(int x, int y) const { return qGray(image.pixel(x, y)) < 160; }
    int DarkIn(int x1, int y1, int x2, int y2) const
    {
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
        QPainter painter(&c.image);
        // 200 dots per inch: each hundredth of an inch is two pixels.
        QtDeviceContext dc(painter, DeviceMapping::LowEnglish(200, 100));
        dc.SelectPen(Pen{PenStyle::Solid, 1, {}});
        dc.MoveTo(10, 10);
        dc.LineTo(60, 10);
    }
    EXPECT_TRUE(c.Dark(60, 180));    // y 10 of a page 100 high is 90 down, at 2 px each
    EXPECT_TRUE(c.Dark(115, 180));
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
    EXPECT_EQ(c.DarkIn(100, 17, 100, 23), 4);       // four pixels wide
    const int dotted = c.DarkIn(20, 60, 180, 60);
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 120);                          // gaps between the dots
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
            QtDeviceContext dc(painter, yUp ? DeviceMapping::LowEnglish(100, 200) : DeviceMapping{});
            dc.SelectFont(vwCreateFont("Arial", 10, 0));
            dc.TextOut(50, yUp ? 150 : 50, "Grain line");  // both 50 px from the top
            dc.SelectSystemFont();
        }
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
        dc.FillRect(10, 10, 50, 50, {0, 0, 0});
        dc.SetClipRect(100, 100, 150, 150);
        dc.SelectPen(Pen{PenStyle::Solid, 2, {}});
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
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

}  // namespace

// Frames are copied from a mark drawn once; they must look as the four lines
// drawn in place do, wherever they land and whatever lies below them.
TEST(QtDeviceContext, FramesLookLikeTheirFourLines)
{
    struct Case {
        const char* what;
        Pen pen;
        int x1, y1, x2, y2;
        bool clipped = false;
        bool shifted = false;  // the painter moved by whole pixels, as a widget in its window
        double scale = 1;      // device pixels a pixel: 2 on a fine screen, 1.5 takes no marks
    };
    const Pen black{PenStyle::Solid, 1, {}};
    const Pen blue{PenStyle::Solid, 2, {0, 0, 255}};
    const Case cases[] = {
        {"a node's box", black, 40, 40, 43, 43},
        {"one pixel wider", black, 40, 40, 44, 43},
        {"a front's box, y up", black, 60, 63, 63, 60},
        {"drawn from the right", black, 63, 80, 60, 84},
        {"a selected box", blue, 40, 40, 43, 43},
        {"dotted", Pen{PenStyle::Dotted, 1, {}}, 20, 100, 40, 120},
        {"flat", black, 100, 100, 108, 100},
        {"a point", black, 120, 120, 120, 120},
        {"cut by the clip", black, 148, 148, 152, 151, true},
        {"cut by the image's edge", blue, 197, 2, 201, -2},
        {"in a moved painter", black, 40, 40, 43, 43, false, true},
        {"on a screen of two device pixels a pixel", black, 40, 40, 43, 43, false, true, 2},
        {"selected there", blue, 63, 80, 60, 84, false, true, 2},
        {"on a screen scaled by one and a half", black, 40, 40, 43, 43, false, false, 1.5},
    };
    for (const Case& c : cases) {
        const auto draw = [&](bool asFrame) {
            Canvas canvas;
            QPainter painter(&canvas.image);
            if (c.shifted) painter.translate(7, -3);
            painter.scale(c.scale, c.scale);
            QtDeviceContext dc(painter);
            // A line below the frame, and one drawn after it across it.
            dc.MoveTo(0, c.y1 + 1);
            dc.LineTo(199, c.y1 + 2);
            if (c.clipped) dc.SetClipRect(0, 0, 150, 150);
            dc.SelectPen(c.pen);
            // Twice over, as a second node's box copies the first's mark.
            for (int copy = 0; copy < 2; ++copy) {
                const int dx = 5 * copy;
                if (asFrame) {
                    dc.Frame(c.x1 + dx, c.y1, c.x2 + dx, c.y2);
                } else {
                    dc.MoveTo(c.x1 + dx, c.y1);
                    dc.LineTo(c.x2 + dx, c.y1);
                    dc.LineTo(c.x2 + dx, c.y2);
                    dc.LineTo(c.x1 + dx, c.y2);
                    dc.LineTo(c.x1 + dx, c.y1);
                }
            }
            dc.SelectPen(Pen{});
            dc.LineTo(c.x1 + 30, c.y2 + 30);  // the pen goes on from the first corner
            return canvas.image;
        };
        const QImage framed = draw(true), lined = draw(false);
        EXPECT_LE(LargestDifference(framed, lined), 2) << c.what;
        EXPECT_NE(framed, Canvas().image) << c.what << ": something is drawn";
    }
}
