#pragma once

#include "plot/PictureFiles.h"

#include <QWidget>

// A widget that shows one picture drawn by a paint routine, the same routine that writes it to a
// file, so that the screen and the file agree.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    void SetPicture(PaintPicture paint);
    const PaintPicture& Picture() const { return m_paint; }

    QSize sizeHint() const override { return {480, 340}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintPicture m_paint;
};

// A picture of one short text in the middle of its area: what a view shows instead of a picture
// that does not belong to the design.
PaintPicture TextPicture(const QString& text);
