#include "UiFixture.h"

#include "advise/CandidateFilter.h"
#include "calc/MaterialLibrary.h"
#include "ui/adviser/AdviserTableModel.h"
#include "ui/adviser/AdviserWindow.h"
#include "ui/curves/CurvesWindow.h"
#include "plot/PlotPicking.h"
#include "ui/shared/PlotView.h"
#include "ui/curves/RangePanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

class Adviser : public UiTest {
protected:
    AdviserWindow& Open()
    {
        TriggerCommand(QStringLiteral("Подбор сердечника"));
        AdviserWindow* window = dialog->Adviser();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        WaitForSweep(*window);
        return *window;
    }

    // Spins the event loop until the condition holds, for two seconds at most.
    static bool WaitFor(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 200 && !condition(); ++i) QTest::qWait(10);
        return condition();
    }

    // The sweep runs beside the window's thread: its rows come a moment after the calculation.
    void WaitForSweep(AdviserWindow& window)
    {
        if (!window.Busy()) return;
        QSignalSpy shown(&window, &AdviserWindow::SweepShown);
        EXPECT_TRUE(shown.wait(20000));
    }

    void Calculate(AdviserWindow& window)
    {
        Click(ControlId::Calculate);  // "Рассчитать!"
        WaitForSweep(window);
    }

    template <typename T>
    T* Find(AdviserWindow& window, const char* name)
    {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QTableView* Table(AdviserWindow& w) { return Find<QTableView>(w, "adviserTable"); }
    QString Cell(AdviserWindow& w, int row, int column)
    {
        return Table(w)->model()->index(row, column).data().toString();
    }
    int Rows(AdviserWindow& w) { return Table(w)->model()->rowCount(); }
    QString Count(AdviserWindow& w) { return Find<QLabel>(w, "adviserCount")->text(); }
};

// Three rings of the catalogue, the worked example's among them.
std::vector<TestCore> ThreeRings()
{
    return {WorkedExampleRing(),
            {QStringLiteral("A 10"), QStringLiteral("10,8"), QStringLiteral("4,57"), QStringLiteral("4,6"),
             QStringLiteral("9,57"), QStringLiteral("23")},
            {QStringLiteral("H 70"), QStringLiteral("70"), QStringLiteral("35"), QStringLiteral("20"),
             QStringLiteral("330"), QStringLiteral("160")}};
}

int RowOf(QTableView* table, const QString& core, const QString& material, int stack)
{
    const QAbstractItemModel* m = table->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, AdviserTableModel::kCore).data().toString() == core &&
            m->index(r, AdviserTableModel::kMaterial).data().toString() == material &&
            m->index(r, AdviserTableModel::kStack).data().toString() == QString::number(stack))
            return r;
    return -1;
}

TEST_F(Adviser, ShowsTheWorkedExampleAmongTheCandidates)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    ASSERT_EQ(w.Candidates().size(), 3u * MaterialLibrary().size() * 3);
    const int row = RowOf(Table(w), QStringLiteral("D 27,69"), QStringLiteral("-26 желтый-белый MicroMetals"), 1);
    ASSERT_GE(row, 0);
    // The texts of the worked example, as the main window shows them for this ring and material.
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kTurns), QStringLiteral("19"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kWire), QStringLiteral("1.45×1"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kLnom), QStringLiteral("21.295 мкГн"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kPtot), QStringLiteral("2.134"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kRise), QStringLiteral("41"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kVolume), QStringLiteral("4.15"));
    const auto completed = std::count_if(w.Candidates().begin(), w.Candidates().end(),
                                         [](const Candidate& c) { return IsCompleted(c.outcome); });
    EXPECT_TRUE(Count(w).startsWith(QStringLiteral("Показано %1 из %2 вариантов (рассчитано %3;").arg(Rows(w)).arg(w.Candidates().size()).arg(completed))) << Count(w).toStdString();

    if (qEnvironmentVariableIsSet("KALVEX_SHOT")) w.grab().save(qEnvironmentVariable("KALVEX_SHOT"));
}

