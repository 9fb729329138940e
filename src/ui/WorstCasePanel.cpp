/*
 * Shows how the calculated choke shifts at both ends of a permeability tolerance: a tolerance box,
 * a nine-row table with the low corner, the nominal calculation and the high corner side by side,
 * and a verdict text below. The constructor creates every cell item once, so Show and Clear only
 * change texts. Row symbols come from WorstCaseRows and column headings from CornerHeading, the
 * same calls Show makes with real numbers. A tolerance the user types or steps emits
 * ToleranceChanged; one set through SetTolerance_pct does not.
 */
#include "ui/WorstCasePanel.h"

#include "analysis/WorstCaseTexts.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A percentage with a point whatever the locale, that takes a typed comma as well.
class ToleranceBox : public QDoubleSpinBox {
public:
    // The C locale makes the box print its value with a point whatever the system locale.
    explicit ToleranceBox(QWidget* parent) : QDoubleSpinBox(parent) { setLocale(QLocale::c()); }

    // The text is a reference, so a typed comma becomes a point in the box itself before the base
    // class checks it.
    QValidator::State validate(QString& text, int& pos) const override
    {
        text.replace(u',', u'.');
        return QDoubleSpinBox::validate(text, pos);
    }
    // Here the text is const, so a copy is changed: "12,5" reads as 12.5.
    double valueFromText(const QString& text) const override
    {
        QString point = text;
        return QDoubleSpinBox::valueFromText(point.replace(u',', u'.'));
    }
};

// The loops over WorstCaseRows index its result up to this count without checking its size.
constexpr int kRows = 9;

}  // namespace

WorstCasePanel::WorstCasePanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Допуск проницаемости ±"), this);
    m_tolerance = new ToleranceBox(this);
    m_tolerance->setObjectName(QStringLiteral("tolerance"));
    m_tolerance->setRange(0.0, kMaxTolerance_pct);
    m_tolerance->setDecimals(1);
    m_tolerance->setSingleStep(1.0);
    m_tolerance->setSuffix(QStringLiteral(" %"));
    m_tolerance->setValue(kDefaultTolerance_pct);
    m_tolerance->setToolTip(QStringLiteral("Разброс начальной проницаемости колец по данным изготовителя, от 0 до 30 %"));
    caption->setBuddy(m_tolerance);
    row->addWidget(caption);
    row->addWidget(m_tolerance);
    row->addStretch(1);
    layout->addLayout(row);

    // Columns are kLow, kNominal and kHigh; the table is only read, so editing, selection and
    // focus are all turned off.
    m_table = new QTableWidget(kRows, 3, this);
    m_table->setObjectName(QStringLiteral("worstCaseTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height lets the table's height below be worked out exactly.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Every cell gets its right-aligned item here, so Show and Clear call item(r, c) without null
    // checks.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
    // Rows by the symbols of the main window's results; what each is, in its tooltip.
    const std::vector<WorstCaseRow> rows = WorstCaseRows(WorstCase{}, std::nullopt);
    for (int r = 0; r < kRows; ++r) {
        auto* heading = new QTableWidgetItem(rows[std::size_t(r)].symbol);
        heading->setToolTip(rows[std::size_t(r)].name);
        m_table->setVerticalHeaderItem(r, heading);
    }
    // Besides the corner headings this creates the nominal header item, which the next line writes
    // into.
    SetHeadings(CornerHeading(WorstCase{}, true), CornerHeading(WorstCase{}, false));
    m_table->horizontalHeaderItem(kNominal)->setText(QStringLiteral("Расчет"));
    m_table->horizontalHeaderItem(kNominal)->setToolTip(QStringLiteral("Результаты расчета в главном окне"));
    // Every column holds the widest value with its unit without cutting it.
    const int column = m_table->fontMetrics().horizontalAdvance(QStringLiteral("9999.999 мкГн")) + 12;
    m_table->setMinimumWidth(m_table->verticalHeader()->sizeHint().width() + 3 * column + 2 * m_table->frameWidth());
    // The whole table shows without a scroll bar.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header, nine rows of the fixed height and both frame edges: with scroll bars off, exactly
    // this height shows every row.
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

    connect(m_tolerance, &QDoubleSpinBox::valueChanged, this, &WorstCasePanel::ToleranceChanged);
}

double WorstCasePanel::Tolerance_pct() const { return m_tolerance->value(); }

// The blocker keeps a value put in by the program from emitting ToleranceChanged.
void WorstCasePanel::SetTolerance_pct(double tolerance_pct)
{
    const QSignalBlocker blocker(m_tolerance);
    m_tolerance->setValue(tolerance_pct);
}

void WorstCasePanel::SetHeadings(const QString& low, const QString& high)
{
    // Creates the low, high and nominal header items when absent, then writes only the two corner
    // headings; the nominal heading keeps its text.
    for (const auto& [column, text] : {std::pair{int(kLow), low}, std::pair{int(kHigh), high}}) {
        if (!m_table->horizontalHeaderItem(column)) m_table->setHorizontalHeaderItem(column, new QTableWidgetItem);
        m_table->horizontalHeaderItem(column)->setText(text);
    }
    if (!m_table->horizontalHeaderItem(kNominal)) m_table->setHorizontalHeaderItem(kNominal, new QTableWidgetItem);
}

void WorstCasePanel::Show(const WorstCase& worstCase, const DesignNumbers& nominal)
{
    SetHeadings(CornerHeading(worstCase, true), CornerHeading(worstCase, false));
    const std::vector<WorstCaseRow> rows = WorstCaseRows(worstCase, nominal.shown);
    for (int r = 0; r < kRows; ++r) {
        const WorstCaseRow& row = rows[std::size_t(r)];
        m_table->item(r, kLow)->setText(row.low);
        m_table->item(r, kNominal)->setText(row.nominal);
        m_table->item(r, kHigh)->setText(row.high);
    }

    QStringList lines;
    // One line for each corner whose stop text is not empty, as "heading: stop text."; the
    // guarantee line follows in every case.
    for (const auto& [corner, low] : {std::pair{&worstCase.low, true}, std::pair{&worstCase.high, false}})
        if (const QString stop = CornerStopText(*corner); !stop.isEmpty())
            lines << QStringLiteral("%1: %2.").arg(CornerHeading(worstCase, low), stop);
    lines << GuaranteeText(worstCase, nominal.turns.N);
    m_verdict->setText(lines.join(u'\n'));
}

void WorstCasePanel::Clear()
{
    WorstCase none;
    // The empty case carries the tolerance in the box, so CornerHeading gets the value the user
    // sees.
    none.tolerance_pct = Tolerance_pct();
    SetHeadings(CornerHeading(none, true), CornerHeading(none, false));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 3; ++c) m_table->item(r, c)->setText(QString());
    m_verdict->clear();
}
