#include "ui/shared/CentredMessageBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace {

// A word wider than this many characters is broken; fewer on a small screen, but never fewer than
// the second figure.
constexpr int kWordBreakChars = 60;
constexpr int kFewestWordBreakChars = 20;
// What a box needs beside its text: the icon, the margins and the gap between them. With it, a
// broken word keeps the box within half the screen's width, as the toolkit's own boxes keep.
constexpr int kRoomBesideText = 150;

bool HasWordWiderThan(const QString& line, const QFontMetrics& metrics, int width)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(), [&](const QString& word) { return metrics.horizontalAdvance(word) > width; });
}

// The toolkit wraps a message at its blanks, but cannot break a word, and a word wider than the
// box (a long file name) is cut off. A line holding such a word is laid out here instead: after a
// blank where it can, inside the word where it must. Other lines are left to the toolkit.
QString BreakLongWords(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        if (!HasWordWiderThan(line, metrics, width)) {
            lines << line;
            continue;
        }
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            QString piece = line.mid(row.textStart(), row.textLength());
            while (piece.endsWith(u' '))
                piece.chop(1);
            lines << piece;
        }
        layout.endLayout();
    }
    return lines.join(u'\n');
}

} // namespace

CentredMessageBox::CentredMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
                                     QWidget* owner)
    : QMessageBox(icon, caption, QString(), buttons, owner), m_owner(owner)
{
    setTextFormat(Qt::PlainText);
    ensurePolished();
    const auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFont textFont = label ? label->font() : font();
    const int charWidth = QFontMetrics(textFont).averageCharWidth();
    const QRect area = AvailableArea();
    const int byScreen = area.isValid() ? area.width() / 2 - kRoomBesideText : kWordBreakChars * charWidth;
    setText(BreakLongWords(text, textFont,
                           std::clamp(byScreen, kFewestWordBreakChars * charWidth, kWordBreakChars * charWidth)));
}

void CentredMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (!event->spontaneous())
        move(CentredPosition());
}

QWidget* CentredMessageBox::OwnerWindow() const { return m_owner ? m_owner->window() : nullptr; }

QRect CentredMessageBox::AvailableArea() const
{
    const QWidget* owner = OwnerWindow();
    const QScreen* where = owner ? owner->screen() : screen();
    return where ? where->availableGeometry() : QRect();
}

QPoint CentredMessageBox::CentredPosition() const
{
    const QRect available = AvailableArea();
    const QWidget* owner = OwnerWindow();
    const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : available;
    QPoint at = over.center() - QPoint(width() / 2, height() / 2);
    // A box never starts off the screen, even over a window that partly is.
    if (available.isValid()) {
        at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - width())));
        at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - height())));
    }
    return at;
}
