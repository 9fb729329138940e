/*
 * Paints a group box the way dialog templates do: an etched frame whose top edge sits half a
 * caption height down, with the caption centred across the top on the window colour, so the line
 * looks broken by the text. The frame takes no keyboard focus.
 */
#include "ui/shared/GroupFrame.h"

#include <QPainter>

namespace {
constexpr int kTitlePadding = 3;
}

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    // A frame only groups controls, so Tab passes over it.
    setFocusPolicy(Qt::NoFocus);
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();

    // An etched line: a dark rectangle with a light one a pixel to the lower right.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);

    if (title().isEmpty())
        return;
    const int titleWidth = metrics.horizontalAdvance(title()) + 2 * kTitlePadding;
    const QRect titleRect((width() - titleWidth) / 2, 0, titleWidth, metrics.height());
    painter.fillRect(titleRect, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title());
}
