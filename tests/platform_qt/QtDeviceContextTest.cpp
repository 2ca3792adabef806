#include "platform/qt/QtDeviceContext.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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
