/*
 * Builds a dialog for adding a user material, with two group boxes side by side: data-sheet fields
 * on the left and a bench measurement table on the right. The fit button reads the table, fits it
 * against the chosen catalogue core through FitMeasuredRing, and writes the results back: mui and
 * the bias coefficients into the fields, and the fitted inductance and its error beside each row
 * used. Add reads the fields through TypedMaterial and hands the material to the store. A parse,
 * fit or store refusal is shown in the red problem label and the dialog stays open; only a written
 * material emits Added and closes it.
 */
#include "ui/materials/UserMaterialForm.h"

#include "analysis/MeasuredRingFit.h"
#include "calc/NumberFormat.h"
#include "calc/Units.h"
#include "cores/CoreCatalogue.h"
#include "ui/materials/UserMaterialsStore.h"
#include "ui/shared/TranslatedTexts.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Indexes into m_numbers, and into TypedMaterial's kKeys and targets arrays. All three must keep
// this order, and kFields is the count (nine).
enum Field { kMui, kBiasA, kBiasB, kBiasC, kLossA, kLossB, kLossC, kLossD, kBsat, kFields };
// Fixed table height. Rows left blank are skipped, so fewer points may be entered.
constexpr int kMeasurementRows = 8;
enum PointColumn { kCurrent, kMeasured, kFitted, kError, kPointColumns };

// Six significant digits. For example, 2500.123456 shows as 2500.12, and very small or large
// values switch to exponent form.
QString Shortest(double value) { return QString::number(value, 'g', 6); }

}  // namespace

// BuildFields and BuildMeasurements run before the core lookup because m_core only exists after
// BuildMeasurements. findText gives -1 for an empty or unlisted core, so the combo then stays on
// its first entry.
UserMaterialForm::UserMaterialForm(UserMaterialsStore& store, const CoreCatalogue& catalogue, const QString& core,
                                   QWidget* parent)
    : QDialog(parent), m_store(store), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("userMaterialForm"));
    WithText(this, "Materials", QT_TRANSLATE_NOOP("Materials", "Новый материал"));
    auto* layout = new QHBoxLayout;
    layout->addWidget(BuildFields());
    layout->addWidget(BuildMeasurements());
    // One label serves every refusal: number parsing, the fit, and the store's write error.
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("userMaterialProblem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #B00000"));
    auto* add = WithText(new QPushButton(this), "Materials", QT_TRANSLATE_NOOP("Materials", "&Добавить"));
    add->setObjectName(QStringLiteral("userMaterialAdd"));
    // As the default button, Add is triggered by Enter in any line edit.
    add->setDefault(true);
    auto* cancel = WithText(new QPushButton(this), "Materials", QT_TRANSLATE_NOOP("Materials", "Отмена"));
    connect(add, &QPushButton::clicked, this, &UserMaterialForm::OnAdd);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_problem, 1);
    buttons->addWidget(add);
    buttons->addWidget(cancel);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(layout);
    whole->addLayout(buttons);
    // A ring measured on the bench is most often the one the design is wound on.
    if (const int index = m_core->findText(core); index >= 0) m_core->setCurrentIndex(index);
}

// Appends one row at the grid's current row count: the key as label, the edit, and the unit, which
// is blank for dimensionless numbers. The object name is built from the same key.
QLineEdit* UserMaterialForm::AddField(QGridLayout* grid, const char* key, const char* unit, const char* tip)
{
    const int row = grid->rowCount();
    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("userMaterial_") + QString::fromLatin1(key));
    grid->addWidget(new QLabel(QString::fromLatin1(key), this), row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(WithText(new QLabel(this), "Units", unit), row, 2);
    SetToolTipText(field, "Materials", tip);
    return field;
}

