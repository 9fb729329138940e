#include "ui/InputBox.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace {

// Refuses a typed character that is not a digit (when asked to) or that would make the text wider
// than the box. Deleting is always allowed, also when a longer text was put in by the program.
class TypingValidator : public QValidator {
public:
    TypingValidator(QLineEdit* box, bool digitsOnly) : QValidator(box), m_box(box), m_digitsOnly(digitsOnly) {}

    State validate(QString& input, int&) const override
    {
        const QString& before = m_box->text();
        if (m_digitsOnly && CountNonDigits(input) > CountNonDigits(before))
            return Invalid;
        if (input.size() <= before.size() || FitsTheBox(input))
            return Acceptable;
        return Invalid;
    }

private:
    // Counting instead of testing lets a text written by the program keep whatever it holds.
    static qsizetype CountNonDigits(const QString& text)
    {
        return std::count_if(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; });
    }

    bool FitsTheBox(const QString& input) const
    {
        QStyleOptionFrame option;
        option.initFrom(m_box);
        option.lineWidth = m_box->hasFrame() ? m_box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_box) : 0;
        const QRect textArea = m_box->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_box);
        const QMargins margins = m_box->textMargins();
        // The caret needs a pixel or two beside the last character.
        const int room = textArea.width() - margins.left() - margins.right() - 4;
        return m_box->fontMetrics().horizontalAdvance(input) <= room;
    }

    QLineEdit* m_box;
    bool m_digitsOnly;
};

} // namespace

InputBox::InputBox(bool digitsOnly, QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setValidator(new TypingValidator(this, digitsOnly));
}
