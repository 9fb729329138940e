#include "ui/shared/InputBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

InputBox::InputBox(bool digitsOnly, QWidget* parent) : QLineEdit(parent), m_digitsOnly(digitsOnly)
{
    setAlignment(Qt::AlignCenter);
}

// Typed characters are refused with a beep when the box would not show them; keys that move,
// delete or use shortcuts pass as usual.
void InputBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool types = !typed.isEmpty() && typed.front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (types && !Accepts(typed)) {
        event->accept();
        QApplication::beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool InputBox::Accepts(const QString& typed) const
{
    if (m_digitsOnly && !std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    QString after = text();
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    if (hasSelectedText())
        after.remove(at, selectedText().size());
    after.insert(at, typed);
    // A longer text written by the program may still be edited down.
    return after.size() <= text().size() || FitsTheBox(after);
}

bool InputBox::FitsTheBox(const QString& text) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect textArea = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // The caret needs a pixel or two beside the last character.
    const int room = textArea.width() - margins.left() - margins.right() - 4;
    return fontMetrics().horizontalAdvance(text) <= room;
}