QWidget* UserMaterialForm::BuildFields()
{
    auto* box = WithText(new QGroupBox(this), "Materials", QT_TRANSLATE_NOOP("Materials", "Из документации"));
    auto* grid = new QGridLayout(box);
    m_name = new QLineEdit(box);
    m_name->setObjectName(QStringLiteral("userMaterial_name"));
    m_name->setMaxLength(kLongestUserMaterialName);
    SetToolTipText(m_name, "Materials",
                   QT_TRANSLATE_NOOP("Materials", "Новое название, не более 64 знаков, без скобок; не название из библиотеки"));
    grid->addWidget(WithText(new QLabel(box), "Materials", QT_TRANSLATE_NOOP("Materials", "Название")), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    // Placeholder %µ is filled by the oersted unit text as displayed.
    auto* biasFormula = new QLabel(QStringLiteral("%µ = 1 / (a + b·H^c), H, ") + DisplayedUnit(unit::kOersted), box);
    grid->addWidget(biasFormula, 1, 0, 1, 3);
    m_numbers.resize(kFields);
    m_numbers[kMui] = AddField(grid, "mui", "", QT_TRANSLATE_NOOP("Materials", "Начальная проницаемость, больше нуля"));
    m_numbers[kBiasA] = AddField(grid, "bias_a", "", QT_TRANSLATE_NOOP("Materials", "a > 0; 0.01 сохраняет 100 % при нулевом поле"));
    m_numbers[kBiasB] = AddField(grid, "bias_b", "", QT_TRANSLATE_NOOP("Materials", "b ≥ 0"));
    m_numbers[kBiasC] = AddField(grid, "bias_c", "", QT_TRANSLATE_NOOP("Materials", "c > 0, показатель степени поля в эрстедах"));
    // With b·H^c zero at H = 0, a = 0.01 gives 1 / 0.01 = 100 %.
    m_numbers[kBiasA]->setText(QStringLiteral("0.01"));
    m_lossForm = new QComboBox(box);
    m_lossForm->setObjectName(QStringLiteral("userMaterial_loss_form"));
    m_lossForm->addItems({QStringLiteral("power"), QStringLiteral("four-term")});
    // The label opens a new row, then the combo goes on rowCount() - 1, the row just opened.
    grid->addWidget(new QLabel(QStringLiteral("loss_form"), box), grid->rowCount(), 0);
    grid->addWidget(m_lossForm, grid->rowCount() - 1, 1);
    m_lossFormula = new QLabel(box);
    m_lossFormula->setWordWrap(true);
    grid->addWidget(m_lossFormula, grid->rowCount(), 0, 1, 3);
    const char* lossTip = QT_TRANSLATE_NOOP("Materials", "Коэффициент формулы потерь, больше нуля");
    m_numbers[kLossA] = AddField(grid, "loss_a", "", lossTip);
    m_numbers[kLossB] = AddField(grid, "loss_b", "", lossTip);
    m_numbers[kLossC] = AddField(grid, "loss_c", "", lossTip);
    m_numbers[kLossD] = AddField(grid, "loss_d", "", QT_TRANSLATE_NOOP("Materials", "Только для четырёх членов: вихревые токи, больше нуля"));
    m_numbers[kBsat] = AddField(grid, "Bsat", QT_TRANSLATE_NOOP("Units", "Тл"),
                                QT_TRANSLATE_NOOP("Materials", "Индукция насыщения, больше нуля; пусто, если неизвестна"));
    m_numbers[kBsat]->setPlaceholderText(QCoreApplication::translate("Materials", "неизвестна"));
    m_note = new QLineEdit(box);
    m_note->setObjectName(QStringLiteral("userMaterial_note"));
    SetToolTipText(m_note, "Materials", QT_TRANSLATE_NOOP("Materials", "Откуда взяты числа: одна строка"));
    grid->addWidget(new QLabel(QStringLiteral("note"), box), grid->rowCount(), 0);
    grid->addWidget(m_note, grid->rowCount() - 1, 1, 1, 2);
    // ShowLossForm is called once by hand so loss_d and the formula already match the initial
    // "power" entry before any change.
    connect(m_lossForm, &QComboBox::currentIndexChanged, this, &UserMaterialForm::ShowLossForm);
    ShowLossForm();
    return box;
}

void UserMaterialForm::ShowLossForm()
{
    // Index 0 is "power" as added in BuildFields. TypedMaterial uses the same index test, so the
    // combo's order must not change.
    const bool power = m_lossForm->currentIndex() == 0;
    // TypedMaterial also skips loss_d for the power form, so whatever it holds while disabled is
    // ignored.
    m_numbers[kLossD]->setEnabled(!power);
    m_lossFormula->setText(
        power ? QCoreApplication::translate("Materials", "Pv = a·B^b·f^c, мВт/см³: B в Тл, f в кГц")
              : QCoreApplication::translate("Materials", "Pv = f / (a/B³ + b/B^2.3 + c/B^1.65) + d·B²·f², мВт/см³: B в Гс, f в Гц"));
}

QWidget* UserMaterialForm::BuildMeasurements()
{
    auto* box = WithText(new QGroupBox(this), "Materials", QT_TRANSLATE_NOOP("Materials", "По измерениям кольца"));
    auto* grid = new QGridLayout(box);
    m_core = new QComboBox(box);
    m_core->setObjectName(QStringLiteral("userMaterialCore"));
    m_core->addItems(m_catalogue.coreList);
    m_stack = new QSpinBox(box);
    m_stack->setObjectName(QStringLiteral("userMaterialStack"));
    // Up to three identical rings stacked, and 1 to 10000 turns, starting at 20.
    m_stack->setRange(1, 3);
    m_turns = new QSpinBox(box);
    m_turns->setObjectName(QStringLiteral("userMaterialTurns"));
    m_turns->setRange(1, 10000);
    m_turns->setValue(20);
    grid->addWidget(WithText(new QLabel(box), "Materials", QT_TRANSLATE_NOOP("Materials", "Сердечник")), 0, 0);
    grid->addWidget(m_core, 0, 1);
    grid->addWidget(WithText(new QLabel(box), "Materials", QT_TRANSLATE_NOOP("Materials", "Колец в пакете")), 1, 0);
    grid->addWidget(m_stack, 1, 1);
    grid->addWidget(WithText(new QLabel(box), "Materials", QT_TRANSLATE_NOOP("Materials", "Витков N")), 2, 0);
    grid->addWidget(m_turns, 2, 1);
    m_points = new QTableWidget(kMeasurementRows, kPointColumns, box);
    m_points->setObjectName(QStringLiteral("userMaterialPoints"));
    m_points->setHorizontalHeaderLabels({QCoreApplication::translate("Materials", "I, А"),
                                         QCoreApplication::translate("Materials", "L изм., мкГн"),
                                         QCoreApplication::translate("Materials", "L расч., мкГн"),
                                         QCoreApplication::translate("Materials", "Ошибка, %")});
    m_points->verticalHeader()->hide();
    m_points->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_points->horizontalHeader()->setStretchLastSection(true);
    // Every heading whole in either language: the table is never narrower than its headings.
    // Measured once polished, in the fonts the headings are drawn in.
    m_points->ensurePolished();
    QHeaderView* header = m_points->horizontalHeader();
    header->ensurePolished();
    // Both frame edges plus room for a vertical scroll bar. Each column then adds the larger of
    // Qt's section hint and its heading width padded by four average characters. For example, a 60
    // px heading in a font averaging 7 px needs 88 px.
    int width = 2 * m_points->frameWidth() + m_points->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < kPointColumns; ++c)
        width += std::max(header->sectionSizeHint(c),
                          header->fontMetrics().horizontalAdvance(m_points->horizontalHeaderItem(c)->text()) +
                              4 * header->fontMetrics().averageCharWidth());
    m_points->setMinimumWidth(width);
    SetToolTipText(m_points, "Materials",
                   QT_TRANSLATE_NOOP("Materials", "Не меньше четырёх точек: первая при нулевом токе, затем растущие токи"));
    grid->addWidget(m_points, 3, 0, 1, 2);
    auto* fit = WithText(new QPushButton(box), "Materials", QT_TRANSLATE_NOOP("Materials", "&Вычислить mui и bias"));
    fit->setObjectName(QStringLiteral("userMaterialFit"));
    connect(fit, &QPushButton::clicked, this, &UserMaterialForm::OnFitMeasurements);
    grid->addWidget(fit, 4, 0, 1, 2);
    return box;
}

