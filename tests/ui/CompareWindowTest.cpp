// The window "Сравнение" through its widgets, as a user drives it from the main window.
#include "UiFixture.h"

#include "files/DesignFile.h"
#include "ui/compare/CompareWindow.h"
#include "ui/shared/PlotView.h"

#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class CompareWindowTest : public UiTest {
protected:
    // The worked example's ring with the default material in the main window; the worked example
    // itself (material -26) in a design file beside it.
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue({WorkedExampleRing()});
        WriteSettings();
        ChokeDesign worked;
        worked.mater = QStringLiteral("-26 желтый-белый MicroMetals");
        ASSERT_TRUE(WriteDesignFile(QStringLiteral("пример.sav"), worked).written);
        Start();
    }

    void Compare() { TriggerCommand(QStringLiteral("Сравнить")); }
    CompareWindow* Window() const { return dialog->Compare(); }
    QTableWidget* Table() const { return Window()->TableView(); }
    void ClickButton(const char* name)
    {
        auto* button = Window()->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    int RowOf(const char* key) const
    {
        const auto& rows = Window()->Table().rows;
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].key == QString::fromUtf8(key)) return int(r);
        return -1;
    }
    QString Cell(const char* key, int column) const { return Table()->item(RowOf(key), column)->text(); }
    // A cell that differs from the first column's stands on a tint.
    bool Marked(const char* key, int column) const
    {
        return Table()->item(RowOf(key), column)->background().style() != Qt::NoBrush;
    }
};

TEST_F(CompareWindowTest, PinsTheCurrentDesignAndAFileAndMarksWhatDiffers)
{
    Compare();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
    ASSERT_EQ(Table()->columnCount(), 1);
    EXPECT_EQ(Cell("mater", 0), QStringLiteral("125u Kool Mu Magnetics"));

    modal->openAnswers = {QStringLiteral("пример.sav")};
    ClickButton("compareFile");
    ASSERT_EQ(Table()->columnCount(), 2);
    EXPECT_EQ(Table()->horizontalHeaderItem(1)->text(), QStringLiteral("2. пример"));
    // The worked example's results, as its specification gives them.
    EXPECT_EQ(Cell("Ptot", 1), QStringLiteral("2.134"));
    EXPECT_EQ(Cell("Lnom", 1), QStringLiteral("21.295"));
    EXPECT_EQ(Cell("N", 1), QStringLiteral("19"));
    EXPECT_TRUE(Marked("mater", 1));
    EXPECT_TRUE(Marked("Ptot", 1));
    EXPECT_FALSE(Marked("L", 1));   // 20 µH in both
    EXPECT_FALSE(Marked("mater", 0));  // the first column is the reference

    // One curve and one group of bars per design.
    int lines = 0;
    for (const PlotSeries& s : Window()->InductanceView()->ShownPlot().series) lines += s.kind == SeriesKind::Line ? 1 : 0;
    EXPECT_EQ(lines, 2);
    for (const PlotSeries& s : Window()->LossView()->ShownPlot().series) EXPECT_EQ(s.points.size(), 2u);

    // Removing the first column makes the file's design the reference: nothing marked.
    Window()->SelectColumn(0);
    ClickButton("compareRemove");
    ASSERT_EQ(Table()->columnCount(), 1);
    EXPECT_EQ(Cell("Ptot", 0), QStringLiteral("2.134"));
    EXPECT_FALSE(Marked("mater", 0));
}

TEST_F(CompareWindowTest, AppliesAColumnBackToTheMainWindowsCalculation)
{
    Compare();
    modal->openAnswers = {QStringLiteral("пример.sav")};
    ClickButton("compareFile");
    ASSERT_NE(Text(ControlId::Ptot), QStringLiteral("2.134"));
    Window()->SelectColumn(1);
    ClickButton("compareApply");
    // The main window took the file's inputs and calculated them: the worked example's results.
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(ControlId::Ptot), QStringLiteral("2.134"));
    EXPECT_EQ(Text(ControlId::Lnom), QStringLiteral("21.295"));
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
}

