// kalvex-cli --csv, --tsv, --spice and --dialect: the design as a table and the SPICE model file.
#include "CliRun.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {


// The worked example with the window's captions and units.
const char* const kWorkedTable =
    "Применение дросселя\tВыходной дроссель\t\n"
    "Индуктивность дросселя\t20\tмкГн\n"
    "Номинальный выходной ток\t10\tА\n"
    "Минимальный выходной ток\t1\tА\n"
    "Использовать минимальный выходной ток\tнет\t\n"
    "Амплитуда импульса перед дросселем\t24\tВ\n"
    "Постоянное напряжение после дросселя\t12\tВ\n"
    "Частота\t100\tкГц\n"
    "Плотность тока\t7\tА/мм²\n"
    "Диаметр провода\t1\tмм\n"
    "Использовать желаемый диаметр провода\tнет\t\n"
    "Магнитопровод\tWorked 27,7/14,1/11,1\t\n"
    "Материал кольца\t-26 желтый-белый MicroMetals\t\n"
    "Число колец в пакете\t1\t\n"
    "Наружный диаметр\t27.7\tмм\n"
    "Внутренний диаметр\t14.1\tмм\n"
    "Высота кольца\t11.1\tмм\n"
    "Длина средней линии\t63.5\tмм\n"
    "Площадь сечения магнитопровода\t65.4\tмм²\n"
    "Площадь окна магнитопровода\t156.1\tмм²\n"
    "Объем\t4.15\tсм³\n"
    "Индуктивность дросселя\t21.295\tмкГн\n"
    "Индуктивность дросселя без тока\t35.041\tмкГн\n"
    "Число витков дросселя\t19\t\n"
    "Диаметр провода дросселя\t1.45\tмм\n"
    "Число жил в обмотке\t1\t\n"
    "Коэффициент заполнения окна\t0.201\t\n"
    "Плотность тока, максимальная\t6.568\tА/мм²\n"
    "Примерная длина провода\t0.816\tм\n"
    "Примерное сопротивление провода\t10.351\tмОм\n"
    "Индуктивность сердечника\t59.0\tнГн/виток²\n"
    "Эффективная магнитная проницаемость\t45.6\t\n"
    "Максимальная индукция\t0.253\tТл\n"
    "Мощность потерь в магнитопроводе\t1.092\tВт\n"
    "Мощность потерь в обмотке\t1.042\tВт\n"
    "Полная мощность потерь\t2.134\tВт\n"
    "Ожидаемая температура перегрева\t41\t°C\n"
    "Амплитуда тока дросселя\t11.409\tА\n"
    "Размах пульсации тока в дросселе\t2.818\tА\n";

// Appends the extra options, taken as UTF-8, after the worked example's arguments.
QStringList With(std::initializer_list<const char*> more)
{
    QStringList arguments = kWorkedArguments;
    for (const char* a : more) arguments << QString::fromUtf8(a);
    return arguments;
}

