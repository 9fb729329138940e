/*
 * Builds a panel of a tolerance box, a fixed table of nine rows and three columns (low corner,
 * nominal, high corner) and a verdict label. A number the box cannot hold is rounded and clamped
 * instead of refused, and the box's callback puts a red hint under it. The hint stays until the
 * value moves off what was taken, and is rewritten on a language change. Show fills the cells and
 * verdict from a worst case, and Clear empties them. Every value change emits ToleranceChanged
 * except one set through SetTolerance_pct.
 */
#include "ui/curves/WorstCasePanel.h"

#include "analysis/WorstCaseTexts.h"
#include "calc/Units.h"
#include "ui/shared/TranslatedTexts.h"

#include <QCoreApplication>
#include <QEvent>

#include <QDoubleSpinBox>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A percentage with a point whatever the locale, that takes a typed comma as well. A number the
// box cannot hold (beyond its range, or with more decimals than it keeps) is not refused key by
// key, which would drop a digit unseen: it becomes the nearest value the box holds, and
// `onReplaced` is told what was typed and what was taken, so that the window can say so.
class ToleranceBox : public QDoubleSpinBox {
public:
    explicit ToleranceBox(QWidget* parent) : QDoubleSpinBox(parent) { setLocale(QLocale::c()); }

    std::function<void(const QString& typed, double taken)> onReplaced;

    QValidator::State validate(QString& text, int& pos) const override
    {
        // The comma becomes a point before the base check, so that in the C locale a typed comma
        // counts as the decimal point.
        text.replace(u',', u'.');
        const QValidator::State state = QDoubleSpinBox::validate(text, pos);
        // Only text the spin box itself refuses is taken over; intermediate and acceptable text
        // passes through unchanged.
        if (state != QValidator::Invalid) return state;
        const QString number = Number(text);
        bool isNumber = false;
        const double typed = QLocale::c().toDouble(number, &isNumber);
        if (!isNumber) {
            // A minus or a point on its own is the start of a number still being typed.
            static const QRegularExpression started(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
            return started.match(number).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
        }
        // Rounds to the box's decimals, then clamps to its range. With one decimal, 12.34 gives
        // round(123.4) / 10 = 12.3, and -5 clamps to the minimum of 0.
        const double taken = std::clamp(std::round(typed * std::pow(10.0, decimals())) / std::pow(10.0, decimals()),
                                        minimum(), maximum());
        // The box now shows the taken value with its unit, with the cursor just before the suffix.
        text = textFromValue(taken) + suffix();
        pos = int(text.size() - suffix().size());
        // The callback gets the number without unit or blanks, so the hint quotes what the user
        // typed.
        if (onReplaced) onReplaced(number, taken);
        return QValidator::Acceptable;
    }

    // A comma is read as the point here too, in case the text reaches this conversion without
    // passing through validate.
    double valueFromText(const QString& text) const override
    {
        QString point = text;
        return QDoubleSpinBox::valueFromText(point.replace(u',', u'.'));
    }

private:
    // The typed text without the unit and blanks.
    QString Number(const QString& text) const
    {
        QString number = text.trimmed();
        if (number.endsWith(u'%')) number.chop(1);
        return number.trimmed();
    }
};

// Show and SetFixedTexts index the rows from WorstCaseRows up to this count, so that list must
// hold at least this many rows.
constexpr int kRows = 9;

}  // namespace

