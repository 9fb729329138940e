/*
 * Turns a control template into Qt widgets. CreateControl picks a widget for each ControlKind,
 * Place sets its geometry from dialog units and then adjusts it, and BuildControls names each
 * widget that has an id after that id and collects it in a ControlMap. Labels and values keep
 * their template rectangle in a property, so FitLabelToText, called at placement and again by
 * callers that change the text, only ever widens them from that rectangle. ApplyTabOrder builds
 * the Tab chain from an explicit list; BuildTemplate builds it from creation order.
 */
#include "ui/ControlBuilder.h"

#include "ui/GroupFrame.h"
#include "ui/InputBox.h"
#include "ui/ProgramIcon.h"

#include <QCheckBox>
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

QString TextOf(const ControlSpec& spec) { return QString::fromUtf16(spec.text); }

QWidget* CreateGroupBox(const ControlSpec& spec, QWidget* parent)
{
    return new GroupFrame(TextOf(spec), parent);
}

QWidget* CreateLabel(const ControlSpec& spec, QWidget* parent)
{
    auto* label = new QLabel(TextOf(spec), parent);
    label->setTextFormat(Qt::PlainText);
    // kCentred picks horizontal centring. Every label is top-aligned unless it is sunken; a sunken
    // label is framed as a panel and centred vertically instead.
    const Qt::Alignment horizontal = (spec.style & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(spec.style & kWrap);
    if (spec.style & kSunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(horizontal | Qt::AlignVCenter);
    }
    return label;
}

QWidget* CreateValue(const ControlSpec& spec, QWidget* parent)
{
    // Values are labels too, so Place records their template rectangle, and their right alignment
    // makes FitLabelToText widen them leftwards.
    auto* value = new QLabel(TextOf(spec), parent);
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return value;
}

QWidget* CreateInputBox(const ControlSpec& spec, QWidget* parent)
{
    return new InputBox(spec.style & kDigitsOnly, parent);
}

// A Windows-style drop-down with a text field: typing completes nothing, inserts nothing and
// selects nothing; only picking an entry selects it.
QWidget* CreateListWithText(const ControlSpec&, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    // The box is editable, with no insertion and no completer, so typed text stays plain text and
    // is never added as an entry; duplicate entries are allowed.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setDuplicatesEnabled(true);
    list->setMaxVisibleItems(30);
    // Leaving or confirming the text field would otherwise select an entry whose text was typed.
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
    return list;
}

QWidget* CreateCheckBox(const ControlSpec& spec, QWidget* parent) { return new QCheckBox(TextOf(spec), parent); }

QWidget* CreateRadioButton(const ControlSpec& spec, QWidget* parent)
{
    auto* button = new QRadioButton(TextOf(spec), parent);
    // A click may focus it, Tab never does.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// Breaks a button caption at the last blank that lets the first line fit, as a multi-line
// button does.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    // Text that already fits is returned unchanged. Otherwise blanks are tried from the last back
    // to the first, so the longest first line that fits wins: for "a b c" where only "a b" fits,
    // the result is "a b\nc". Only one break is made and the second line is not measured. When no
    // blank gives a fitting first line, the caption stays as it was.
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    for (qsizetype blank = text.lastIndexOf(u' '); blank > 0; blank = text.lastIndexOf(u' ', blank - 1)) {
        if (metrics.horizontalAdvance(text.left(blank)) <= width)
            return text.left(blank) + u'\n' + text.mid(blank + 1);
    }
    return text;
}

QWidget* CreatePushButton(const ControlSpec& spec, QWidget* parent)
{
    auto* button = new QPushButton(TextOf(spec), parent);
    button->setDefault(spec.style & kDefault);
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

QWidget* CreateControl(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::GroupBox:
        return CreateGroupBox(spec, parent);
    case ControlKind::Label:
        return CreateLabel(spec, parent);
    case ControlKind::Value:
        return CreateValue(spec, parent);
    case ControlKind::InputBox:
        return CreateInputBox(spec, parent);
    case ControlKind::ListWithText:
        return CreateListWithText(spec, parent);
    case ControlKind::CheckBox:
        return CreateCheckBox(spec, parent);
    case ControlKind::RadioButton:
        return CreateRadioButton(spec, parent);
    case ControlKind::PushButton:
        return CreatePushButton(spec, parent);
    case ControlKind::EditBox:
        return CreateEditBox(spec, parent);
    case ControlKind::TextBox:
        return CreateTextBox(spec, parent);
    case ControlKind::ListBox:
        return CreateListBox(spec, parent);
    case ControlKind::Icon:
        return CreateIcon(spec, parent);
    }
    return nullptr;
}

void Place(QWidget* control, const ControlSpec& spec, const DialogUnits& units)
{
    // Dialog units become pixels through DialogUnits, so the same template scales with the dialog
    // font.
    const QRect rect = units.Rect(spec.x, spec.y, spec.w, spec.h);
    control->setGeometry(rect);
    // Every QLabel except the icon keeps its template rectangle and is fitted to its text at once;
    // the icon is left out so that its pixmap area keeps the template size.
    if (auto* label = qobject_cast<QLabel*>(control); label && spec.kind != ControlKind::Icon) {
        label->setProperty(kTemplateRect, rect);
        FitLabelToText(label);
    }
    if (spec.kind == ControlKind::Icon) {
        // The icon is square and sized to the shorter side: a 20×16 rectangle gets a 16×16 pixmap.
        const int side = std::min(rect.width(), rect.height());
        qobject_cast<QLabel*>(control)->setPixmap(ProgramIcon().pixmap(QSize(side, side)));
    }
    if (auto* button = qobject_cast<QPushButton*>(control); button && (spec.style & kWrap)) {
        // The caption may use the button width less two dialog units on each side.
        const int textRoom = rect.width() - 2 * units.X(2);
        button->setText(WrapToWidth(button->text(), button->fontMetrics(), textRoom));
    }
}

} // namespace

