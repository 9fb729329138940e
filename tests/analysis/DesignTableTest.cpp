// The design as lines of caption, value and unit: read back and compared with designs calculated by
// an independent implementation.
#include "analysis/DesignTable.h"
#include "calc/CalculationRun.h"
#include "cores/CoreEntry.h"

#include "Designs.h"
#include "QtPrinters.h"
#include "ReferenceDesigns.h"
#include "RunRecorder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Line = std::tuple<QString, QString, QString>;

// A missing key gives an empty QString, so an absent reference text expects an empty cell.
QString Text(const QJsonObject& o, const char* key) { return o.value(QString::fromUtf8(key)).toString(); }
// Turns decimal commas in the reference texts into points, the table's default separator.
QString Points(QString text) { return text.replace(u',', u'.'); }
// Any nonzero flag counts as yes.
QString YesNo(int flag) { return flag ? QStringLiteral("да") : QStringLiteral("нет"); }

// These overloads let captions, values and units be given either as UTF-8 literals or as QStrings.
Line Of(const char* caption, const QString& value, const QString& unit)
{
    return {QString::fromUtf8(caption), value, unit};
}
Line Of(const char* caption, const QString& value, const char* unit) { return Of(caption, value, QString::fromUtf8(unit)); }
Line Of(const char* caption, const char* value, const char* unit)
{
    return Of(caption, QString::fromUtf8(value), QString::fromUtf8(unit));
}

// The outcome is not checked, so a stopped reference run also yields a table to compare.
CalculatedDesign CalculatedReference(const QJsonObject& ref)
{
    ChokeDesign d = DesignFromReference(ref);
    RunRecorder recorder;
    return RunCalculation(d, recorder);
}

// The lines the window's captions and units give for the reference texts of a design.
std::vector<Line> ExpectedLines(const QJsonObject& ref)
{
    // The reference parts are: inputs as typed, inputs_after as the run left them (L, Imin, dprov,
    // stek), core geometry, and result texts.
    const QJsonObject in = ref.value(u"inputs").toObject();
    const QJsonObject after = ref.value(u"inputs_after").toObject();
    const QJsonObject core = ref.value(u"core").toObject();
    const QJsonObject t = ref.value(u"texts").toObject();
    // A zero another means an output choke. It picks the application text and the captions of both
    // voltage lines.
    const bool output = in.value(u"another").toInt() == 0;
    std::vector<Line> lines = {
        Of("Применение дросселя", output ? "Выходной дроссель" : "Другого применения", ""),
        Of("Индуктивность дросселя", Text(after, "L"), "мкГн"),
        Of("Номинальный выходной ток", Points(Text(in, "Inom")), "А"),
        Of("Минимальный выходной ток", Text(after, "Imin"), "А"),
        Of("Использовать минимальный выходной ток", YesNo(in.value(u"us_Imin").toInt()), ""),
        Of(output ? "Амплитуда импульса перед дросселем" : "Напряжение на дросселе, ключ включен",
           Points(Text(in, "Uimp")), "В"),
        Of(output ? "Постоянное напряжение после дросселя" : "Напряжение на дросселе, ключ выключен",
           Points(Text(in, "Udc")), "В"),
        Of("Частота", Points(Text(in, "F")), "кГц"),
        Of("Плотность тока", Points(Text(in, "j")), "А/мм²"),
        Of("Диаметр провода", Text(after, "dprov"), "мм"),
        Of("Использовать желаемый диаметр провода", YesNo(in.value(u"use_D").toInt()), ""),
        Of("Магнитопровод", Text(in, "core"), ""),
        Of("Материал кольца", Text(in, "mater"), ""),
        Of("Число колец в пакете", Text(after, "stek"), ""),
        Of("Наружный диаметр", Points(Text(core, "OD")), "мм"),
        Of("Внутренний диаметр", Points(Text(core, "ID")), "мм"),
        Of("Высота кольца", Points(Text(core, "H")), "мм"),
        Of("Длина средней линии", Points(Text(core, "le")), "мм"),
        Of("Площадь сечения магнитопровода", Points(Text(core, "Ae")), "мм²"),
        Of("Площадь окна магнитопровода", Text(t, "An"), "мм²"),
        Of("Объем", Text(t, "Ve"), "см³"),
    };
    // A run that did not complete stops after these 21 input lines. A completed run adds 18 result
    // lines, 39 in all.
    if (ref.value(u"outcome").toString() != u"completed") return lines;
    // The inductance caption repeats here: both the typed and the found inductance share it. Three
    // units are read from the reference texts alongside their values instead of being fixed.
    const std::vector<Line> results = {
        Of("Индуктивность дросселя", Text(t, "Lnom"), Text(t, "LnomUnit")),
        Of("Индуктивность дросселя без тока", Text(t, "L0"), Text(t, "L0Unit")),
        Of("Число витков дросселя", Text(t, "N"), ""),
        Of("Диаметр провода дросселя", Text(t, "dw"), "мм"),
        Of("Число жил в обмотке", Text(t, "strands"), ""),
        Of("Коэффициент заполнения окна", Text(t, "Kfill"), ""),
        Of("Плотность тока, максимальная", Text(t, "Jmax"), "А/мм²"),
        Of("Примерная длина провода", Text(t, "lw"), "м"),
        Of("Примерное сопротивление провода", Text(t, "Rw"), Text(t, "RwUnit")),
        Of("Индуктивность сердечника", Text(t, "AL"), "нГн/виток²"),
        Of("Эффективная магнитная проницаемость", Text(t, "mue"), ""),
        Of("Максимальная индукция", Text(t, "Bmax"), "Тл"),
        Of("Мощность потерь в магнитопроводе", Text(t, "Pcore"), "Вт"),
        Of("Мощность потерь в обмотке", Text(t, "Pwind"), "Вт"),
        Of("Полная мощность потерь", Text(t, "Ptot"), "Вт"),
        Of("Ожидаемая температура перегрева", Text(t, "dT"), "°C"),
        Of("Амплитуда тока дросселя", Text(t, "Ipk"), "А"),
        Of("Размах пульсации тока в дросселе", Text(t, "dI"), "А"),
    };
    lines.insert(lines.end(), results.begin(), results.end());
    return lines;
}

