/*
 * Builds the range page: the widget given as beside sits next to a grid of line edits for the
 * pulse amplitude, the load current, the ambient temperature and the wire rating, above the
 * warning, settings-fault and governing labels. Below them is a read-only table with one row for
 * the nominal point and one for each corner. Box edits are forwarded as TextsEdited and
 * TextsCommitted, and Texts and SetTexts move the values in and out. Show sets the placeholders,
 * clears the cells and then either shows the range's refusal, or picks the columns for this range,
 * fills the rows, marks the governing cells and refits the widths. SetColumns rebuilds items only
 * when the column set changes, and SetFixedTexts lays out the headings and starting widths.
 */
#include "ui/curves/RangePanel.h"

#include "analysis/OperatingRangeTexts.h"
#include "ui/shared/TranslatedTexts.h"

#include <QCoreApplication>
#include <QEvent>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kAlarmStyle = QStringLiteral("QLabel { color: #B00000; }");
const QColor kGoverningBackground(255, 236, 160);
const QColor kAlarmText(176, 0, 0);

// What each governing mark says in its cell's tooltip.
QString GoverningTip(RangeColumn column)
{
    switch (column) {
    case RangeColumn::Hpeak: return QCoreApplication::translate("Range", "Определяющий режим: наибольшее поле при пиковом токе");
    case RangeColumn::dI: return QCoreApplication::translate("Range", "Определяющий режим: наибольшая пульсация тока");
    case RangeColumn::Lratio: return QCoreApplication::translate("Range", "Определяющий режим: наименьшая индуктивность относительно требуемой");
    case RangeColumn::LT:
        return QCoreApplication::translate("Range", "Определяющий режим: наименьшая индуктивность при температуре сердечника "
                                                    "относительно требуемой");
    case RangeColumn::Twinding: return QCoreApplication::translate("Range", "Определяющий режим: наибольшая температура обмотки");
    default: return {};
    }
}

}  // namespace