TEST_F(Adviser, ApplyAndDoubleClickPutTheChoiceIntoTheMainWindow)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    QTableView* table = Table(w);

    int row = RowOf(table, QStringLiteral("D 27,69"), QStringLiteral("-26 желтый-белый MicroMetals"), 1);
    ASSERT_GE(row, 0);
    table->selectRow(row);
    QTest::mouseClick(Find<QPushButton>(w, "adviserApply"), Qt::LeftButton);
    EXPECT_EQ(Text(ControlId::CoreList), QStringLiteral("D 27,69"));
    EXPECT_EQ(Text(ControlId::MaterialList), QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(ControlId::stek), QStringLiteral("1"));
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
    EXPECT_EQ(Text(ControlId::Ptot), QStringLiteral("2.134"));
    EXPECT_TRUE(modal->Messages().isEmpty());

    row = RowOf(table, QStringLiteral("H 70"), QStringLiteral("МП60 Россия"), 2);
    ASSERT_GE(row, 0);
    table->scrollTo(table->model()->index(row, 0));
    const QRect visible = table->visualRect(table->model()->index(row, 0));
    // A double-click begins with a click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, visible.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, visible.center());
    EXPECT_EQ(Text(ControlId::CoreList), QStringLiteral("H 70"));
    EXPECT_EQ(Text(ControlId::MaterialList), QStringLiteral("МП60 Россия"));
    EXPECT_EQ(Text(ControlId::stek), QStringLiteral("2"));
    EXPECT_EQ(Text(ControlId::OD), QStringLiteral("70"));  // the ring's own values in the core group
    EXPECT_EQ(Text(ControlId::Ptot), Cell(w, RowOf(table, QStringLiteral("H 70"), QStringLiteral("МП60 Россия"), 2),
                                          AdviserTableModel::kPtot));
}

TEST_F(Adviser, FiltersChangeTheRowsAndTheCountLine)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    const int all = Rows(w);
    ASSERT_GT(all, 0);

    // Every maker's materials at first; a maker, then one family of it.
    auto* makers = Find<QComboBox>(w, "materialMaker");
    auto* families = Find<QComboBox>(w, "materialFamily");
    EXPECT_EQ(makers->currentIndex(), 0);
    makers->setCurrentIndex(makers->findText(QStringLiteral("Magnetics")));
    const int magnetics = Rows(w);
    EXPECT_LT(magnetics, all);
    for (int r = 0; r < magnetics; ++r)
        EXPECT_TRUE(Cell(w, r, AdviserTableModel::kMaterial).contains(QStringLiteral("Magnetics")));
    EXPECT_EQ(families->findText(QStringLiteral("Mix -26")), -1);  // Micrometals' family
    families->setCurrentIndex(families->findText(QStringLiteral("Kool Mu MAX")));
    const int koolMuMax = Rows(w);
    EXPECT_LT(koolMuMax, magnetics);
    EXPECT_GT(koolMuMax, 0);
    for (int r = 0; r < koolMuMax; ++r)
        EXPECT_TRUE(Cell(w, r, AdviserTableModel::kMaterial).startsWith(QStringLiteral("Kool Mu MAX ")));
    makers->setCurrentIndex(0);
    EXPECT_EQ(Rows(w), all);
    makers->setCurrentIndex(makers->findText(QStringLiteral("Россия")));

    Find<QSpinBox>(w, "largestStack")->setValue(1);
    for (int r = 0; r < Rows(w); ++r) EXPECT_EQ(Cell(w, r, AdviserTableModel::kStack), QStringLiteral("1"));

    Find<QSpinBox>(w, "highestRise")->setValue(30);
    for (int r = 0; r < Rows(w); ++r) EXPECT_LE(Cell(w, r, AdviserTableModel::kRise).toInt(), 30);
    const auto completed = std::count_if(w.Candidates().begin(), w.Candidates().end(),
                                         [](const Candidate& c) { return IsCompleted(c.outcome); });
    EXPECT_TRUE(Count(w).startsWith(QStringLiteral("Показано %1 из %2 вариантов (рассчитано %3;").arg(Rows(w)).arg(w.Candidates().size()).arg(completed))) << Count(w).toStdString();

    // The plot shows exactly the rows.
    EXPECT_EQ(int(Find<PlotView>(w, "adviserPlot")->ShownPlot().series[0].points.size()), Rows(w));
}

