// Designs side by side: the table of the comparison window and of kalvex-cli --compare, checked
// against the texts of the reference designs, which an independent implementation calculated.
#include "analysis/DesignComparison.h"
#include "calc/CalculationRun.h"
#include "cores/CoreEntry.h"

#include "QtPrinters.h"
#include "ReferenceDesigns.h"
#include "RunRecorder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

ComparedDesign Reference(int index, const QString& name)
{
    ChokeDesign d = DesignFromReference(ReferenceDesign(index));
    RunRecorder recorder;
    return {name, RunCalculation(d, recorder), {}};
}

const ComparisonRow& Row(const DesignComparison& table, const char* key)
{
    for (const ComparisonRow& row : table.rows)
        if (row.key == QString::fromUtf8(key)) return row;
    ADD_FAILURE() << "no row " << key;
    static const ComparisonRow none;
    return none;
}

QStringList Cells(const ComparisonRow& row)
{
    QStringList texts;
    for (std::size_t k = 0; k < row.cells.size(); ++k) texts << row.CellText(k);
    return texts;
}

std::vector<bool> Marks(const ComparisonRow& row)
{
    std::vector<bool> marks;
    for (const ComparisonCell& c : row.cells) marks.push_back(c.differs);
    return marks;
}

// Reference designs 0 (an output choke on D 51,69) and 4 (a choke of another application on
// D 58,04 x 25,58), and 1, which stops.
class Comparison : public ::testing::Test {
protected:
    std::vector<ComparedDesign> designs{Reference(0, QStringLiteral("A")), Reference(4, QStringLiteral("B, вариант")),
                                        Reference(1, QStringLiteral("C"))};
    DesignComparison table = CompareDesigns(designs);
};

TEST_F(Comparison, GivesEachDesignsInputsAndResultsInItsColumn)
{
    EXPECT_EQ(table.names, (QStringList{QStringLiteral("A"), QStringLiteral("B, вариант"), QStringLiteral("C")}));
    EXPECT_EQ(Cells(Row(table, "outcome")), (QStringList{QStringLiteral("выполнен"), QStringLiteral("выполнен"), QStringLiteral("прерван")}));
    EXPECT_EQ(Cells(Row(table, "L")), (QStringList{QStringLiteral("728.5"), QStringLiteral("701.5"), QStringLiteral("781")}));
    EXPECT_EQ(Row(table, "L").unit, QStringLiteral("мкГн"));
    EXPECT_EQ(Cells(Row(table, "core")),
              (QStringList{QStringLiteral("D 51,69"), QStringLiteral("D 58,04 x 25,58"), QStringLiteral("T130")}));
    EXPECT_EQ(Cells(Row(table, "Ve")), (QStringList{QStringLiteral("47.62"), QStringLiteral("85.88"), QStringLiteral("5.78")}));
    // The results of the two that completed; none for the one that stopped.
    EXPECT_EQ(Cells(Row(table, "Lnom")), (QStringList{QStringLiteral("737.588"), QStringLiteral("714.311"), QString()}));
    EXPECT_EQ(Cells(Row(table, "L0")), (QStringList{QStringLiteral("1.075"), QStringLiteral("1.683"), QString()}));
    EXPECT_EQ(Row(table, "L0").unit, QStringLiteral("мГн"));
    EXPECT_EQ(Cells(Row(table, "Ptot")), (QStringList{QStringLiteral("10.556"), QStringLiteral("7.264"), QString()}));
    EXPECT_EQ(Cells(Row(table, "Rw")), (QStringList{QStringLiteral("48.156"), QStringLiteral("32.869"), QString()}));
    EXPECT_EQ(Row(table, "Rw").unit, QStringLiteral("мОм"));
    // The voltages mean other things for the two kinds: both captions stand.
    EXPECT_EQ(Row(table, "Uimp").caption,
              QStringLiteral("Амплитуда импульса перед дросселем / Напряжение на дросселе, ключ включен"));
}

TEST_F(Comparison, MarksTheCellsThatDifferFromTheFirstColumn)
{
    // The first column is never marked; equal texts are not either.
    EXPECT_EQ(Marks(Row(table, "L")), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Marks(Row(table, "F")), (std::vector<bool>{false, true, true}));  // 100, 65, 50
    EXPECT_EQ(Marks(Row(table, "use_D")), (std::vector<bool>{false, false, true}));  // да, да, нет
    EXPECT_EQ(Marks(Row(table, "stek")), (std::vector<bool>{false, false, true}));   // 3, 3, 1
    EXPECT_EQ(Marks(Row(table, "another")), (std::vector<bool>{false, true, true}));
    // A stopped design's empty result differs from a result.
    EXPECT_EQ(Marks(Row(table, "N")), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(Row(table, "outcome").cells[1].differs);
    EXPECT_TRUE(Row(table, "Ptot").AnyDiffers());
}

// A design's inductance in mH beside another's in µH: each cell keeps its unit, the row has none.
TEST(ComparisonUnits, CellsKeepTheirOwnUnitWhereTheDesignsDiffer)
{
    const DesignComparison table =
        CompareDesigns({Reference(0, QStringLiteral("A")), Reference(2, QStringLiteral("B"))});
    const ComparisonRow& L0 = Row(table, "L0");
    EXPECT_EQ(L0.unit, QString());
    EXPECT_EQ(Cells(L0), (QStringList{QStringLiteral("1.075 мГн"), QStringLiteral("32.347 мкГн")}));
    EXPECT_EQ(Marks(L0), (std::vector<bool>{false, true}));
}

TEST_F(Comparison, CsvHasAHeadingQuotesWhatNeedsItAndEndsLinesInCrLf)
{
    const QString csv = ComparisonCsv(table);
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), qsizetype(table.rows.size()) + 2);  // the heading, the rows, nothing after the last CR LF
    EXPECT_EQ(lines.back(), QString());
    EXPECT_EQ(lines[0], QStringLiteral("key,caption,unit,A,\"B, вариант\",C,differs"));
    EXPECT_TRUE(lines.contains(QStringLiteral("core,Магнитопровод,,\"D 51,69\",\"D 58,04 x 25,58\",T130,1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Ptot,Полная мощность потерь,Вт,10.556,7.264,,1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("L,Индуктивность дросселя,мкГн,728.5,701.5,781,1")));
    // A caption with a comma is quoted; a quote inside a field is doubled.
    EXPECT_TRUE(csv.contains(QStringLiteral("\"Плотность тока, максимальная\"")));
    DesignComparison quoted = table;
    quoted.names[0] = QStringLiteral("27\" ring");
    EXPECT_TRUE(ComparisonCsv(quoted).startsWith(QStringLiteral("key,caption,unit,\"27\"\" ring\",")));
}

TEST_F(Comparison, ClipboardTextTakesTheLocalesDecimalSeparator)
{
    const QStringList lines = ComparisonClipboardText(table, u',').split(u'\n');
    EXPECT_EQ(lines[0], QStringLiteral("\t\tA\tB, вариант\tC"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Полная мощность потерь\tВт\t10,556\t7,264\t\t≠")));
    // Names and other texts keep their commas and points as they are.
    EXPECT_TRUE(lines.contains(QStringLiteral("Магнитопровод\t\tD 51,69\tD 58,04 x 25,58\tT130\t≠")));
}

}  // namespace
