#include "platform/qt/ViewControls.h"

#include <QFontMetrics>
#include <QPainter>

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {}

void PictureControl::SetPicture(const QPixmap& picture, const QString& source)
{
    picture_ = picture;
    source_ = source;
    update();
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    const QPixmap scaled = picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

TickerControl::TickerControl(QWidget* parent) : QWidget(parent)
{
    timer_.setInterval(40);
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

void TickerControl::SetText(const QString& text)
{
    text_ = text;
    offset_ = 0;
    update();
}

void TickerControl::Step()
{
    if (text_.isEmpty())
        return;
    offset_ += 2;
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

void TickerControl::showEvent(QShowEvent*) { timer_.start(); }

void TickerControl::hideEvent(QHideEvent*) { timer_.stop(); }