RangePanel::RangePanel(QWidget* beside, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    // A null beside leaves only the boxes and labels in the top row.
    if (beside) top->addWidget(beside, 0, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    top->addLayout(side, 1);
    layout->addLayout(top);

    // "Uimp, В   от [ ]  до [ ]", "I, А   от [ ]  до [ ]", then one box a row for the temperatures.
    auto* heading = WithText(new QLabel(this), "Range", QT_TRANSLATE_NOOP("Range", "<b>Режимы работы</b>"));
    side->addWidget(heading);
    auto* boxes = new QGridLayout;
    // Wide enough for "99999.999" plus 16 px of frame, whatever the language.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("99999.999")) + 16;
    // Each label and box is stored at its RangeBox index, so m_boxes follows the enum's order,
    // which Texts, SetTexts and Show rely on.
    const auto addBox = [&](RangeBox which, int row, int column, const char* caption) {
        const RangeBoxInfo info = InfoOf(which);
        auto* label = WithText(new QLabel(this), "Range", caption);
        auto* box = new QLineEdit(this);
        box->setObjectName(info.key);
        box->setFixedWidth(boxWidth);
        label->setBuddy(box);
        m_boxLabels[std::size_t(which)] = label;
        boxes->addWidget(label, row, column, Qt::AlignRight);
        boxes->addWidget(box, row, column + 1);
        m_boxes[std::size_t(which)] = box;
        // textEdited fires only on typing, not on setText; editingFinished fires on Enter or when
        // the box loses focus.
        connect(box, &QLineEdit::textEdited, this, &RangePanel::TextsEdited);
        connect(box, &QLineEdit::editingFinished, this, &RangePanel::TextsCommitted);
    };
    const auto caption = [this](const char* source) { return WithText(new QLabel(this), "Range", source); };
    boxes->addWidget(caption(QT_TRANSLATE_NOOP("Range", "Амплитуда импульса Uimp, В:")), 0, 0);
    addBox(RangeBox::UimpMin, 0, 1, QT_TRANSLATE_NOOP("Range", "от"));
    addBox(RangeBox::UimpMax, 0, 3, QT_TRANSLATE_NOOP("Range", "до"));
    boxes->addWidget(caption(QT_TRANSLATE_NOOP("Range", "Ток нагрузки I, А:")), 1, 0);
    addBox(RangeBox::IMin, 1, 1, QT_TRANSLATE_NOOP("Range", "от"));
    addBox(RangeBox::IMax, 1, 3, QT_TRANSLATE_NOOP("Range", "до"));
    boxes->addWidget(caption(QT_TRANSLATE_NOOP("Range", "Температура среды Tсреды, °C:")), 2, 0);
    // The label has an empty caption but still exists, so every box has a label to carry its
    // tooltip in SetFixedTexts.
    addBox(RangeBox::Ta, 2, 1, "");
    boxes->addWidget(caption(QT_TRANSLATE_NOOP("Range", "Допустимая температура провода Tпровода доп., °C:")), 3, 0);
    addBox(RangeBox::WireRating, 3, 1, "");
    // The stretch after the last box keeps the boxes packed to the left.
    boxes->setColumnStretch(5, 1);
    side->addLayout(boxes);

    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("rangeWarning"));
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(kAlarmStyle);
    m_warning->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_warning->hide();
    side->addWidget(m_warning);
    m_keepingFault = new QLabel(this);
    m_keepingFault->setWordWrap(true);
    m_keepingFault->setStyleSheet(kAlarmStyle);
    m_keepingFault->hide();
    side->addWidget(m_keepingFault);
    m_governing = new QLabel(this);
    m_governing->setObjectName(QStringLiteral("rangeGoverning"));
    m_governing->setWordWrap(true);
    m_governing->setTextInteractionFlags(Qt::TextSelectableByMouse);
    side->addWidget(m_governing);
    side->addStretch(1);

    // Columns start at zero; SetColumns below creates them with their items.
    m_table = new QTableWidget(kRows, 0, this);
    m_table->setObjectName(QStringLiteral("rangeTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Row header items are made once, here, because SetFixedTexts only sets their text.
    for (int r = 0; r < kRows; ++r) m_table->setVerticalHeaderItem(r, new QTableWidgetItem);
    // Columns of a default range as a start; SetColumns also calls SetFixedTexts, so headings and
    // tips are in place before the first Show.
    SetColumns(ShownRangeColumns(OperatingRange{}));
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // At least the header and four rows; at most the header, all kRows rows, the frame and a
    // scroll bar, so the table never grows past its content.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              4 * m_table->verticalHeader()->defaultSectionSize());
    m_table->setMaximumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              kRows * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth() +
                              m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    layout->addWidget(m_table, 1);
}

// The texts that do not depend on the design: the boxes' tips, the table's headings, row names and
// widths; the captions keep their own sources.
void RangePanel::SetFixedTexts()
{
    for (std::size_t i = 0; i < kRangeBoxes; ++i) {
        const QString tip = InfoOf(RangeBox(i)).tip;
        m_boxes[i]->setToolTip(tip);
        m_boxLabels[i]->setToolTip(tip);
    }
    // Each column as wide as its heading or its widest number, whichever is wider; the last takes the rest.
    const QFontMetrics headingMetrics(m_table->horizontalHeader()->font());
    int width = 0;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const RangeColumn column = m_columns[c];
        const RangeColumnInfo info = InfoOf(column);
        QTableWidgetItem* heading = m_table->horizontalHeaderItem(int(c));
        // The figure over its unit, as the report sets them: the table then fits a small screen.
        const QString symbol = info.heading.section(QStringLiteral(", "), 0, 0);
        const QString unit = info.heading.section(QStringLiteral(", "), 1);
        heading->setText(unit.isEmpty() ? symbol : symbol + u'\n' + unit);
        heading->setToolTip(info.tip);
        // A sample of the widest text each kind of column shows, measured instead of the real
        // numbers, which are not known yet.
        const QString widest = column == RangeColumn::Mu                                ? QStringLiteral("−30 %")
                               : column == RangeColumn::dT || column == RangeColumn::Twinding ||
                                       column == RangeColumn::dTAc || column == RangeColumn::Tcore
                                   ? QStringLiteral("999")
                               : column == RangeColumn::kT ? QStringLiteral("9.9999")
                               : column == RangeColumn::Uimp || column == RangeColumn::I ||
                                       column == RangeColumn::Lratio || column == RangeColumn::Hpeak
                                   ? QStringLiteral("999.99")
                                   : QStringLiteral("9999.999");
        const int columnWidth = std::max({headingMetrics.horizontalAdvance(symbol), headingMetrics.horizontalAdvance(unit),
                                          m_table->fontMetrics().horizontalAdvance(widest)}) + 12;
        m_table->setColumnWidth(int(c), columnWidth);
        // The AC winding's columns follow those of the rule's own figures, behind a scroll bar when
        // the window is narrow; so do the rule's own when the hot core's stand among them, so that
        // a material with a temperature fit never widens the window past a small screen.
        const bool hotCore = column == RangeColumn::Tcore || column == RangeColumn::kT || column == RangeColumn::LT;
        // Only columns up to Twinding, minus the hot-core ones, count toward the minimum width. If
        // Twinding is absent, ColumnOf's -1 turns into the largest size_t and every column that is
        // not a hot-core one counts.
        if (c <= std::size_t(ColumnOf(RangeColumn::Twinding)) && !hotCore) width += columnWidth;
    }
    for (int r = 0; r < kRows; ++r)
        m_table->verticalHeaderItem(r)->setText(RangeRowName(r == 0 ? std::nullopt : std::optional<std::size_t>(r - 1)));
    m_table->verticalHeaderItem(0)->setToolTip(QCoreApplication::translate(
        "Range", "Амплитуда импульса и ток расчета, проницаемость номинальная, температура среды Tсреды"));
    // The row names are in: the rule's figures show beside a vertical scroll bar, should the rows not fit.
    m_table->setMinimumWidth(width + m_table->verticalHeader()->sizeHint().width() + 2 * m_table->frameWidth() +
                             m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void RangePanel::changeEvent(QEvent* event)
{
    // The m_table check skips a language change that arrives while the table is still null.
    if (event->type() == QEvent::LanguageChange && m_table) SetFixedTexts();
    QWidget::changeEvent(event);
}

RangeTexts RangePanel::Texts() const
{
    RangeTexts texts;
    for (std::size_t i = 0; i < kRangeBoxes; ++i) texts[i] = m_boxes[i]->text();
    return texts;
}

void RangePanel::SetTexts(const RangeTexts& texts)
{
    for (std::size_t i = 0; i < kRangeBoxes; ++i) {
        // The blocker keeps the box quiet while it is loaded, so followers do not react to values
        // that are only being restored.
        const QSignalBlocker blocker(m_boxes[i]);
        m_boxes[i]->setText(texts[i]);
    }
}

void RangePanel::ShowWarning(const QString& text)
{
    m_warning->setText(text);
    // An empty text hides the label, so no blank line takes room.
    m_warning->setVisible(!text.isEmpty());
}

void RangePanel::SetKeepingFault(const QString& text)
{
    m_keepingFault->setText(text);
    m_keepingFault->setVisible(!text.isEmpty());
}

void RangePanel::SetColumns(const std::vector<RangeColumn>& columns)
{
    // Skipped for an unchanged set, so the items and the widths from SetFixedTexts stay as they
    // are.
    if (columns == m_columns) return;
    m_columns = columns;
    m_table->setColumnCount(int(columns.size()));
    for (int c = 0; c < int(columns.size()); ++c) {
        m_table->setHorizontalHeaderItem(c, new QTableWidgetItem);
        // Every cell gets an item here; ClearCells, Show's fill and FitColumnsToTexts dereference
        // them without a check.
        for (int r = 0; r < kRows; ++r) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
    }
    SetFixedTexts();
}

int RangePanel::ColumnOf(RangeColumn column) const
{
    const auto at = std::find(m_columns.begin(), m_columns.end(), column);
    // -1 when the column is not shown.
    return at == m_columns.end() ? -1 : int(at - m_columns.begin());
}

void RangePanel::ClearCells()
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < m_table->columnCount(); ++c) {
            QTableWidgetItem* item = m_table->item(r, c);
            item->setText(QString());
            item->setToolTip(QString());
            // Resetting the roles removes the bold, the background and the red text that an
            // earlier Show set with MarkCell.
            item->setData(Qt::BackgroundRole, QVariant());
            item->setData(Qt::ForegroundRole, QVariant());
            item->setData(Qt::FontRole, QVariant());
        }
}

void RangePanel::MarkCell(int row, RangeColumn column, const QString& tip, bool alarm)
{
    // An unshown column gives -1, for which item returns null and nothing is marked.
    QTableWidgetItem* item = m_table->item(row, ColumnOf(column));
    if (!item) return;
    QFont bold = m_table->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(kGoverningBackground);
    // Red only when the caller flags an alarm; otherwise the cell keeps the bold and the
    // background alone.
    if (alarm) item->setForeground(kAlarmText);
    item->setToolTip(tip);
}

void RangePanel::Show(const DesignFigures& figures, const CalculatedDesign& run)
{
    // An empty box stands for the design's own value: say which.
    const auto placeholder = [](double value) { return RangeValueText(value); };
    m_boxes[std::size_t(RangeBox::UimpMin)]->setPlaceholderText(placeholder(run.c.in.Uimp));
    m_boxes[std::size_t(RangeBox::UimpMax)]->setPlaceholderText(placeholder(run.c.in.Uimp));
    m_boxes[std::size_t(RangeBox::IMin)]->setPlaceholderText(placeholder(run.c.in.Inom));
    m_boxes[std::size_t(RangeBox::IMax)]->setPlaceholderText(placeholder(run.c.in.Inom));
    m_boxes[std::size_t(RangeBox::Ta)]->setPlaceholderText(RangeValueText(kAmbient_C));
    m_boxes[std::size_t(RangeBox::WireRating)]->setPlaceholderText(RangeValueText(kDefaultWireRating_C));

    ClearCells();
    // On refusal the columns stay as they were and every cell is left empty; only the warning
    // explains why.
    if (figures.rangeRefusal) {
        ShowWarning(RangeInputMessage(*figures.rangeRefusal));
        m_governing->clear();
        return;
    }
    const OperatingRange& range = figures.range;
    // The column set follows the range, so items may be rebuilt before the rows are filled.
    SetColumns(ShownRangeColumns(range));
    const double t = range.inputs.tolerance_pct;
    const auto fill = [&](int row, const RangeCorner& corner) {
        // texts holds every column, indexed by RangeColumn; m_columns picks out the ones on
        // screen, in their order.
        const std::array<QString, kAllRangeColumns> texts = RangeRowTexts(corner, t);
        for (std::size_t c = 0; c < m_columns.size(); ++c)
            m_table->item(row, int(c))->setText(texts[std::size_t(m_columns[c])]);
    };
    fill(0, range.nominal);
    for (std::size_t i = 0; i < range.corners.size(); ++i) fill(int(i) + 1, range.corners[i]);
    for (const RangeColumn column :
         {RangeColumn::Hpeak, RangeColumn::dI, RangeColumn::Lratio, RangeColumn::LT, RangeColumn::Twinding})
        if (const auto corner = GoverningCornerOf(range, column))
            MarkCell(int(*corner) + 1, column, GoverningTip(column),
                     column == RangeColumn::Twinding && range.corners[*corner].Twinding_C > range.inputs.wireRating_C);

    QStringList warnings;
    // The overheat line comes first, then one line for each stopped corner; if there are none, the
    // joined text is empty and the label is hidden.
    if (const QString overheat = OverheatText(range); !overheat.isEmpty()) warnings << overheat;
    warnings << StoppedCornerTexts(range);
    ShowWarning(warnings.join(u'\n'));
    m_governing->setText(GoverningTexts(range).join(u'\n'));
    // Run last, so the widths fit the texts just filled and override the estimates from
    // SetFixedTexts.
    FitColumnsToTexts();
}

// Each column as wide as its heading or the widest text it shows now: every figure of the range,
// the AC winding's included, stands in sight on a 1024-pixel screen.
void RangePanel::FitColumnsToTexts()
{
    const QFontMetrics headingMetrics(m_table->horizontalHeader()->font());
    // Twice the header margin plus 4 px, so a cell's text clears the grid lines on both sides.
    const int padding = 2 * m_table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_table) + 4;
    for (int c = 0; c < m_table->columnCount(); ++c) {
        int width = 0;
        // A two-line heading is as wide as its wider line.
        for (const QString& line : m_table->horizontalHeaderItem(c)->text().split(u'\n'))
            width = std::max(width, headingMetrics.horizontalAdvance(line));
        for (int r = 0; r < m_table->rowCount(); ++r) {
            const QTableWidgetItem* item = m_table->item(r, c);
            // The item's font is resolved against the table's, so a bold governing cell is
            // measured bold.
            width = std::max(width, QFontMetrics(item->font().resolve(m_table->font())).horizontalAdvance(item->text()));
        }
        m_table->setColumnWidth(c, width + padding);
    }
}

// The columns and the box texts stay; only the figures, marks and messages go.
void RangePanel::Clear()
{
    ClearCells();
    ShowWarning(QString());
    m_governing->clear();
}
