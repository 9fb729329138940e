#include "ui/shared/ControlBuilder.h"

#include "ui/shared/GroupFrame.h"
#include "ui/shared/InputBox.h"
#include "ui/shared/ProgramIcon.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include <algorithm>

namespace {

// Where the template put a label, kept so that fitting never shrinks it below that.
constexpr const char* kTemplateRect = "kalvexTemplateRect";

// The Russian source of a control's text, kept so that a change of language can write it anew.
constexpr const char* kSourceText = "kalvexSourceText";
// The room a wrapping button has for its lines, in pixels.
constexpr const char* kButtonTextRoom = "kalvexButtonTextRoom";

QString TextOf(const ControlSpec& row) { return ControlText(row.text); }

QWidget* CreateGroupBox(const ControlSpec& row, QWidget* parent)
{
    return new GroupFrame(TextOf(row), parent);
}

QWidget* CreateLabel(const ControlSpec& row, QWidget* parent)
{
    auto* label = new QLabel(TextOf(row), parent);
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment horizontal = (row.style & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(row.style & kWrap);
    if (row.style & kSunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(horizontal | Qt::AlignVCenter);
    }
    return label;
}

QWidget* CreateValue(const ControlSpec& row, QWidget* parent)
{
    auto* value = new QLabel(TextOf(row), parent);
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return value;
}

QWidget* CreateInputBox(const ControlSpec& row, QWidget* parent)
{
    return new InputBox(row.style & kDigitsOnly, parent);
}

QWidget* CreateListWithText(const ControlSpec&, QWidget* parent) { return NewListWithText(parent); }

QWidget* CreateCheckBox(const ControlSpec& row, QWidget* parent) { return new QCheckBox(TextOf(row), parent); }

QWidget* CreateRadioButton(const ControlSpec& row, QWidget* parent)
{
    auto* button = new QRadioButton(TextOf(row), parent);
    // A click may focus it, Tab never does.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// Breaks a button caption at the last blank that lets the first line fit, as a multi-line
// button does.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    for (qsizetype blank = text.lastIndexOf(u' '); blank > 0; blank = text.lastIndexOf(u' ', blank - 1)) {
        if (metrics.horizontalAdvance(text.left(blank)) <= width)
            return text.left(blank) + u'\n' + text.mid(blank + 1);
    }
    return text;
}

QWidget* CreatePushButton(const ControlSpec& row, QWidget* parent)
{
    auto* button = new QPushButton(TextOf(row), parent);
    button->setDefault(row.style & kDefault);
    return button;
}

QWidget* CreateEditBox(const ControlSpec&, QWidget* parent) { return new QLineEdit(parent); }

QWidget* CreateTextBox(const ControlSpec&, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Read-only, yet Tab must still leave it for the next control.
    box->setTabChangesFocus(true);
    return box;
}

QWidget* CreateListBox(const ControlSpec&, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return list;
}

QWidget* CreateIcon(const ControlSpec&, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

QWidget* CreateControl(const ControlSpec& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::GroupBox:
        return CreateGroupBox(row, parent);
    case ControlKind::Label:
        return CreateLabel(row, parent);
    case ControlKind::Value:
        return CreateValue(row, parent);
    case ControlKind::InputBox:
        return CreateInputBox(row, parent);
    case ControlKind::ListWithText:
        return CreateListWithText(row, parent);
    case ControlKind::CheckBox:
        return CreateCheckBox(row, parent);
    case ControlKind::RadioButton:
        return CreateRadioButton(row, parent);
    case ControlKind::PushButton:
        return CreatePushButton(row, parent);
    case ControlKind::EditBox:
        return CreateEditBox(row, parent);
    case ControlKind::TextBox:
        return CreateTextBox(row, parent);
    case ControlKind::ListBox:
        return CreateListBox(row, parent);
    case ControlKind::Icon:
        return CreateIcon(row, parent);
    }
    return nullptr;
}

void Place(QWidget* control, const ControlSpec& row, const DialogUnits& units)
{
    const QRect rect = units.Rect(row.x, row.y, row.w, row.h);
    control->setGeometry(rect);
    if (row.kind == ControlKind::Label || row.kind == ControlKind::Value || row.kind == ControlKind::CheckBox ||
        row.kind == ControlKind::RadioButton) {
        control->setProperty(kTemplateRect, rect);
        FitCaptionToText(control);
    }
    if (row.kind == ControlKind::Icon) {
        const int side = std::min(rect.width(), rect.height());
        qobject_cast<QLabel*>(control)->setPixmap(ProgramIcon().pixmap(QSize(side, side)));
    }
    if (auto* button = qobject_cast<QPushButton*>(control); button && (row.style & kWrap)) {
        const int textRoom = rect.width() - 2 * units.X(2);
        button->setProperty(kButtonTextRoom, textRoom);
        button->setText(WrapToWidth(button->text(), button->fontMetrics(), textRoom));
    }
}

// Writes a control's text in the program's language as it was built; a control whose text the
// program sets itself (a result, a file name) is left as it is.
void Retranslate(QWidget* control, const char* source)
{
    const QString text = ControlText(source);
    if (auto* frame = qobject_cast<GroupFrame*>(control)) {
        frame->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        FitCaptionToText(label);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        const QVariant room = button->property(kButtonTextRoom);
        button->setText(room.isValid() ? WrapToWidth(text, button->fontMetrics(), room.toInt()) : text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
        FitCaptionToText(button);
    }
}

} // namespace

// A Windows-style drop-down with a text field: typing completes nothing, inserts nothing and
// selects nothing; only picking an entry selects it.
QComboBox* NewListWithText(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setDuplicatesEnabled(true);
    list->setMaxVisibleItems(30);
    // Leaving or confirming the text field would otherwise select an entry whose text was typed.
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
    // A name put there by picking or by the program is read from its start, however long it is;
    // what the user types keeps the cursor where the typing is. Setting the text the field already
    // holds changes nothing but the cursor, so the cursor is watched as well as the text.
    QLineEdit* field = list->lineEdit();
    QObject::connect(field, &QLineEdit::textChanged, field, [field] {
        if (!field->isModified())
            field->setCursorPosition(0);
    });
    QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [field] {
        if (!field->hasFocus() && !field->isModified())
            field->setCursorPosition(0);
    });
    return list;
}

