// The controls of a view that no stock Qt widget provides. Layouts name
// them by class (Designer: a QWidget promoted to the class).
#pragma once

#include "platform/qt/Pictures.h"
#include "platform/qt/Views.h"

#include <QTimer>
#include <QWidget>

#include <functional>

// Shows a picture as large as fits, keeping the aspect ratio.
class PictureControl : public QWidget {
public:
    explicit PictureControl(QWidget* parent);
    // `source` is the text that named the picture, kept for reading back.
    void SetPicture(Picture picture, const QString& source);
    const Picture& Shown() const { return picture_; }
    const QString& Source() const { return source_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    QString source_;
};

// One line of text running from right to left, over and over, while shown.
class TickerControl : public QWidget {
    Q_OBJECT
    // The layout's text.
    Q_PROPERTY(QString text READ Text WRITE SetText)

public:
    explicit TickerControl(QWidget* parent);
    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Step();

    QString text_;
    int offset_ = 0;  // pixels the text has moved in from the right edge
    QTimer timer_;
};

// An area the window procedure paints, through a DeviceContext, and that
// reports the mouse. It takes the free space of its layout.
class CanvasControl : public QWidget {
public:
    using Handler = std::function<void(ViewMessage&)>;
    explicit CanvasControl(QWidget* parent);
    // Receives Paint and mouse messages; the control id is filled in by it.
    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Mouse(ViewMsg kind, const QMouseEvent& event);

    Handler handler_;
};
