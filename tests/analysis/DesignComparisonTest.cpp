// Designs side by side: the table of the comparison window and of kalvex-cli --compare, checked
// against the texts of the reference designs, which an independent implementation calculated.
#include "analysis/DesignComparison.h"
#include "calc/CalculationRun.h"
#include "cores/CoreEntry.h"

#include "CalculatedRun.h"
#include "Designs.h"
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

// For a spreadsheet under a locale with decimal commas: semicolons, and numbers with a comma; the
// keys, names and texts as they are; a field quoted only for the semicolon, a quote or a line break.
TEST_F(Comparison, SpreadsheetCsvTakesSemicolonsAndDecimalCommas)
{
    const CsvDialect dialect = SpreadsheetCsvDialect(u',');
    EXPECT_EQ(dialect.separator, u';');
    EXPECT_EQ(dialect.decimalMark, u',');
    EXPECT_TRUE(dialect.byteOrderMark);
    const QString csv = ComparisonCsv(table, dialect);
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), qsizetype(table.rows.size()) + 2);
    EXPECT_EQ(lines[0], QStringLiteral("key;caption;unit;A;B, вариант;C;differs"));
    EXPECT_TRUE(lines.contains(QStringLiteral("core;Магнитопровод;;D 51,69;D 58,04 x 25,58;T130;1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Ptot;Полная мощность потерь;Вт;10,556;7,264;;1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("L;Индуктивность дросселя;мкГн;728,5;701,5;781;1")));
    EXPECT_TRUE(csv.contains(QStringLiteral(";Плотность тока, максимальная;")));
    DesignComparison quoted = table;
    quoted.names[0] = QStringLiteral("27\" ring");
    quoted.names[1] = QStringLiteral("a;b");
    EXPECT_TRUE(ComparisonCsv(quoted, dialect).startsWith(QStringLiteral("key;caption;unit;\"27\"\" ring\";\"a;b\";C;")));
    // The file: a byte-order mark, then the text in UTF-8.
    const QByteArray bytes = CsvFileBytes(csv, dialect);
    EXPECT_TRUE(bytes.startsWith(QByteArrayLiteral("\xEF\xBB\xBFkey;caption;")));
    EXPECT_EQ(bytes.mid(3), csv.toUtf8());
}

// Under a locale with decimal points the spreadsheet's file is RFC 4180 behind a byte-order mark;
// the command line's is RFC 4180 alone.
TEST_F(Comparison, SpreadsheetCsvUnderDecimalPointsIsRfc4180WithAByteOrderMark)
{
    const CsvDialect dialect = SpreadsheetCsvDialect(u'.');
    EXPECT_EQ(ComparisonCsv(table, dialect), ComparisonCsv(table));
    EXPECT_EQ(CsvFileBytes(ComparisonCsv(table), dialect), QByteArrayLiteral("\xEF\xBB\xBF") + ComparisonCsv(table).toUtf8());
    EXPECT_EQ(CsvFileBytes(ComparisonCsv(table), kRfc4180Csv), ComparisonCsv(table).toUtf8());
}

// Two pins of one core and one name must still be told apart; a design without a file is named by
// its core, stack, material and inductance.
TEST(ComparisonHeadings, EachPinIsHeadedDistinctly)
{
    ChokeDesign d;
    EXPECT_EQ(ComparedDesignLabel(d), QStringLiteral("D 27,69, 125u Kool Mu Magnetics, 20 мкГн"));
    d.stek = QStringLiteral("2");
    d.L = QStringLiteral("60");
    EXPECT_EQ(ComparedDesignLabel(d), QStringLiteral("D 27,69 ×2, 125u Kool Mu Magnetics, 60 мкГн"));

    EXPECT_EQ(DistinctName(QStringLiteral("A"), {}), QStringLiteral("A"));
    EXPECT_EQ(DistinctName(QStringLiteral("A"), {QStringLiteral("B")}), QStringLiteral("A"));
    EXPECT_EQ(DistinctName(QStringLiteral("A"), {QStringLiteral("A")}), QStringLiteral("A (2)"));
    EXPECT_EQ(DistinctName(QStringLiteral("A"), {QStringLiteral("A"), QStringLiteral("A (2)")}), QStringLiteral("A (3)"));
    const DesignComparison table = CompareDesigns(
        {Reference(0, QStringLiteral("D 51,69")), Reference(0, QStringLiteral("D 51,69")), Reference(4, QStringLiteral("D 51,69"))});
    EXPECT_EQ(table.names, (QStringList{QStringLiteral("D 51,69"), QStringLiteral("D 51,69 (2)"), QStringLiteral("D 51,69 (3)")}));
}

// The default design (14 turns of 1.45 mm in one layer on D 27,69, 125u Kool Mu: no temperature fit)
// beside the worked example on Mix -26 (a temperature fit): the AC winding of both, the hot core of
// the second only. Expected values from ac_winding_reference.py (Pwind 0.7745 W, Ptot 1.1495 W,
// dT 24.51 °C) and from fit_design_reference.py with the hot core's rule of hot_core_reference.py at
// 25 °C, 24 V, 10 A (dT 42.446 °C, kT 1.035018 at 67.446 °C, L(T) 22.4054 µH).
TEST(ComparisonHotFigures, AcWindingForEveryDesignHotCoreWhereTheMaterialHasAFit)
{
    ChokeDesign plain;
    TakeCoreValues(plain, {QStringLiteral("D 27,69"), QStringLiteral("27.69"), QStringLiteral("14.1"),
                           QStringLiteral("11.94"), QStringLiteral("65.4"), QStringLiteral("63.5")});
    ChokeDesign fit = WorkedExampleDesign();
    fit.mater = QStringLiteral("Mix -26 Micrometals");
    const DesignComparison table = CompareDesigns({{QStringLiteral("A"), Calculate(plain), {}},
                                                   {QStringLiteral("B"), Calculate(fit), {}},
                                                   Reference(1, QStringLiteral("C"))});
    EXPECT_EQ(Cells(Row(table, "Pwind_ac")).first(), QStringLiteral("0.775"));
    EXPECT_EQ(Cells(Row(table, "Ptot_ac")).first(), QStringLiteral("1.150"));
    EXPECT_EQ(Cells(Row(table, "dT_ac")).first(), QStringLiteral("25"));
    EXPECT_EQ(Row(table, "Ptot_ac").unit, QStringLiteral("Вт"));
    EXPECT_EQ(Row(table, "dT_ac").unit, QStringLiteral("°C"));
    EXPECT_EQ(Cells(Row(table, "Ptot_ac"))[2], QString());  // the stopped design has none
    EXPECT_EQ(Cells(Row(table, "T_core")), (QStringList{QString(), QStringLiteral("67"), QString()}));
    EXPECT_EQ(Cells(Row(table, "kT")), (QStringList{QString(), QStringLiteral("1.0350"), QString()}));
    EXPECT_EQ(Cells(Row(table, "L_T")), (QStringList{QString(), QStringLiteral("22.405"), QString()}));
    EXPECT_EQ(Row(table, "L_T").unit, QStringLiteral("мкГн"));
    // The rows come after the results, in the CSV as in the window.
    EXPECT_TRUE(ComparisonCsv(table).contains(QStringLiteral("\r\nkT,")));
}

}  // namespace
