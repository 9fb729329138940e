/*
 * Shows a picture drawn by a stored paint routine and repaints whenever the routine changes. The
 * window colour fills the whole widget first, so an empty routine leaves a plain area.
 */
#include "ui/shared/PictureView.h"

#include <QPainter>

PictureView::PictureView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PictureView::SetPicture(PaintPicture paint)
{
    m_paint = std::move(paint);
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_paint) m_paint(painter, QRectF(rect()));
}

PaintPicture TextPicture(const QString& text)
{
    return [text](QPainter& painter, const QRectF& area) {
        painter.save();
        painter.setPen(QColor(0x20, 0x20, 0x20));
        // The margin is 5% of the width on each side, so in a 400-pixel-wide area the text wraps
        // within 360 pixels.
        const double margin = area.width() * 0.05;
        painter.drawText(area.adjusted(margin, margin, -margin, -margin), Qt::AlignCenter | Qt::TextWordWrap, text);
        painter.restore();
    };
}
