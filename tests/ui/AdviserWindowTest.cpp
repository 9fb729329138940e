#include "UiFixture.h"

#include "calc/MaterialLibrary.h"
#include "ui/AdviserTableModel.h"
#include "ui/AdviserWindow.h"
#include "ui/PlotView.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

class Adviser : public UiTest {
protected:
    AdviserWindow& Open()
    {
        for (QAction* action : dialog->MenuBar()->actions())
            if (action->text() == QStringLiteral("Подбор сердечника")) action->trigger();
        AdviserWindow* window = dialog->Adviser();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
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
    ASSERT_EQ(w.Candidates().size(), 3u * 14 * 3);
    const int row = RowOf(Table(w), QStringLiteral("D 27,69"), QStringLiteral("-26 желтый-белый MicroMetals"), 1);
    ASSERT_GE(row, 0);
    // The texts of the worked example, as the main window shows them for this ring and material.
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kTurns), QStringLiteral("19"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kWire), QStringLiteral("1.45×1"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kLnom), QStringLiteral("21.295 мкГн"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kPtot), QStringLiteral("2.134"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kRise), QStringLiteral("41"));
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kVolume), QStringLiteral("4.15"));
    EXPECT_TRUE(Count(w).startsWith(QStringLiteral("Показано %1 из 126").arg(Rows(w))));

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

    Find<QCheckBox>(w, "familyKoolMu")->setChecked(false);
    const int withoutKoolMu = Rows(w);
    EXPECT_LT(withoutKoolMu, all);
    for (int r = 0; r < withoutKoolMu; ++r)
        EXPECT_FALSE(Cell(w, r, AdviserTableModel::kMaterial).contains(QStringLiteral("Kool Mu")));

    Find<QSpinBox>(w, "largestStack")->setValue(1);
    for (int r = 0; r < Rows(w); ++r) EXPECT_EQ(Cell(w, r, AdviserTableModel::kStack), QStringLiteral("1"));

    Find<QSpinBox>(w, "highestRise")->setValue(30);
    for (int r = 0; r < Rows(w); ++r) EXPECT_LE(Cell(w, r, AdviserTableModel::kRise).toInt(), 30);
    EXPECT_TRUE(Count(w).startsWith(QStringLiteral("Показано %1 из 126").arg(Rows(w))));

    // The plot shows exactly the rows.
    EXPECT_EQ(int(Find<PlotView>(w, "adviserPlot")->ShownPlot().series[0].points.size()), Rows(w));
}

TEST_F(Adviser, FollowsTheMainWindowsInputs)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    const int before = Rows(w);
    TypeInto(ControlId::Inom, QStringLiteral("40"));
    Click(ControlId::Calculate);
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

// The table's views still hold a layout to do when the program closes right after a sweep; they
// must find no rows that point into candidates already gone (a sanitizer build sees the read).
TEST_F(Adviser, ClosingRightAfterASweepLeavesTheTableNothingToRead)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    TypeInto(ControlId::Inom, QStringLiteral("12"));
    Click(ControlId::Calculate);
    ASSERT_GT(Rows(w), 0);
    dialog.reset();
}

// A large catalogue sweeps off the window's thread, shows that it works, and drops a sweep that
// newer inputs overtook.
TEST_F(Adviser, LargeSweepRunsInTheBackground)
{
    WriteCatalogue(ThreeRings());
    Start();
    AdviserWindow& w = Open();
    w.SetLargestSweepInPlace(0);
    QSignalSpy shown(&w, &AdviserWindow::SweepShown);
    TypeInto(ControlId::Inom, QStringLiteral("40"));
    Click(ControlId::Calculate);
    EXPECT_TRUE(w.Busy());
    EXPECT_TRUE(Find<QWidget>(w, "adviserBusy")->isVisible());
    TypeInto(ControlId::Inom, QStringLiteral("10"));
    Click(ControlId::Calculate);
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(shown.count(), 1);  // the 40 A sweep never reached the screen
    EXPECT_FALSE(w.Busy());
    const int row = RowOf(Table(w), QStringLiteral("D 27,69"), QStringLiteral("-26 желтый-белый MicroMetals"), 1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(w, row, AdviserTableModel::kPtot), QStringLiteral("2.134"));
}

}  // namespace