// The core column sorts by the rings' sizes, not their names as text: "D 9,5" before "D 10,8"
// before "D 27,69", and the other way round; each ring's rows stay together.
TEST_F(Adviser, CoreColumnSortsBySize)
{
    WriteCatalogue({WorkedExampleRing(),
                    {QStringLiteral("D 10,8"), QStringLiteral("10,8"), QStringLiteral("4,57"), QStringLiteral("4,6"),
                     QStringLiteral("9,57"), QStringLiteral("23")},
                    {QStringLiteral("D 9,5"), QStringLiteral("9,5"), QStringLiteral("4"), QStringLiteral("4,6"),
                     QStringLiteral("11"), QStringLiteral("21")}});
    Start();
    AdviserWindow& w = Open();
    TypeInto(ControlId::Inom, QStringLiteral("1"));  // a current the small rings take as well
    Calculate(w);
    QTableView* table = Table(w);
    const auto coresInOrder = [&] {
        QStringList order;
        for (int r = 0; r < Rows(w); ++r)
            if (const QString core = Cell(w, r, AdviserTableModel::kCore); order.isEmpty() || order.last() != core) order << core;
        return order;
    };
    const QString worked = WorkedExampleRing().name;
    table->sortByColumn(AdviserTableModel::kCore, Qt::AscendingOrder);
    WaitForSweep(w);
    EXPECT_EQ(coresInOrder(), (QStringList{QStringLiteral("D 9,5"), QStringLiteral("D 10,8"), worked}));
    table->sortByColumn(AdviserTableModel::kCore, Qt::DescendingOrder);
    WaitForSweep(w);
    EXPECT_EQ(coresInOrder(), (QStringList{worked, QStringLiteral("D 10,8"), QStringLiteral("D 9,5")}));
}

// The room on the board: the wound choke's diameter and height, the stack included. A limit the
// box can hold at or above a candidate's size shows it, one a step below hides it.
TEST_F(Adviser, SpaceLimitsHideLargerChokes)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    const int all = Rows(w);
    auto* od = Find<QDoubleSpinBox>(w, "largestOD");
    auto* height = Find<QDoubleSpinBox>(w, "largestHeight");
    ASSERT_EQ(od->text(), QStringLiteral("любой"));
    const auto sizeOfRow = [&](int row) {
        const auto* model = static_cast<const AdviserTableModel*>(Table(w)->model());
        return CandidateWoundSize(w.Candidates()[std::size_t(model->CandidateAt(row))], w.Cores());
    };
    // The largest wound diameter below 30 mm among the rows, and its box value rounded up.
    double largest = 0;
    for (int r = 0; r < all; ++r)
        if (const double d = sizeOfRow(r).Dout; d < 30) largest = std::max(largest, d);
    ASSERT_GT(largest, 20.0);
    const double atLimit = std::ceil(largest * 10) / 10;
    od->setValue(atLimit);
    WaitForSweep(w);
    const int shown = Rows(w);
    EXPECT_LT(shown, all);
    bool largestShown = false;
    for (int r = 0; r < shown; ++r) {
        EXPECT_LE(sizeOfRow(r).Dout, atLimit);
        largestShown = largestShown || sizeOfRow(r).Dout == largest;
    }
    EXPECT_TRUE(largestShown);
    od->setValue(atLimit - 0.1);
    WaitForSweep(w);
    EXPECT_LT(Rows(w), shown);
    for (int r = 0; r < Rows(w); ++r) EXPECT_LT(sizeOfRow(r).Dout, largest);

    // Two worked rings stand 22.2 mm bare: wound, they are higher, while one ring and its winding
    // stays under it.
    od->setValue(0);
    height->setValue(22.2);
    WaitForSweep(w);
    EXPECT_GE(RowOf(Table(w), QStringLiteral("D 27,69"), QStringLiteral("-26 желтый-белый MicroMetals"), 1), 0);
    for (int r = 0; r < Rows(w); ++r) {
        EXPECT_LE(sizeOfRow(r).Hout, 22.2);
        if (Cell(w, r, AdviserTableModel::kCore) == QStringLiteral("D 27,69")) {
            EXPECT_EQ(Cell(w, r, AdviserTableModel::kStack), QStringLiteral("1"));
        }
    }
}

TEST_F(Adviser, FollowsTheMainWindowsInputs)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    const int before = Rows(w);
    TypeInto(ControlId::Inom, QStringLiteral("40"));
    Calculate(w);
    EXPECT_LT(Rows(w), before);             // fewer rings take 40 A
    const int row = RowOf(Table(w), QStringLiteral("H 70"), QStringLiteral("МП60 Россия"), 1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kCore), QStringLiteral("H 70"));
}