ControlMap BuildControls(QWidget* client, std::span<const ControlSpec> controls, const DialogUnits& units)
{
    ControlMap map;
    for (const ControlSpec& row : controls) {
        QWidget* control = CreateControl(row, client);
        Place(control, row, units);
        if (row.text && *row.text)
            control->setProperty(kSourceText, QByteArray(row.text));
        if (row.id != kNoId) {
            control->setObjectName(QString::number(row.id));
            map.Add(row.id, control);
        }
    }
    return map;
}

void ApplyTabOrder(const ControlMap& controls, std::span<const int> order)
{
    for (auto it = controls.All().cbegin(); it != controls.All().cend(); ++it) {
        if (!order.empty() && std::find(order.begin(), order.end(), it.key()) == order.end()) {
            QWidget* control = it.value();
            control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls.Get(order[i - 1]), controls.Get(order[i]));
}

void FitCaptionToText(QWidget* control)
{
    const QRect templateRect = control->property(kTemplateRect).toRect();
    if (!templateRect.isValid())
        return;
    int needed = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
        // As wide as it takes for the wrapped lines to fit the template's height, and every word
        // its line.
        const QFontMetrics metrics = label->fontMetrics();
        const auto fits = [&](int width) {
            const QRect bound = metrics.boundingRect(QRect(0, 0, width, 4 * templateRect.height()), Qt::TextWordWrap,
                                                     label->text());
            return bound.width() <= width && bound.height() <= templateRect.height();
        };
        needed = templateRect.width();
        while (!fits(needed) && needed < 2 * templateRect.width())
            ++needed;
        alignment = label->alignment();
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
        alignment = label->alignment();
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        needed = control->sizeHint().width();
    } else {
        return;
    }
    QRect rect = templateRect;
    if (needed > rect.width()) {
        if (alignment & Qt::AlignRight)
            rect.setLeft(rect.right() + 1 - needed);
        else if (alignment & Qt::AlignHCenter)
            rect.adjust(-(needed - rect.width()) / 2, 0, (needed - rect.width() + 1) / 2, 0);
        else
            rect.setWidth(needed);
    }
    if (rect != control->geometry())
        control->setGeometry(rect);
}

ControlMap BuildTemplate(QDialog* dialog, const DialogTemplate& dialogTemplate)
{
    dialog->setFont(DialogFont());
    dialog->setWindowTitle(ControlText(dialogTemplate.caption));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    const DialogUnits units(dialog->font());
    dialog->setFixedSize(units.X(dialogTemplate.w), units.Y(dialogTemplate.h));
    ControlMap controls = BuildControls(dialog, dialogTemplate.controls, units);
    QWidget* previous = nullptr;
    for (QObject* child : dialog->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    return controls;
}

void RetranslateControls(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QVariant source = control->property(kSourceText);
        if (source.isValid())
            Retranslate(control, source.toByteArray().constData());
    }
}