// --tsv: a header, then the window's lines as the clipboard takes them.
TEST(KalvexCliCsv, WorkedExampleAsTheWindowsLines)
{
    const CliRun run = RunCli(With({"--tsv"}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Compares the whole output: a header line, then every row, tab-separated with LF line ends
    // and the unit field empty where there is no unit.
    EXPECT_EQ(QString::fromUtf8(run.out), QStringLiteral("quantity\tvalue\tunit\n") + QString::fromUtf8(kWorkedTable));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// --csv: the same rows by RFC 4180, the core name with its commas quoted.
TEST(KalvexCliCsv, WorkedExampleAsCsvHasTheSameFields)
{
    const CliRun run = RunCli(With({"--csv"}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    // CSV lines end in CRLF, and the core name with commas is quoted.
    EXPECT_TRUE(out.startsWith(QStringLiteral("quantity,value,unit\r\nПрименение дросселя,Выходной дроссель,\r\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("\r\nМагнитопровод,\"Worked 27,7/14,1/11,1\",\r\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("\r\nИндуктивность дросселя,21.295,мкГн\r\n")));
    QList<QStringList> expected = {{QStringLiteral("quantity"), QStringLiteral("value"), QStringLiteral("unit")}};
    // SkipEmptyParts drops the empty piece after the table's final newline, while empty unit
    // fields inside a line are kept.
    for (const QString& line : QString::fromUtf8(kWorkedTable).split(u'\n', Qt::SkipEmptyParts)) expected << line.split(u'\t');
    EXPECT_EQ(CsvRecords(run.out), expected);
}

// A stopped run gives the inputs without results; its message goes to the error stream.
TEST(KalvexCliCsv, StoppedRunGivesTheInputsOnly)
{
    // L=1e9 stops the run with the field-strength message and exit status 1.
    const CliRun run = RunCli(With({"--csv", "--set", "L=1e9"}));
    EXPECT_EQ(run.exitCode, 1);
    const QList<QStringList> records = CsvRecords(run.out);
    // The header plus the 21 input rows from the application through the volume; no result rows
    // follow.
    EXPECT_EQ(records.size(), 22);
    EXPECT_EQ(records.value(21), (QStringList{QStringLiteral("Объем"), QStringLiteral("4.15"), QStringLiteral("см³")}));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Напряженность магнитного поля получается слишком велика"))) << run.err.toStdString();
}

// The table has no line for a notice of a completed run: it goes to the error stream.
TEST(KalvexCliCsv, NoticeOfACompletedRunGoesToTheErrorStream)
{
    // A wanted diameter of 1.3 mm rises to the standard 1.32. The table shows 1.32, and the notice
    // goes only to the error stream, with the tool's prefix.
    const CliRun run = RunCli(With({"--csv", "--set", "use_D=1", "--set", "dprov=1.3"}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.out).contains(QStringLiteral("\r\nДиаметр провода,1.32,мм\r\n")));
    EXPECT_EQ(run.err, QStringLiteral("kalvex-cli: Указанный желаемый диаметр первичной обмотки 1.30 заменен на "
                                      "ближайший стандартный диаметр 1.32\n"));
}

struct ModelFileCase {
    const char* name;
    std::vector<const char*> options;  // after --spice FILE
    const char* inductorLine;          // how the inductor line begins
    bool csv = false;                  // the standard output is the table
};

// Lets the test framework print the case's name instead of raw struct bytes.
void PrintTo(const ModelFileCase& c, std::ostream* os) { *os << c.name; }

class KalvexCliSpice : public ::testing::TestWithParam<ModelFileCase> {};

// The model replaces an older file of that name, leaves nothing else in the folder and names its
// subcircuit after the file; the report on the standard output stays as it is without --spice.
TEST_P(KalvexCliSpice, WritesTheModelOfACompletedRun)
{
    // The temporary folder and everything in it are removed when it goes out of scope.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("L1-out.lib"));
    // An older file of the same name must be overwritten.
    WriteBytes(file, "old model\n");
    QStringList arguments = kWorkedArguments;
    arguments << QStringLiteral("--spice") << file;
    for (const char* option : GetParam().options) arguments << QString::fromUtf8(option);

    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The case with csv set passes --tsv, so its standard output is the TSV table. The others must
    // match a run without --spice byte for byte.
    EXPECT_EQ(run.out, GetParam().csv ? "quantity\tvalue\tunit\n" + QByteArray(kWorkedTable) : RunCli(kWorkedArguments).out);
    // Only the model file remains, so no side file is left next to it.
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{QStringLiteral("L1-out.lib")});
    const QString model = QString::fromUtf8(ReadBytes(file));
    EXPECT_TRUE(model.startsWith(QStringLiteral("* Дроссель Kalvex"))) << model.left(200).toStdString();
    EXPECT_TRUE(model.contains(QStringLiteral("\n*   Индуктивность дросселя: 21.295 мкГн\n")));
    // The subcircuit is named after the file with '-' turned into '_', so L1-out gives L1_out. The
    // resistor starts with 0.0103, the worked example's 10.351 mΩ written in ohms.
    EXPECT_TRUE(model.contains(QStringLiteral("\n.subckt L1_out 1 2\nR1 1 3 0.0103")));
    EXPECT_TRUE(model.contains(QStringLiteral("\n") + QString::fromUtf8(GetParam().inductorLine)));
    EXPECT_TRUE(model.endsWith(QStringLiteral("\n.ends L1_out\n")));
}

// The dialect defaults to ngspice. The --dialect=LTspice case shows the name matched regardless of
// case and the option written with '='.
INSTANTIATE_TEST_SUITE_P(
    Dialects, KalvexCliSpice,
    ::testing::Values(ModelFileCase{"NgspiceByDefault", {}, "L1 3 2 L='pwl(abs(i(L1)),"},
                      ModelFileCase{"Ngspice", {"--dialect", "ngspice"}, "L1 3 2 L='pwl(abs(i(L1)),"},
                      ModelFileCase{"LTspice", {"--dialect", "ltspice"}, "L1 3 2 Flux={"},
                      ModelFileCase{"LTspiceWithEquals", {"--dialect=LTspice"}, "L1 3 2 Flux={"},
                      ModelFileCase{"WithTsv", {"--tsv"}, "L1 3 2 L='pwl(abs(i(L1)),", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KalvexCliSpiceStop, StoppedRunWritesNoModel)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("choke.lib"));
    // The << appends the file after the "--spice" that With already added.
    const CliRun run = RunCli(With({"--set", "L=1e9", "--spice"}) << file);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("модель SPICE не записана"))) << run.err.toStdString();
    // A stopped run creates no file.
    EXPECT_TRUE(FolderEntries(folder.path()).isEmpty());
}

struct WriteFaultCase {
    const char* name;
    const char* target;  // inside a fresh folder that holds a file "file" and an empty folder "folder"
};

void PrintTo(const WriteFaultCase& c, std::ostream* os) { *os << c.name; }

class KalvexCliSpiceWriteFault : public ::testing::TestWithParam<WriteFaultCase> {};

// A model that cannot be written: exit status 2, the file named in the message, the folder unchanged.
TEST_P(KalvexCliSpiceWriteFault, ExitsWithTwoAndLeavesNothing)
{
    // Builds the fixture: a file named "file" and an empty folder named "folder".
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("file")), "x");
    QDir(folder.path()).mkdir(QStringLiteral("folder"));
    const QString target = folder.filePath(QString::fromUtf8(GetParam().target));

    const CliRun run = RunCli(With({"--spice"}) << target);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalvex-cli: Модель SPICE не записана в файл «") + target + u'»'))
        << run.err.toStdString();
    // After the failure the folder still holds only those two entries, the inner folder stays
    // empty, and the file keeps its content.
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{QStringLiteral("file"), QStringLiteral("folder")}));
    EXPECT_TRUE(FolderEntries(folder.filePath(QStringLiteral("folder"))).isEmpty());
    EXPECT_EQ(ReadBytes(folder.filePath(QStringLiteral("file"))), "x");
}

// A missing parent folder, a file in place of the parent folder, and a folder in place of the
// target file.
INSTANTIATE_TEST_SUITE_P(Targets, KalvexCliSpiceWriteFault,
                         ::testing::Values(WriteFaultCase{"MissingFolder", "missing/choke.lib"},
                                           WriteFaultCase{"FileInPlaceOfAFolder", "file/choke.lib"},
                                           WriteFaultCase{"FolderInPlaceOfTheFile", "folder"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExportUsageCase {
    const char* name;
    std::vector<const char*> arguments;
};

void PrintTo(const ExportUsageCase& c, std::ostream* os) { *os << c.name; }

class KalvexCliExportUsage : public ::testing::TestWithParam<ExportUsageCase> {};

TEST_P(KalvexCliExportUsage, ExitsWithTwoAndSaysWhy)
{
    QStringList arguments;
    for (const char* a : GetParam().arguments) arguments << QString::fromUtf8(a);
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    // Only the tool's prefix is checked, since each case's reason differs.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kalvex-cli: "))) << run.err.toStdString();
}

// Each case combines options that the tool refuses: --spice without a file name, an unknown or
// missing dialect, a dialect without --spice, two output formats at once, or --spice with --rank.
INSTANTIATE_TEST_SUITE_P(
    Table, KalvexCliExportUsage,
    ::testing::Values(ExportUsageCase{"SpiceWithoutFile", {"--spice"}},
                      ExportUsageCase{"SpiceWithEmptyFile", {"--spice="}},
                      ExportUsageCase{"UnknownDialect", {"--spice", "a.lib", "--dialect", "pspice"}},
                      ExportUsageCase{"DialectWithoutName", {"--spice", "a.lib", "--dialect"}},
                      ExportUsageCase{"DialectWithoutSpice", {"--dialect", "ngspice"}},
                      ExportUsageCase{"CsvWithJson", {"--csv", "--json"}},
                      ExportUsageCase{"TsvWithJson", {"--json", "--tsv"}},
                      ExportUsageCase{"CsvWithTsv", {"--csv", "--tsv"}},
                      ExportUsageCase{"SpiceWithRank", {"--rank", "--spice", "a.lib"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KalvexCliExportUsage, HelpNamesTheExports)
{
    const QString help = QString::fromUtf8(RunCli({QStringLiteral("--help")}).out);
    // The help text must name every export option and both dialects.
    for (const char* word : {"--csv", "RFC 4180", "--tsv", "--spice FILE", "--dialect", "ngspice", "ltspice", "Flux="})
        EXPECT_TRUE(help.contains(QString::fromUtf8(word))) << word;
}

}  // namespace