TEST_F(Adviser, ClickingAPointSelectsItsRow)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    PlotView* plot = Find<PlotView>(w, "adviserPlot");
    const QPointF first = plot->ShownPlot().series[0].points.front();
    QTest::mouseClick(plot, Qt::LeftButton, {}, plot->Mapping().ToPixel(first).toPoint());
    const QModelIndexList selected = Table(w)->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_DOUBLE_EQ(Cell(w, selected.first().row(), AdviserTableModel::kVolume).toDouble(),
                     QString::number(first.x(), 'f', 2).toDouble());
}

// The table's views still hold a layout to do when the program closes while a sweep runs; they
// must find no rows that point into candidates already gone (a sanitizer build sees the read), and
// the sweep must stop before the data it reads go.
TEST_F(Adviser, ClosingWhileASweepRunsLeavesTheTableNothingToRead)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    TypeInto(ControlId::Inom, QStringLiteral("12"));
    Click(ControlId::Calculate);
    ASSERT_GT(Rows(w), 0);
    dialog.reset();
}

// The calculation never waits for the sweep: the window's thread returns at once, the table keeps
// the last sweep until the new one is done, and a sweep that newer inputs overtook never shows.
TEST_F(Adviser, SweepRunsBesideTheWindowAndDropsOutdatedInputs)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    const int before = Rows(w);
    QSignalSpy shown(&w, &AdviserWindow::SweepShown);
    TypeInto(ControlId::Inom, QStringLiteral("40"));
    Click(ControlId::Calculate);
    EXPECT_TRUE(w.Busy());
    EXPECT_EQ(Rows(w), before);
    TypeInto(ControlId::Inom, QStringLiteral("10"));
    Click(ControlId::Calculate);
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(shown.count(), 1);  // the 40 A sweep never reached the screen
    EXPECT_FALSE(w.Busy());
    const int row = RowOf(Table(w), QStringLiteral("D 27,69"), QStringLiteral("-26 желтый-белый MicroMetals"), 1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kPtot), QStringLiteral("2.134"));
}

// A thousand rings: 42,000 candidates, long enough a sweep for its progress sign to show.
std::vector<TestCore> ThousandRings()
{
    std::vector<TestCore> rings;
    for (int i = 0; i < 1000; ++i) {
        const double OD = 3.5 * std::pow(165.0 / 3.5, i / 999.0), ID = OD * 0.55, H = OD * 0.4;
        const auto text = [](double v) { return QString::number(v, 'f', 2); };
        rings.push_back({QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')), text(OD), text(ID), text(H),
                         text((OD - ID) / 2 * H * 0.95), text(3.14159 * (OD - ID) / std::log(OD / ID))});
    }
    return rings;
}

TEST_F(Adviser, ProgressShowsWhileASweepRunsLong)
{
    WriteCatalogue(ThousandRings());
    Start();
    AdviserWindow& w = Open();
    ASSERT_EQ(w.Candidates().size(), 1000u * MaterialLibrary().size() * 3);
    w.SetBusySignDelay(std::chrono::milliseconds(0));
    QWidget* busy = Find<QWidget>(w, "adviserBusy");
    EXPECT_FALSE(busy->isVisible());
    TypeInto(ControlId::Inom, QStringLiteral("12"));
    Click(ControlId::Calculate);
    bool seen = false;
    while (w.Busy() && !seen) {
        QTest::qWait(1);
        seen = busy->isVisible();
    }
    EXPECT_TRUE(seen);
    WaitForSweep(w);
    EXPECT_FALSE(busy->isVisible());
}

// The window opens inside the screen's free area, frame and all, and can be made smaller than that.
TEST_F(Adviser, OpensInsideTheScreenAndCanBeMadeSmaller)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    const QRect available = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.width() << "×" << frame.height() << " at " << frame.x() << ", "
                                           << frame.y() << " on " << available.width() << "×" << available.height();
    const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
    EXPECT_LT(least.width(), w.width());
    EXPECT_LT(least.height(), w.height());
    // The smallest window fits the share of a netbook's 1024 × 600 screen that a window may take.
    EXPECT_LE(least.width(), 1024 * 9 / 10);
    EXPECT_LE(least.height(), 600 * 9 / 10);
}

