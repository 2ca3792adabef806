/*
 * Implements three widgets that draw themselves. The picture and ticker controls keep their
 * content and call update() when it changes, leaving the drawing to paintEvent. The canvas holds
 * no content: it turns paint and mouse events into ViewMessage values and passes them
 * synchronously to its handler, doing nothing if none is set.
 */
#include "platform/qt/ViewControls.h"

#include "platform/qt/QtDeviceContext.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {}

void PictureControl::SetPicture(Picture picture, const QString& source)
{
    picture_ = std::move(picture);
    source_ = source;
    update();
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.Draw(painter, QRectF(rect()));
}

TickerControl::TickerControl(QWidget* parent) : QWidget(parent)
{
    // With 2 pixels a step, 40 ms gives about 50 pixels a second.
    timer_.setInterval(40);
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

void TickerControl::SetText(const QString& text)
{
    text_ = text;
    offset_ = 0;
    update();
}

QSize TickerControl::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 20, fontMetrics().height() + 4};
}

void TickerControl::Step()
{
    if (text_.isEmpty())
        return;
    offset_ += 2;
    // The text's left edge is at width() - offset_. For a width of 200 and a text of 100 it starts
    // at 200, just out of sight, and at offset 300 has left completely; 302 wraps to 0.
    if (offset_ > width() + fontMetrics().horizontalAdvance(text_))
        offset_ = 0;
    update();
}

void TickerControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect line(width() - offset_, 0, fontMetrics().horizontalAdvance(text_) + 1, height());
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text_);
}

// The timer runs only while the control is shown; hiding keeps offset_, so the text resumes where
// it stopped.
void TickerControl::showEvent(QShowEvent*) { timer_.start(); }

void TickerControl::hideEvent(QHideEvent*) { timer_.stop(); }

namespace {

int ButtonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0) |
           (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

}  // namespace

CanvasControl::CanvasControl(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // The procedure paints every pixel; nothing else need draw behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CanvasControl::sizeHint() const
{
    // QSize counts as empty when either side is 0, so a minimum of 300 x 0 still gives 200 x 150.
    const QSize least = minimumSize();
    return least.isEmpty() ? QSize(200, 150) : least;
}

void CanvasControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QtDeviceContext dc(painter);
    dc.ShowOnly(event->region());
    ViewMessage message;
    message.kind = ViewMsg::Paint;
    // The context lives on this stack frame, so the handler must not keep the pointer.
    message.dc = &dc;
    message.width = width();
    message.height = height();
    const QRect area = event->rect();
    // QRect's right() and bottom() are the last pixels inside, while the message takes exclusive
    // edges: left 10 and width 20 give right() 29, sent as 30.
    message.update = {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    if (handler_)
        handler_(message);
}

void CanvasControl::mousePressEvent(QMouseEvent* event) { Mouse(ViewMsg::MouseDown, *event); }
void CanvasControl::mouseReleaseEvent(QMouseEvent* event) { Mouse(ViewMsg::MouseUp, *event); }
void CanvasControl::mouseMoveEvent(QMouseEvent* event) { Mouse(ViewMsg::MouseMove, *event); }
void CanvasControl::mouseDoubleClickEvent(QMouseEvent* event) { Mouse(ViewMsg::MouseDoubleClick, *event); }

void CanvasControl::leaveEvent(QEvent*)
{
    ViewMessage message;
    message.kind = ViewMsg::MouseLeave;
    if (handler_)
        handler_(message);
}

void CanvasControl::Mouse(ViewMsg kind, const QMouseEvent& event)
{
    ViewMessage message;
    message.kind = kind;
    const QPoint at = event.position().toPoint();
    message.x = at.x();
    message.y = at.y();
    // `button` is the one that caused the event, 0 for a move; `buttons` are those held
    // afterwards, so a release no longer includes its own.
    message.button = ButtonBits(event.button());
    message.buttons = ButtonBits(event.buttons());
    message.shift = event.modifiers() & Qt::ShiftModifier;
    message.ctrl = event.modifiers() & Qt::ControlModifier;
    if (handler_)
        handler_(message);
}