WorstCasePanel::WorstCasePanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    auto* caption = WithText(new QLabel(this), "WorstCase", QT_TRANSLATE_NOOP("WorstCase", "Допуск проницаемости ±"));
    auto* box = new ToleranceBox(this);
    // The box is a child of this panel, so the captured pointer lives as long as the box does.
    box->onReplaced = [this](const QString& typed, double taken) { ShowToleranceReplaced(typed, taken); };
    m_tolerance = box;
    m_tolerance->setObjectName(QStringLiteral("tolerance"));
    // validate clamps to this range and rounds to these decimals, so the values set here shape
    // what a replacement can be.
    m_tolerance->setRange(0.0, kMaxTolerance_pct);
    m_tolerance->setDecimals(1);
    m_tolerance->setSingleStep(1.0);
    m_tolerance->setSuffix(QStringLiteral(" %"));
    m_tolerance->setValue(kDefaultTolerance_pct);
    SetToolTipText(m_tolerance, "WorstCase",
                   QT_TRANSLATE_NOOP("WorstCase", "Разброс начальной проницаемости колец по данным изготовителя, от 0 до 30 %"));
    caption->setBuddy(m_tolerance);
    row->addWidget(caption);
    row->addWidget(m_tolerance);
    row->addStretch(1);
    layout->addLayout(row);
    m_toleranceHint = new QLabel(this);
    m_toleranceHint->setObjectName(QStringLiteral("toleranceHint"));
    m_toleranceHint->setWordWrap(true);
    m_toleranceHint->setStyleSheet(QStringLiteral("color: #b00000"));
    m_toleranceHint->hide();
    layout->addWidget(m_toleranceHint);

    m_table = new QTableWidget(kRows, 3, this);
    m_table->setObjectName(QStringLiteral("worstCaseTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height, from the font plus 6 pixels, which the table height below relies on.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 3; ++c) {
            // Items are made once here; Show and Clear only set their text and need them to exist.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
    for (int r = 0; r < kRows; ++r) m_table->setVerticalHeaderItem(r, new QTableWidgetItem);
    // Headings come from an empty worst case until a design is shown. This must run before
    // SetFixedTexts, because SetHeadings makes the nominal header item that SetFixedTexts writes
    // into.
    SetHeadings(CornerHeading(WorstCase{}, true), CornerHeading(WorstCase{}, false));
    SetFixedTexts();
    // The whole table shows without a scroll bar.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For example, a header of 24, rows of 22 and a frame of 1 give 24 + 9 × 22 + 2 = 224 pixels.
    const int height = m_table->horizontalHeader()->sizeHint().height() + kRows * m_table->verticalHeader()->defaultSectionSize() +
                       2 * m_table->frameWidth();
    m_table->setFixedHeight(height);
    layout->addWidget(m_table);

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("worstCaseVerdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_verdict);
    layout->addStretch(1);

    connect(m_tolerance, &QDoubleSpinBox::valueChanged, this, [this](double tolerance_pct) {
        // The hint stays while the box holds what it says was taken.
        if (m_toleranceHint->isVisibleTo(this) && tolerance_pct != m_replacedBy) m_toleranceHint->hide();
        emit ToleranceChanged(tolerance_pct);
    });
}

// Rows by the symbols of the main window's results, what each is in its tooltip; the nominal column's heading.
void WorstCasePanel::SetFixedTexts()
{
    // No nominal is given: only each row's symbol and name are used here.
    const std::vector<WorstCaseRow> rows = WorstCaseRows(WorstCase{}, std::nullopt);
    for (int r = 0; r < kRows; ++r) {
        m_table->verticalHeaderItem(r)->setText(rows[std::size_t(r)].symbol);
        m_table->verticalHeaderItem(r)->setToolTip(rows[std::size_t(r)].name);
    }
    m_table->horizontalHeaderItem(kNominal)->setText(QCoreApplication::translate("WorstCase", "Расчет"));
    m_table->horizontalHeaderItem(kNominal)->setToolTip(QCoreApplication::translate("WorstCase", "Результаты расчета в главном окне"));
    // Every column holds the widest value with its unit without cutting it.
    const QString widest = QStringLiteral("9999.999 ") + DisplayedUnit(unit::kMicrohenry);
    // Each column is the width of the widest text plus 12 pixels of padding. The minimum width
    // adds three such columns to the row header and both frames.
    const int column = m_table->fontMetrics().horizontalAdvance(widest) + 12;
    m_table->setMinimumWidth(m_table->verticalHeader()->sizeHint().width() + 3 * column + 2 * m_table->frameWidth());
}

void WorstCasePanel::changeEvent(QEvent* event)
{
    // The table check skips a language change that arrives before the constructor has made the
    // table.
    if (event->type() == QEvent::LanguageChange && m_table) {
        SetFixedTexts();
        // The hint is rebuilt from the stored typed text and taken value, so it follows the new
        // language.
        if (m_toleranceHint->isVisibleTo(this)) ShowToleranceReplaced(m_replacedTyped, m_replacedBy);
    }
    QWidget::changeEvent(event);
}

void WorstCasePanel::ShowToleranceReplaced(const QString& typed, double taken_pct)
{
    bool isNumber = false;
    const double typed_pct = QLocale::c().toDouble(typed, &isNumber);
    // Picks what the hint names. A typed number inside the range was only too precise, so 12.34
    // names the 0.1 % step; a number outside it, or text that is not a number, names the range
    // instead.
    const bool inRange = isNumber && typed_pct >= m_tolerance->minimum() && typed_pct <= m_tolerance->maximum();
    const QString limits = inRange ? QCoreApplication::translate("WorstCase", "допуск задается с точностью 0.1 %")
                                   : QCoreApplication::translate("WorstCase", "допуск от 0 до %1 %").arg(kMaxTolerance_pct);
    m_toleranceHint->setText(QCoreApplication::translate("WorstCase", "Введено %1: %2, принято %3 %.")
                                 .arg(typed, limits, m_tolerance->textFromValue(taken_pct)));
    // Kept for the valueChanged check and for rebuilding the hint on a language change.
    m_replacedBy = taken_pct;
    m_replacedTyped = typed;
    m_toleranceHint->show();
}

double WorstCasePanel::Tolerance_pct() const { return m_tolerance->value(); }

void WorstCasePanel::SetTolerance_pct(double tolerance_pct)
{
    // With signals blocked, the valueChanged handler does not run either, so a visible hint is not
    // hidden by this call.
    const QSignalBlocker blocker(m_tolerance);
    m_tolerance->setValue(tolerance_pct);
}

void WorstCasePanel::SetHeadings(const QString& low, const QString& high)
{
    // Header items are made on first use, so this works both from the constructor and later.
    for (const auto& [column, text] : {std::pair{int(kLow), low}, std::pair{int(kHigh), high}}) {
        if (!m_table->horizontalHeaderItem(column)) m_table->setHorizontalHeaderItem(column, new QTableWidgetItem);
        m_table->horizontalHeaderItem(column)->setText(text);
    }
    if (!m_table->horizontalHeaderItem(kNominal)) m_table->setHorizontalHeaderItem(kNominal, new QTableWidgetItem);
}

void WorstCasePanel::Show(const WorstCase& worstCase, const DesignNumbers& nominal)
{
    SetHeadings(CornerHeading(worstCase, true), CornerHeading(worstCase, false));
    // The nominal column takes the values the main window shows.
    const std::vector<WorstCaseRow> rows = WorstCaseRows(worstCase, nominal.shown);
    for (int r = 0; r < kRows; ++r) {
        const WorstCaseRow& row = rows[std::size_t(r)];
        m_table->item(r, kLow)->setText(row.low);
        m_table->item(r, kNominal)->setText(row.nominal);
        m_table->item(r, kHigh)->setText(row.high);
    }

    QStringList lines;
    // The flag is true for the low corner and false for the high one, as CornerHeading expects.
    // Only a corner with a stop text gets a line.
    for (const auto& [corner, low] : {std::pair{&worstCase.low, true}, std::pair{&worstCase.high, false}})
        if (const QString stop = CornerStopText(*corner); !stop.isEmpty())
            lines << QStringLiteral("%1: %2.").arg(CornerHeading(worstCase, low), stop);
    // The guarantee line always comes last, after any corner stops.
    lines << GuaranteeText(worstCase, nominal.turns.N);
    m_verdict->setText(lines.join(u'\n'));
}

void WorstCasePanel::Clear()
{
    // An empty worst case carrying the box's tolerance, so the headings still show the current
    // tolerance.
    WorstCase none;
    none.tolerance_pct = Tolerance_pct();
    SetHeadings(CornerHeading(none, true), CornerHeading(none, false));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 3; ++c) m_table->item(r, c)->setText(QString());
    m_verdict->clear();
}