// At the size it opens with, the table shows what tells the candidates apart and ranks them, and
// its columns keep their widths wherever it scrolls.
TEST_F(Adviser, KeyColumnsShowWithoutScrollingAndKeepTheirWidths)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    QTableView* table = Table(w);
    const QHeaderView* header = table->horizontalHeader();
    // From a screen of 1024 × 768 up, the wire and the fill as well: whether the candidate can be wound.
    std::vector<int> inSight = {AdviserTableModel::kCore, AdviserTableModel::kMaterial, AdviserTableModel::kStack,
                                AdviserTableModel::kPtot, AdviserTableModel::kRise, AdviserTableModel::kVolume};
    if (w.screen()->availableGeometry().width() >= 1024) inSight.insert(inSight.end(), {AdviserTableModel::kWire, AdviserTableModel::kFill});
    for (const int column : inSight) {
        EXPECT_GE(header->sectionViewportPosition(column), 0) << column;
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), table->viewport()->width())
            << column;
    }
    // The widest wire of a realistic design shows whole.
    const int wire = table->fontMetrics().horizontalAdvance(QStringLiteral("1.45×12")) + 8;
    EXPECT_GE(header->sectionSize(AdviserTableModel::kWire), wire);
    // The longest material name fits without being cut.
    int longest = 0;
    for (const Material& m : MaterialLibrary()) longest = std::max(longest, table->fontMetrics().horizontalAdvance(m.name));
    EXPECT_GT(header->sectionSize(AdviserTableModel::kMaterial), longest);

    std::vector<int> widths;
    for (int c = 0; c < AdviserTableModel::kColumnCount; ++c) widths.push_back(header->sectionSize(c));
    // A click on the point farthest down the table, then the view's end.
    PlotView* plot = Find<PlotView>(w, "adviserPlot");
    const QPointF last = plot->ShownPlot().series[0].points.back();
    QTest::mouseClick(plot, Qt::LeftButton, {}, plot->Mapping().ToPixel(last).toPoint());
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
    table->scrollToBottom();
    QApplication::processEvents();
    for (int c = 0; c < AdviserTableModel::kColumnCount; ++c) EXPECT_EQ(header->sectionSize(c), widths[std::size_t(c)]) << c;
}

// The keyboard: Enter takes the current row into the main window.
TEST_F(Adviser, EnterAppliesTheCurrentRow)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTableView* table = Table(w);
    const int row = RowOf(table, QStringLiteral("H 70"), QStringLiteral("МП60 Россия"), 2);
    ASSERT_GE(row, 0);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, AdviserTableModel::kPtot));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(Text(ControlId::CoreList), QStringLiteral("H 70"));
    EXPECT_EQ(Text(ControlId::MaterialList), QStringLiteral("МП60 Россия"));
    EXPECT_EQ(Text(ControlId::stek), QStringLiteral("2"));
    EXPECT_TRUE(modal->Messages().isEmpty());
}

// Tab, Shift+Tab and Ctrl+Tab move the focus out of the table and back, as in any other list; the
// chosen row stays chosen and "Применить" stays ready.
TEST_F(Adviser, TabLeavesTheTableAndTheChoiceStays)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTableView* table = Table(w);
    auto* apply = Find<QPushButton>(w, "adviserApply");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
    const int chosen = table->selectionModel()->selectedRows().first().row();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } leaves[] = {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::ControlModifier},
                  {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
    for (const auto& press : leaves) {
        table->setFocus();
        QTest::keyClick(table, press.key, press.modifiers);
        EXPECT_NE(QApplication::focusWidget(), table) << press.key << ' ' << press.modifiers;
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.first().row(), chosen);
        EXPECT_TRUE(apply->isEnabled());
    }
    // Ctrl with a click on the chosen row keeps it chosen.
    const QRect cell = table->visualRect(table->model()->index(chosen, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(apply->isEnabled());
}

// Every button and filter has a mnemonic (Alt with the underlined letter).
struct MnemonicCase {
    const char* name;
    char32_t letter;
    const char* widget;
    bool toggles;  // a check box changes its state; any other control takes the focus or acts
};

void PrintTo(const MnemonicCase& c, std::ostream* os) { *os << c.name; }

// Alt with a letter, Cyrillic ones included (they have no key code of their own beyond the letter).
void PressAltWith(QWidget* window, char32_t letter)
{
    const QChar upper(char16_t(QChar::toUpper(letter)));
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(upper.unicode()), QString(QChar(char16_t(letter))),
                        Qt::AltModifier);
}

class AdviserMnemonic : public Adviser, public ::testing::WithParamInterface<MnemonicCase> {};

