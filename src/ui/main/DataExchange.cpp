/*
 * Copies values between the main window's controls and a ChokeDesign through three tables: text
 * controls bound by id to a QString in the design, check boxes bound to int flags, and the two
 * application-kind buttons. TakeFields reads every control into the design, ShowFields writes the
 * design back, and ShowResultUnits rewrites only the three result-unit labels. Each entry point
 * holds an ExchangeGuard for its whole run. Result units go only from design to screen, through
 * DisplayedUnit, so the design keeps its own spelling of them.
 */
#include "ui/main/DataExchange.h"

#include "ui/shared/ControlBuilder.h"
#include "ui/shared/ControlIds.h"
#include "calc/NumberFormat.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>
#include <vector>

namespace {

// Each binding yields a reference into the design, so one table serves reading and writing alike.
struct TextBinding {
    int id;
    QString& (*field)(ChokeDesign&);
};

// The lambda captures nothing, so it converts to the plain function pointer; member may be a
// nested path such as coreText.OD.
#define KALVEX_TEXT(id, member) TextBinding{id, [](ChokeDesign& d) -> QString& { return d.member; }}

constexpr std::array kTextBindings{
    KALVEX_TEXT(ControlId::L, L),
    KALVEX_TEXT(ControlId::Inom, Inom),
    KALVEX_TEXT(ControlId::Imin, Imin),
    KALVEX_TEXT(ControlId::Uimp, Uimp),
    KALVEX_TEXT(ControlId::Udc, Udc),
    KALVEX_TEXT(ControlId::F, F),
    KALVEX_TEXT(ControlId::j, j),
    KALVEX_TEXT(ControlId::dprov, dprov),
    KALVEX_TEXT(ControlId::stek, stek),
    KALVEX_TEXT(ControlId::OD, coreText.OD),
    KALVEX_TEXT(ControlId::ID, coreText.ID),
    KALVEX_TEXT(ControlId::H, coreText.H),
    KALVEX_TEXT(ControlId::Ae, coreText.Ae),
    KALVEX_TEXT(ControlId::An, coreText.An),
    KALVEX_TEXT(ControlId::le, coreText.le),
    KALVEX_TEXT(ControlId::Ve, coreText.Ve),
    KALVEX_TEXT(ControlId::Lnom, result.Lnom),
    KALVEX_TEXT(ControlId::LnomUnit, result.LnomUnit),
    KALVEX_TEXT(ControlId::L0, result.L0),
    KALVEX_TEXT(ControlId::L0Unit, result.L0Unit),
    KALVEX_TEXT(ControlId::N, result.N),
    KALVEX_TEXT(ControlId::dw, result.dw),
    KALVEX_TEXT(ControlId::strands, result.strands),
    KALVEX_TEXT(ControlId::Kfill, result.Kfill),
    KALVEX_TEXT(ControlId::Jmax, result.Jmax),
    KALVEX_TEXT(ControlId::lw, result.lw),
    KALVEX_TEXT(ControlId::Rw, result.Rw),
    KALVEX_TEXT(ControlId::RwUnit, result.RwUnit),
    KALVEX_TEXT(ControlId::AL, result.AL),
    KALVEX_TEXT(ControlId::mue, result.mue),
    KALVEX_TEXT(ControlId::Bmax, result.Bmax),
    KALVEX_TEXT(ControlId::Pcore, result.Pcore),
    KALVEX_TEXT(ControlId::Pwind, result.Pwind),
    KALVEX_TEXT(ControlId::Ptot, result.Ptot),
    KALVEX_TEXT(ControlId::dT, result.dT),
    KALVEX_TEXT(ControlId::Ipk, result.Ipk),
    KALVEX_TEXT(ControlId::dI, result.dI),
};

#undef KALVEX_TEXT

// The addMode argument lets a flag stored outside the design, the catalogue's add mode, share the
// table with the design's own flags.
struct FlagBinding {
    int id;
    int& (*field)(ChokeDesign&, int& addMode);
};

constexpr std::array kFlagBindings{
    FlagBinding{ControlId::UseWireDiameter, [](ChokeDesign& d, int&) -> int& { return d.use_D; }},
    FlagBinding{ControlId::UseMinCurrent, [](ChokeDesign& d, int&) -> int& { return d.us_Imin; }},
    FlagBinding{ControlId::AddMode, [](ChokeDesign&, int& addMode) -> int& { return addMode; }},
};

// The application kind: the button at position 0 stands for 0, the one at position 1 for 1.
constexpr std::array kApplicationKindButtons{ControlId::OutputChoke, ControlId::OtherApplication};

// Blocks the change signals of every bound control for as long as it lives.
class ExchangeGuard {
public:
    explicit ExchangeGuard(const ControlMap& controls)
    {
        // One blocker per bound control, sized up front so the vector fills with a single
        // allocation.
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

// The units of results: the design keeps them as its files write them, the window shows them in the
// program's language.
bool IsResultUnit(int id) { return id == ControlId::LnomUnit || id == ControlId::L0Unit || id == ControlId::RwUnit; }

// A QLineEdit gives its text; any other bound control is treated as a QLabel.
QString ControlText(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    return qobject_cast<QLabel*>(control)->text();
}

void SetControlText(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        if (box->text() != text)
            box->setText(text);
        return;
    }
    // A label is refitted only when its text really changed.
    auto* label = qobject_cast<QLabel*>(control);
    if (label->text() != text) {
        label->setText(text);
        FitCaptionToText(label);
    }
}

} // namespace

void TakeFields(const ControlMap& controls, ChokeDesign& design, int& addMode)
{
    const ExchangeGuard guard(controls);
    for (const auto& binding : kTextBindings)
        if (!IsResultUnit(binding.id))
            binding.field(design) = ControlText(controls.Get(binding.id));
    for (const auto& binding : kFlagBindings)
        binding.field(design, addMode) = controls.Get<QAbstractButton>(binding.id)->isChecked() ? 1 : 0;
    // Starting at -1 keeps that value when neither button is checked; with OtherApplication
    // checked the loop sets 1.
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
        SetControlText(controls.Get(binding.id),
                       IsResultUnit(binding.id) ? DisplayedUnit(binding.field(design)) : binding.field(design));
    for (const auto& binding : kFlagBindings) {
        int& flag = binding.field(design, addMode);
        // Because flag is a reference, the corrected value is written back into the design or
        // addMode; for example 5 becomes 0 and shows unchecked, while 2 stays and shows checked.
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
    // Exclusivity returns only after both buttons are written, so with design.another at 5 both
    // stay clear.
    for (int id : kApplicationKindButtons)
        controls.Get<QAbstractButton>(id)->setAutoExclusive(true);
}

// Touches only the unit labels, leaving typed inputs and other results as shown, which suits a
// change of language.
void ShowResultUnits(const ControlMap& controls, ChokeDesign& design)
{
    const ExchangeGuard guard(controls);
    for (const auto& binding : kTextBindings)
        if (IsResultUnit(binding.id))
            SetControlText(controls.Get(binding.id), DisplayedUnit(binding.field(design)));
}