// Rows are read top to bottom. A row without a current or inductance item, or with a blank
// current, is skipped. A row whose texts do not both parse stops the fit, naming its 1-based row
// number, and nothing is written.
void UserMaterialForm::OnFitMeasurements()
{
    std::vector<MeasuredInductance> measurements;
    for (int row = 0; row < kMeasurementRows; ++row) {
        const QTableWidgetItem* I = m_points->item(row, kCurrent);
        const QTableWidgetItem* L = m_points->item(row, kMeasured);
        if (!I || !L || I->text().trimmed().isEmpty()) continue;
        const std::optional<double> current = ReadUserMaterialNumber(I->text()), inductance = ReadUserMaterialNumber(L->text());
        if (!current || !inductance) {
            m_problem->setText(QCoreApplication::translate("Materials", "Строка %1 таблицы измерений: нужны два числа.").arg(row + 1));
            return;
        }
        measurements.push_back({*current, *inductance});
    }
    // The refusal text, such as too few points, comes from FitMeasuredRing and is shown as given.
    const CoreEntry core = ReadCoreEntry(m_catalogue, m_core->currentText());
    const MeasuredRingOutcome outcome = FitMeasuredRing(core, m_stack->value(), m_turns->value(), measurements);
    if (!outcome.fit) {
        m_problem->setText(outcome.refusal);
        return;
    }
    const MeasuredRingFit& fit = *outcome.fit;
    // The fit overwrites whatever was typed into mui and the bias fields. The loss fields are left
    // alone.
    m_numbers[kMui]->setText(Shortest(fit.mui));
    m_numbers[kBiasA]->setText(Shortest(fit.biasA));
    m_numbers[kBiasB]->setText(Shortest(fit.biasB));
    m_numbers[kBiasC]->setText(Shortest(fit.biasC));
    // Walks the rows again, skipping those with a blank current, so the k-th fitted point lands on
    // the k-th row with a current.
    int row = 0;
    for (const FittedInductance& p : fit.points) {
        while (row < kMeasurementRows && (!m_points->item(row, kCurrent) || m_points->item(row, kCurrent)->text().trimmed().isEmpty()))
            ++row;
        // setItem replaces any earlier fitted item in that cell. The measured columns are not
        // touched.
        m_points->setItem(row, kFitted, new QTableWidgetItem(FormatFixed(p.fitted_uH, 3)));
        m_points->setItem(row, kError, new QTableWidgetItem(FormatFixed(p.error_percent, 2)));
        ++row;
    }
    // An earlier refusal is cleared only once a fit has succeeded.
    m_problem->clear();
}