TEST_P(AdviserMnemonic, ReachesItsControl)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QWidget* target = Find<QWidget>(w, GetParam().widget);
    auto* check = qobject_cast<QCheckBox*>(target);
    const bool checkedBefore = check && check->isChecked();
    Table(w)->setFocus();
    PressAltWith(&w, GetParam().letter);
    // A button's mnemonic clicks it after a short press on the screen.
    if (GetParam().toggles)
        EXPECT_TRUE(WaitFor([&] { return check->isChecked() != checkedBefore; }));
    else
        EXPECT_EQ(QApplication::focusWidget(), target);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AdviserMnemonic,
    ::testing::Values(MnemonicCase{"MaterialMaker", U'м', "materialMaker", false},
                      MnemonicCase{"MaterialFamily", U'в', "materialFamily", false},
                      MnemonicCase{"LargestStack", U'к', "largestStack", false},
                      MnemonicCase{"HighestRise", U'е', "highestRise", false},
                      MnemonicCase{"HideFillWarnings", U'с', "hideFillWarnings", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Adviser, ButtonMnemonicsApplyAndClose)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTableView* table = Table(w);
    table->selectRow(RowOf(table, QStringLiteral("H 70"), QStringLiteral("МП60 Россия"), 3));
    PressAltWith(&w, U'п');  // "&Применить"
    EXPECT_TRUE(WaitFor([&] { return Text(ControlId::CoreList) == QStringLiteral("H 70"); }));
    EXPECT_EQ(Text(ControlId::stek), QStringLiteral("3"));
    ASSERT_TRUE(w.isVisible());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    PressAltWith(&w, U'з');  // "&Закрыть"
    EXPECT_TRUE(WaitFor([&] { return !w.isVisible(); }));
}

// The front drawn and marked is that of the candidates shown: a candidate is on it when no other
// shown candidate has a loss and a volume no greater, one of them smaller.
TEST_F(Adviser, FrontIsThatOfTheShownCandidates)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    // The least loss of all is on the front; showing the other maker's materials alone takes it
    // and its kin away.
    const Candidate& least = w.Candidates().front();  // the default order puts it first
    ASSERT_TRUE(IsCompleted(least.outcome));
    const QString leastMaker = MaterialLibrary()[least.material].maker;
    auto* makers = Find<QComboBox>(w, "materialMaker");
    const int other = leastMaker == QStringLiteral("Magnetics") ? makers->findText(QStringLiteral("Micrometals"))
                                                                : makers->findText(QStringLiteral("Magnetics"));
    ASSERT_GT(other, 0);
    makers->setCurrentIndex(other);

    QTableView* table = Table(w);
    const auto* model = static_cast<const AdviserTableModel*>(table->model());
    std::vector<const Candidate*> shown;
    for (int r = 0; r < model->rowCount(); ++r) shown.push_back(&w.Candidates()[std::size_t(model->CandidateAt(r))]);
    ASSERT_GT(shown.size(), 10u);
    std::vector<QPointF> expectedFront;
    int marked = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        const Candidate& c = *shown[std::size_t(r)];
        const bool dominated = std::any_of(shown.begin(), shown.end(), [&](const Candidate* o) {
            return o->shown.Ptot <= c.shown.Ptot && o->Ve <= c.Ve && (o->shown.Ptot < c.shown.Ptot || o->Ve < c.Ve);
        });
        const bool bold = model->index(r, 0).data(Qt::FontRole).value<QFont>().bold();
        EXPECT_EQ(bold, !dominated) << "row " << r;
        if (!dominated) expectedFront.emplace_back(c.Ve, c.shown.Ptot);
        marked += bold;
    }
    std::sort(expectedFront.begin(), expectedFront.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    EXPECT_GT(marked, 0);
    EXPECT_EQ(Find<PlotView>(w, "adviserPlot")->ShownPlot().series[1].points, expectedFront);
}

// With every row filtered out, the plot says that the filters hide what was calculated.
TEST_F(Adviser, EmptyViewSaysTheFiltersHideEverything)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    const auto completed = std::count_if(w.Candidates().begin(), w.Candidates().end(),
                                         [](const Candidate& c) { return IsCompleted(c.outcome); });
    ASSERT_GT(completed, 0);
    // One maker's materials, none of which warms by as little as 1 °C.
    auto* makers = Find<QComboBox>(w, "materialMaker");
    makers->setCurrentIndex(makers->findText(QStringLiteral("Россия")));
    Find<QSpinBox>(w, "highestRise")->setValue(1);
    ASSERT_EQ(Rows(w), 0);
    const Plot& plot = Find<PlotView>(w, "adviserPlot")->ShownPlot();
    EXPECT_TRUE(plot.series[0].points.empty());
    EXPECT_EQ(plot.noDataText, QStringLiteral("Фильтры скрывают все рассчитанные варианты (%1)").arg(completed));
}

