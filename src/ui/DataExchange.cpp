/*
 * Moves text and check states between the main window's controls and a ChokeDesign: TakeFields
 * reads the controls into the design, and ShowFields writes the design into the controls. Both
 * walk the same binding tables, so each field pairs with one control id in both directions. Both
 * hold an ExchangeGuard, so their writes raise no change signals. The add-mode check box is bound
 * to a separate int rather than to the design.
 */
#include "ui/DataExchange.h"

#include "ui/ControlBuilder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>
#include <vector>

namespace {

// Pairs a control id with an accessor that returns a reference into the design, so one table
// serves both reading and writing; the captureless lambdas convert to plain function pointers,
// which keeps the array constexpr.
struct TextBinding {
    int id;
    QString& (*field)(ChokeDesign&);
};

#define KALVEX_TEXT(id, member) TextBinding{id, [](ChokeDesign& d) -> QString& { return d.member; }}

constexpr std::array kTextBindings{
    KALVEX_TEXT(1007, L),
    KALVEX_TEXT(1015, Inom),
    KALVEX_TEXT(1016, Imin),
    KALVEX_TEXT(1004, Uimp),
    KALVEX_TEXT(1005, Udc),
    KALVEX_TEXT(1006, F),
    KALVEX_TEXT(1009, j),
    KALVEX_TEXT(1036, dprov),
    KALVEX_TEXT(1014, stek),
    KALVEX_TEXT(1120, coreText.OD),
    KALVEX_TEXT(1021, coreText.ID),
    KALVEX_TEXT(1022, coreText.H),
    KALVEX_TEXT(1028, coreText.Ae),
    KALVEX_TEXT(1029, coreText.An),
    KALVEX_TEXT(1030, coreText.le),
    KALVEX_TEXT(1031, coreText.Ve),
    KALVEX_TEXT(1048, result.Lnom),
    KALVEX_TEXT(1104, result.LnomUnit),
    KALVEX_TEXT(1053, result.L0),
    KALVEX_TEXT(1106, result.L0Unit),
    KALVEX_TEXT(1049, result.N),
    KALVEX_TEXT(1054, result.dw),
    KALVEX_TEXT(1050, result.strands),
    KALVEX_TEXT(1002, result.Kfill),
    KALVEX_TEXT(1008, result.Jmax),
    KALVEX_TEXT(1110, result.lw),
    KALVEX_TEXT(1111, result.Rw),
    KALVEX_TEXT(1017, result.RwUnit),
    KALVEX_TEXT(1051, result.AL),
    KALVEX_TEXT(1055, result.mue),
    KALVEX_TEXT(1052, result.Bmax),
    KALVEX_TEXT(1105, result.Pcore),
    KALVEX_TEXT(1107, result.Pwind),
    KALVEX_TEXT(1108, result.Ptot),
    KALVEX_TEXT(1109, result.dT),
    KALVEX_TEXT(1132, result.Ipk),
    KALVEX_TEXT(1148, result.dI),
};

#undef KALVEX_TEXT

// Flag accessors also receive the add-mode int, so the one check box that is not part of the
// design can share this table.
struct FlagBinding {
    int id;
    int& (*field)(ChokeDesign&, int& addMode);
};

constexpr std::array kFlagBindings{
    FlagBinding{1012, [](ChokeDesign& d, int&) -> int& { return d.use_D; }},
    FlagBinding{1013, [](ChokeDesign& d, int&) -> int& { return d.us_Imin; }},
    FlagBinding{1032, [](ChokeDesign&, int& addMode) -> int& { return addMode; }},
};

// The application kind: the button at position 0 stands for 0, the one at position 1 for 1.
constexpr std::array kApplicationKindButtons{1000, 1003};

// Blocks the change signals of every bound control for as long as it lives.
class ExchangeGuard {
public:
    explicit ExchangeGuard(const ControlMap& controls)
    {
        // The vector is reserved to the exact count, so each blocker is placed once. The blockers
        // are released together when the guard ends, after the whole exchange.
        m_blockers.reserve(kTextBindings.size() + kFlagBindings.size() + kApplicationKindButtons.size());
        for (const auto& binding : kTextBindings)
            m_blockers.emplace_back(controls.Get(binding.id));
        for (const auto& binding : kFlagBindings)
            m_blockers.emplace_back(controls.Get(binding.id));
        for (int id : kApplicationKindButtons)
            m_blockers.emplace_back(controls.Get(id));
    }

private:
    std::vector<QSignalBlocker> m_blockers;
};

QString ControlText(QWidget* control)
{
    // Any control that is not a line edit is taken to be a label.
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    return qobject_cast<QLabel*>(control)->text();
}

void SetControlText(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        // Text is written only when it differs, so an unchanged box keeps its cursor and
        // selection. A label whose text changes is refitted from its template rectangle.
        if (box->text() != text)
            box->setText(text);
        return;
    }
    auto* label = qobject_cast<QLabel*>(control);
    if (label->text() != text) {
        label->setText(text);
        FitLabelToText(label);
    }
}

} // namespace

void TakeFields(const ControlMap& controls, ChokeDesign& design, int& addMode)
{
    const ExchangeGuard guard(controls);
    for (const auto& binding : kTextBindings)
        binding.field(design) = ControlText(controls.Get(binding.id));
    for (const auto& binding : kFlagBindings)
        binding.field(design, addMode) = controls.Get<QAbstractButton>(binding.id)->isChecked() ? 1 : 0;
    // When neither button is checked, the value stays -1; were both checked, the later position
    // would win.
    design.another = -1;
    for (int position = 0; position < int(kApplicationKindButtons.size()); ++position) {
        if (controls.Get<QAbstractButton>(kApplicationKindButtons[position])->isChecked())
            design.another = position;
    }
}

void ShowFields(const ControlMap& controls, ChokeDesign& design, int& addMode)
{
    const ExchangeGuard guard(controls);
    for (const auto& binding : kTextBindings)
        SetControlText(controls.Get(binding.id), binding.field(design));
    for (const auto& binding : kFlagBindings) {
        int& flag = binding.field(design, addMode);
        // Values outside 0 to 2 are reset to 0 in the design itself, so the stored value matches
        // the box shown; both 1 and 2 show as checked.
        if (flag < 0 || flag > 2)
            flag = 0;
        controls.Get<QAbstractButton>(binding.id)->setChecked(flag != 0);
    }
    // Automatic radio buttons refuse to clear the one that is set, so the group is released
    // while both are written.
    for (int position = 0; position < int(kApplicationKindButtons.size()); ++position) {
        auto* button = controls.Get<QAbstractButton>(kApplicationKindButtons[position]);
        button->setAutoExclusive(false);
        button->setChecked(design.another == position);
    }
    // Exclusivity is restored only after both buttons are written, so neither write unchecks the
    // other.
    for (int id : kApplicationKindButtons)
        controls.Get<QAbstractButton>(id)->setAutoExclusive(true);
}