ControlMap BuildControls(QWidget* client, std::span<const ControlSpec> controls, const DialogUnits& units)
{
    ControlMap map;
    for (const ControlSpec& spec : controls) {
        QWidget* control = CreateControl(spec, client);
        Place(control, spec, units);
        // Controls without an id are created and placed but neither named nor kept in the map, so
        // nothing can look them up later.
        if (spec.id != kNoId) {
            control->setObjectName(QString::number(spec.id));
            map.Add(spec.id, control);
        }
    }
    return map;
}

void ApplyTabOrder(const ControlMap& controls, std::span<const int> order)
{
    // With a non-empty order, any mapped control that is not listed loses only the Tab bit of its
    // focus policy and can still take focus by click. An empty order changes no policy and sets no
    // order. Controls without an id are not in the map and are left untouched.
    for (auto it = controls.All().cbegin(); it != controls.All().cend(); ++it) {
        if (!order.empty() && std::find(order.begin(), order.end(), it.key()) == order.end()) {
            QWidget* control = it.value();
            control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
        }
    }
    // Consecutive pairs chain Tab: for the order {a, b, c}, a is linked to b and then b to c.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls.Get(order[i - 1]), controls.Get(order[i]));
}

void FitLabelToText(QLabel* label)
{
    // Wrapping labels keep their template size. A label never placed by Place has no valid stored
    // rectangle and is left alone.
    if (label->wordWrap())
        return;
    const QRect templateRect = label->property(kTemplateRect).toRect();
    if (!templateRect.isValid())
        return;
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    QRect rect = templateRect;
    // Only text wider than the template moves an edge; narrower text restores the template
    // rectangle, so the label never shrinks below it. A right-aligned label grows left: a template
    // with left 365 and width 40 (right 404) and a needed width of 50 gives left 355, with the
    // right edge kept at 404. A centred label splits the excess with the odd pixel going right, so
    // 11 extra pixels give 5 on the left and 6 on the right. Any other label moves its right edge.
    if (needed > rect.width()) {
        if (label->alignment() & Qt::AlignRight)
            rect.setLeft(rect.right() + 1 - needed);
        else if (label->alignment() & Qt::AlignHCenter)
            rect.adjust(-(needed - rect.width()) / 2, 0, (needed - rect.width() + 1) / 2, 0);
        else
            rect.setWidth(needed);
    }
    // The geometry is set only when it changes.
    if (rect != label->geometry())
        label->setGeometry(rect);
}

ControlMap BuildTemplate(QDialog* dialog, const DialogTemplate& dialogTemplate)
{
    // The font is set before DialogUnits is built, because the units derive from that font and
    // size both the dialog and its controls.
    dialog->setFont(DialogFont());
    dialog->setWindowTitle(QString::fromUtf16(dialogTemplate.caption));
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    const DialogUnits units(dialog->font());
    dialog->setFixedSize(units.X(dialogTemplate.w), units.Y(dialogTemplate.h));
    ControlMap controls = BuildControls(dialog, dialogTemplate.controls, units);
    QWidget* previous = nullptr;
    // Tab follows the dialog's children in creation order, which BuildControls makes the template
    // order. Widgets without Tab focus, such as radio buttons set to click focus, are skipped.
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
