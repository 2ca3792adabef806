// The controls of a view that no stock Qt widget provides.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// Shows a picture scaled into its rectangle, keeping the aspect ratio.
class PictureControl : public QWidget {
public:
    explicit PictureControl(QWidget* parent);
    // `source` is the text that named the picture, kept for reading back.
    void SetPicture(const QPixmap& picture, const QString& source);
    const QPixmap& Picture() const { return picture_; }
    const QString& Source() const { return source_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QString source_;
};

// One line of text running from right to left, over and over, while shown.
class TickerControl : public QWidget {
public:
    explicit TickerControl(QWidget* parent);
    void SetText(const QString& text);
    const QString& Text() const { return text_; }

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