// One step up from "любой" sets a limit that still shows every row: the hottest shown candidate's
// rise, rounded up to a degree; each further step down hides what runs hotter.
TEST_F(Adviser, FirstStepOfTheRiseLimitHidesNothing)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    auto* makers = Find<QComboBox>(w, "materialMaker");
    makers->setCurrentIndex(makers->findText(QStringLiteral("Micrometals")));
    const int rows = Rows(w);
    const auto* model = static_cast<const AdviserTableModel*>(Table(w)->model());
    double hottest = 0;
    for (int r = 0; r < rows; ++r) hottest = std::max(hottest, w.Candidates()[std::size_t(model->CandidateAt(r))].shown.dT);
    ASSERT_GT(hottest, 1.0);

    auto* limit = Find<QSpinBox>(w, "highestRise");
    ASSERT_EQ(limit->text(), QStringLiteral("любой"));
    limit->stepUp();
    EXPECT_EQ(limit->value(), int(std::ceil(hottest)));
    EXPECT_EQ(Rows(w), rows);
    limit->stepDown();
    EXPECT_EQ(limit->value(), int(std::ceil(hottest)) - 1);
    EXPECT_LT(Rows(w), rows);
    for (int r = 0; r < Rows(w); ++r)
        EXPECT_LE(w.Candidates()[std::size_t(model->CandidateAt(r))].shown.dT, limit->value());
}

// Ranked by the worst corner's loss over the range the window "Графики" keeps (24 to 30 V, 10 to
// 12 A, ±8 %, 40 °C): the worked example's worst corner loses 3.276 W, worked apart from the
// program; the column shows while the adviser ranks by it, and the rows go by it.
TEST_F(Adviser, RanksByTheWorstCornerOfTheKeptRange)
{
    WriteCatalogue(ThreeRings());
    WriteFile(QStringLiteral("KalvexGraphs.ini"), QByteArray("[GRAPHS]\r\nUimp_max=30\r\nI_max=12\r\nTa=40\r\n"));
    Start();
    AdviserWindow& w = Open();
    QTableView* table = Table(w);
    EXPECT_TRUE(table->isColumnHidden(AdviserTableModel::kWorstPtot));
    auto* key = Find<QComboBox>(w, "rankKey");
    key->setCurrentIndex(key->findData(int(RankKey::WorstCornerPtot)));
    WaitForSweep(w);
    EXPECT_FALSE(table->isColumnHidden(AdviserTableModel::kWorstPtot));
    EXPECT_FALSE(table->isColumnHidden(AdviserTableModel::kHottestRise));
    const int row = RowOf(table, QStringLiteral("D 27,69"), QStringLiteral("-26 желтый-белый MicroMetals"), 1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kWorstPtot), QStringLiteral("3.276"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kHottestRise), QStringLiteral("58"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kPtot), QStringLiteral("2.134"));  // the design's own stays
    // In the adviser's order: no stopped corner before one, then the least worst-corner loss.
    for (int r = 1; r < Rows(w); ++r) {
        const QString before = Cell(w, r - 1, AdviserTableModel::kWorstPtot), now = Cell(w, r, AdviserTableModel::kWorstPtot);
        const auto rankOf = [](const QString& text) {
            const bool stopped = text.endsWith(u'!');
            return std::pair(stopped, text.chopped(stopped ? 1 : 0).toDouble());
        };
        EXPECT_LE(rankOf(before), rankOf(now)) << r;
    }
    if (qEnvironmentVariableIsSet("KALVEX_SHOT_ADVISER_RANGE")) w.grab().save(qEnvironmentVariable("KALVEX_SHOT_ADVISER_RANGE"));

    // A range the design's inputs refuse: the order falls back to the loss, and the window says why.
    TriggerCommand(QStringLiteral("Графики"));
    CurvesWindow* curves = dialog->Curves();
    ASSERT_NE(curves, nullptr);
    QLineEdit* ta = curves->RangeView()->Box(RangeBox::Ta);
    ta->setText(QStringLiteral("тепло"));
    emit ta->editingFinished();
    WaitForSweep(w);
    EXPECT_TRUE(Count(w).contains(QStringLiteral("Порядок по режимам не применен: В поле «Tсреды» нужно число")))
        << Count(w).toStdString();
    EXPECT_TRUE(table->isColumnHidden(AdviserTableModel::kWorstPtot));
}