// The inputs typed since the last run are calculated before they are pinned; six columns at most.
TEST_F(CompareWindowTest, PinsTheInputsAsTypedAndHoldsSixAtMost)
{
    TypeInto(ControlId::L, QStringLiteral("60"));
    Compare();
    EXPECT_EQ(Cell("L", 0), QStringLiteral("60"));
    EXPECT_FALSE(Cell("Lnom", 0).isEmpty());
    EXPECT_EQ(Text(ControlId::Lnom), Cell("Lnom", 0));
    for (int k = 1; k < 6; ++k) Compare();
    ASSERT_EQ(Table()->columnCount(), 6);
    EXPECT_TRUE(modal->Messages().isEmpty());
    Compare();
    EXPECT_EQ(Table()->columnCount(), 6);
    ASSERT_EQ(modal->Messages().size(), 1);
    EXPECT_TRUE(modal->Messages().front().contains(QStringLiteral("6")));
}

// For a spreadsheet of the system's locale: a byte-order mark, then `;` and decimal commas where the
// locale writes a decimal comma, RFC 4180 otherwise.
TEST_F(CompareWindowTest, SavesTheTableAsCsvForTheLocalesSpreadsheet)
{
    Compare();
    modal->openAnswers = {QStringLiteral("пример.sav")};
    ClickButton("compareFile");
    modal->exportAnswers = {QStringLiteral("таблица")};
    ClickButton("compareCsv");
    const QByteArray bytes = ReadFile(QStringLiteral("таблица.csv"));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString csv = QString::fromUtf8(bytes.mid(3));
    const bool commas = QLocale::system().decimalPoint() == QStringLiteral(",");
    if (commas) {
        EXPECT_TRUE(csv.startsWith(QStringLiteral("key;caption;unit;D 27,69, 125u Kool Mu Magnetics, 20 мкГн;пример;differs\r\n")))
            << csv.toStdString();
        EXPECT_TRUE(csv.contains(QStringLiteral("\r\nPtot;Полная мощность потерь;Вт;"))) << csv.toStdString();
        EXPECT_TRUE(csv.contains(QStringLiteral(";2,134;1\r\n"))) << csv.toStdString();
    } else {
        EXPECT_TRUE(csv.startsWith(QStringLiteral("key,caption,unit,\"D 27,69, 125u Kool Mu Magnetics, 20 мкГн\",пример,differs\r\n")))
            << csv.toStdString();
        EXPECT_TRUE(csv.contains(QStringLiteral("\r\nPtot,Полная мощность потерь,Вт,"))) << csv.toStdString();
        EXPECT_TRUE(csv.contains(QStringLiteral(",2.134,1\r\n"))) << csv.toStdString();
    }
}

// Pins of one core are told apart: the unsaved design by its core, material and L, a file by its
// name, a second pin of either numbered.
TEST_F(CompareWindowTest, HeadsEachPinDistinctly)
{
    Compare();
    Compare();
    modal->openAnswers = {QStringLiteral("пример.sav"), QStringLiteral("пример.sav")};
    ClickButton("compareFile");
    ClickButton("compareFile");
    ASSERT_EQ(Table()->columnCount(), 4);
    EXPECT_EQ(Table()->horizontalHeaderItem(0)->text(), QStringLiteral("1. D 27,69, 125u Kool Mu Magnetics, 20 мкГн"));
    EXPECT_EQ(Table()->horizontalHeaderItem(1)->text(), QStringLiteral("2. D 27,69, 125u Kool Mu Magnetics, 20 мкГн (2)"));
    EXPECT_EQ(Table()->horizontalHeaderItem(2)->text(), QStringLiteral("3. пример"));
    EXPECT_EQ(Table()->horizontalHeaderItem(3)->text(), QStringLiteral("4. пример (2)"));
    // The AC winding's rows stand for every completed design.
    EXPECT_FALSE(Cell("Ptot_ac", 0).isEmpty());
    EXPECT_FALSE(Cell("Ptot_ac", 2).isEmpty());
}

}  // namespace
