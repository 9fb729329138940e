#pragma once

#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

// A button whose menu opens at a click. The style draws the arrow that marks the menu inside the
// button's right edge, in room the text also takes: the button is wider by the arrow, so that the
// arrow clears the last letter at every scale.
class MenuButton : public QToolButton {
public:
    explicit MenuButton(QWidget* parent = nullptr) : QToolButton(parent) { setPopupMode(QToolButton::InstantPopup); }

    QSize sizeHint() const override { return WithArrow(QToolButton::sizeHint()); }
    QSize minimumSizeHint() const override { return WithArrow(QToolButton::minimumSizeHint()); }

private:
    QSize WithArrow(QSize size) const
    {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        size.rwidth() += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
        return size;
    }
};