// The window opens on its candidates: the arrow keys move through the table, not the list that
// chooses the choke; Esc closes it.
TEST_F(Adviser, OpensOnTheTableAndClosesWithEscape)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTableView* table = Table(w);
    EXPECT_EQ(QApplication::focusWidget(), table);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(w.CurrentSource(), AdviserWindow::Source::Main);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// A crowded plot: the wheel zooms in about the mouse, a dragged box zooms to the box, a double
// click shows everything again; the read-out names the candidate under the mouse.
TEST_F(Adviser, PlotZoomsAndNamesThePointUnderTheMouse)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    PlotView* plot = Find<PlotView>(w, "adviserPlot");
    QRectF area = plot->Mapping().Area();
    const QPointF lowBefore = plot->Mapping().ToData(area.bottomLeft()), highBefore = plot->Mapping().ToData(area.topRight());
    const QPointF centre = area.center();
    const QPointF atCentre = plot->Mapping().ToData(centre);
    QWheelEvent wheel(centre, plot->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &wheel);
    ASSERT_TRUE(plot->ShownPlot().x.range.has_value());
    const AxisRange x = *plot->ShownPlot().x.range, y = *plot->ShownPlot().y.range;
    // Four fifths of the span in logarithms, with the value under the mouse where it was along it.
    const auto share = [](double at, double min, double max) { return std::log(at / min) / std::log(max / min); };
    EXPECT_NEAR(std::log(x.max / x.min), 0.8 * std::log(highBefore.x() / lowBefore.x()), 1e-9);
    EXPECT_NEAR(std::log(y.max / y.min), 0.8 * std::log(highBefore.y() / lowBefore.y()), 1e-9);
    EXPECT_NEAR(share(atCentre.x(), x.min, x.max), share(atCentre.x(), lowBefore.x(), highBefore.x()), 1e-9);
    EXPECT_NEAR(share(atCentre.y(), y.min, y.max), share(atCentre.y(), lowBefore.y(), highBefore.y()), 1e-9);

    area = plot->Mapping().Area();
    // A box from a quarter to three quarters of the area, dragged from the top left.
    QPoint from = (area.topLeft() + QPointF(area.width() / 4, area.height() / 4)).toPoint();
    // Not on a point, which a press would pick instead.
    while (NearestScatterPoint(plot->ShownPlot(), plot->Mapping(), from, 12.0)) from.ry() += 3;
    const QPoint to = (area.topLeft() + QPointF(area.width() * 3 / 4, area.height() * 3 / 4)).toPoint();
    const QPointF boxLow = plot->Mapping().ToData(QPointF(from.x(), to.y())), boxHigh = plot->Mapping().ToData(QPointF(to.x(), from.y()));
    QTest::mousePress(plot, Qt::LeftButton, {}, from);
    QTest::mouseMove(plot, to);
    QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
    ASSERT_TRUE(plot->ShownPlot().x.range.has_value());
    EXPECT_NEAR(plot->ShownPlot().x.range->min / boxLow.x(), 1.0, 1e-6);
    EXPECT_NEAR(plot->ShownPlot().x.range->max / boxHigh.x(), 1.0, 1e-6);
    EXPECT_NEAR(plot->ShownPlot().y.range->min / boxLow.y(), 1.0, 1e-6);

    QTest::mouseDClick(plot, Qt::LeftButton, {}, to);
    EXPECT_FALSE(plot->ShownPlot().x.range.has_value());
    EXPECT_FALSE(plot->ShownPlot().y.range.has_value());

    // The mouse on a candidate: its core, material and stack.
    const Plot& shown = plot->ShownPlot();
    ASSERT_FALSE(shown.series[0].points.empty());
    QTest::mouseMove(plot, plot->Mapping().ToPixel(shown.series[0].points.front()).toPoint());
    const QString readout = plot->Readout()->text();
    EXPECT_TRUE(readout.contains(QStringLiteral("колец: "))) << readout.toStdString();
    EXPECT_TRUE(readout.contains(QStringLiteral("Ptot = "))) << readout.toStdString();
}

}  // namespace