// Every line of the text split at its two tabs; a line with another count of tabs fails.
std::vector<Line> ParseTable(const QString& text)
{
    // The text must end with a line break. SkipEmptyParts then drops the empty piece after it,
    // along with any blank lines.
    EXPECT_TRUE(text.endsWith(u'\n'));
    std::vector<Line> lines;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'\t');
        // A line with another cell count fails and is skipped, so the count comparison in the test
        // fails as well.
        EXPECT_EQ(cells.size(), 3) << line.toStdString();
        if (cells.size() == 3) lines.emplace_back(cells[0], cells[1], cells[2]);
    }
    return lines;
}

struct TableCase {
    const char* name;
    int reference;  // index among the reference designs
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class DesignTableOfReference : public ::testing::TestWithParam<TableCase> {};

TEST_P(DesignTableOfReference, ReadsBackAsTheShownTexts)
{
    const QJsonObject ref = ReferenceDesign(GetParam().reference);
    const CalculatedDesign run = CalculatedReference(ref);
    const std::vector<Line> lines = ParseTable(DesignTableText(DesignTable(run)));
    const std::vector<Line> expected = ExpectedLines(ref);
    // ASSERT on the count first keeps the pairwise loop inside both vectors.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << "line " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DesignTableOfReference,
    ::testing::Values(TableCase{"OutputChokeWantedWireStackOfThreeMillihenry", 0},
                      TableCase{"OtherApplicationMillihenryWithoutCurrent", 4},
                      TableCase{"OtherApplicationFromMinimumCurrent", 13},
                      TableCase{"StoppedRunHasNoResults", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A tab or line break typed or loaded into a text must not split its line or cell.
TEST(DesignTableText, KeepsThreeCellsPerLine)
{
    ChokeDesign d;
    d.core = QStringLiteral("Ring\t10\r\n5");
    d.mater = QStringLiteral("МП60\vРоссия\f");
    // With no run, only the 21 input lines are produced.
    const std::vector<Line> lines = ParseTable(DesignTableText(DesignTable(d, nullptr)));
    ASSERT_EQ(lines.size(), 21u);
    // Each of tab, CR and LF becomes one space, so "\r\n" leaves two spaces between 10 and 5.
    EXPECT_EQ(lines[11], Of("Магнитопровод", "Ring 10  5", ""));
    // \v and \f also become spaces, and the trailing one is kept rather than trimmed.
    EXPECT_EQ(lines[12], Of("Материал кольца", "МП60 Россия ", ""));
}

// A spreadsheet in a locale with a decimal comma reads numbers only with its own separator: every
// number takes it, while names, yes/no and the core's name with its comma stay as they are.
TEST(DesignTableText, NumbersTakeTheGivenDecimalSeparator)
{
    ChokeDesign d = WorkedExampleDesign();
    // The core name carries its own comma and point, which must both pass unchanged.
    d.core = QStringLiteral("D 27,69 x.1");
    RunRecorder recorder;
    const CalculatedDesign run = RunCalculation(d, recorder);
    ASSERT_TRUE(run.Completed());
    const std::vector<Line> lines = ParseTable(DesignTableText(DesignTable(run), u','));
    // The last line of a caption: the inductance typed in and the one found share theirs, as in the window.
    const auto line = [&](const char* caption) {
        for (auto l = lines.rbegin(); l != lines.rend(); ++l)
            if (std::get<0>(*l) == QString::fromUtf8(caption)) return *l;
        ADD_FAILURE() << caption;
        return Line{};
    };
    EXPECT_EQ(line("Магнитопровод"), Of("Магнитопровод", "D 27,69 x.1", ""));
    // A dimension shown with one decimal takes the comma: 27,7.
    EXPECT_EQ(line("Наружный диаметр"), Of("Наружный диаметр", "27,7", "мм"));
    EXPECT_EQ(line("Индуктивность дросселя"), Of("Индуктивность дросселя", "21,295", "мкГн"));
    EXPECT_EQ(line("Примерное сопротивление провода"), Of("Примерное сопротивление провода", "10,351", "мОм"));
    EXPECT_EQ(line("Число витков дросселя"), Of("Число витков дросселя", "19", ""));
    EXPECT_EQ(line("Использовать желаемый диаметр провода"), Of("Использовать желаемый диаметр провода", "нет", ""));
    // With a point nothing changes: the command line's table keeps its points.
    EXPECT_EQ(DesignTableText(DesignTable(run)), DesignTableText(DesignTable(run), u'.'));
    EXPECT_TRUE(DesignTableText(DesignTable(run)).contains(QStringLiteral("\t21.295\t")));
}

}  // namespace