std::optional<UserMaterial> UserMaterialForm::TypedMaterial(QString& problem) const
{
    // Same order as Field, used only to name the field that failed to parse.
    static const char* const kKeys[] = {"mui", "bias_a", "bias_b", "bias_c", "loss_a", "loss_b", "loss_c", "loss_d", "Bsat"};
    UserMaterial m;
    m.name = m_name->text();
    m.lossForm = m_lossForm->currentIndex() == 0 ? UserLossForm::Power : UserLossForm::FourTerm;
    // Bsat goes through a local so a blank field leaves m.Bsat_T as UserMaterial's default instead
    // of storing any number.
    double Bsat_T = 0;
    double* const targets[] = {&m.mui, &m.biasA, &m.biasB, &m.biasC, &m.lossA, &m.lossB, &m.lossC, &m.lossD, &Bsat_T};
    // Fields are read in Field order, and the first unparsable one stops the loop. Range rules
    // from the tooltips, such as greater than zero, are not checked here.
    for (int f = 0; f < kFields; ++f) {
        if (f == kLossD && m.lossForm == UserLossForm::Power) continue;
        const QString text = m_numbers[std::size_t(f)]->text();
        if (f == kBsat && text.trimmed().isEmpty()) continue;  // not given by the data sheet: unknown
        const std::optional<double> value = ReadUserMaterialNumber(text);
        if (!value) {
            problem = QCoreApplication::translate("Materials", "%1: нужно число.").arg(QString::fromLatin1(kKeys[f]));
            return std::nullopt;
        }
        *targets[f] = *value;
        // Reached only when Bsat parsed, since a blank one continues and a bad one returns.
        if (f == kBsat) m.Bsat_T = Bsat_T;
    }
    // Name and note are taken as typed. Only the Added signal trims the name.
    m.note = m_note->text();
    return m;
}

void UserMaterialForm::OnAdd()
{
    QString problem;
    const std::optional<UserMaterial> material = TypedMaterial(problem);
    if (!material) {
        m_problem->setText(problem);
        return;
    }
    // The store may refuse, for example a duplicate name or a failed write. Its error is shown and
    // the dialog stays open.
    const FileWriteResult added = m_store.Add(*material);
    if (!added.written) {
        m_problem->setText(added.error);
        return;
    }
    // Emitted before accept, so receivers get the name while the dialog is still open. The name is
    // trimmed to match how the material is listed.
    emit Added(material->name.trimmed());
    accept();
}
