#include "UiFixture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>

#include <unistd.h>

namespace {

class ExportCommands : public UiTest {
protected:
    void StartWorkedExample()
    {
        WriteCatalogue({WorkedExampleRing()});
        WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}});
        Start();
        ASSERT_EQ(Text(ControlId::Ptot), QStringLiteral("2.134"));
    }

    // The command as the user finds it: in the menu bar or in one of its menus.
    void Trigger(const QString& text)
    {
        TriggerCommand(text);
    }

    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(ExportCommands, ReportIsTwoA4PagesWithEveryResultAndItsUnit)
{
    StartWorkedExample();
    modal->exportAnswers = {QStringLiteral("отчет")};  // the extension is added
    Trigger(QStringLiteral("Отчёт…"));
    ASSERT_FALSE(modal->shown.empty());
    EXPECT_EQ(modal->shown.back().kind, QStringLiteral("export"));
    EXPECT_TRUE(modal->shown.back().text.endsWith(QStringLiteral(".pdf")));  // the proposed name
    EXPECT_TRUE(modal->Messages().isEmpty());
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral("отчет.pdf")));

    const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("отчет.pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +2\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QString fonts = Run(QStringLiteral("pdffonts"), {QStringLiteral("отчет.pdf")});
    // Every font embedded: the column "emb", fifth from the end of each font's line.
    const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fontLines.isEmpty());
    for (const QString& line : fontLines) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5);
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << line.toStdString();
    }

    QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("отчет.pdf"), QStringLiteral("-")});
    text.replace(u'\n', u' ');
    // The worked example's results as the main window shows them, each with its unit.
    for (const char* shown : {"21.295 мкГн", "35.041 мкГн", "19", "1.45 мм", "0.201", "6.568 А/мм²", "0.816 м",
                              "10.351 мОм", "59.0", "45.6", "0.253 Тл", "1.092 Вт", "1.042 Вт", "2.134 Вт", "41 °C",
                              "11.409 А", "2.818 А", "19.591", "22.998"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("D 27,69")));
    // One set of units on the page: none of the main window's short forms beside them.
    for (const char* other : {" Т ", "град.", "А/мм2", "виток^2"}) EXPECT_FALSE(text.contains(QString::fromUtf8(other))) << other;
    // A run without messages prints no heading for them.
    EXPECT_FALSE(text.contains(QStringLiteral("Сообщения расчета")));
    // The second page: the range as the window "Графики" would take it, never opened and nothing
    // kept: the design's own pulse and current, 25 °C, the corners of the tolerance.
    for (const char* shown : {"Режимы работы", "Uimp от 24 до 24 В, ток нагрузки от 10 до 10 А", "Pcore(D)", "1.013",
                              "Определяющие режимы", "Наибольший нагрев: режим 1 (Uimp 24 В, I 10 А, µ −8 %)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_FALSE(text.contains(QStringLiteral("Перегрев")));
}

// The default design at 60 µH: the tolerance table's corners of L0 (162.084 and 176.178 µH) stand
// apart in the text of the page, as in every other row: no value runs into its neighbour.
TEST_F(ExportCommands, ReportKeepsTheToleranceTableCellsApart)
{
    WriteCatalogue({D2769()});
    WriteSettings({{"L", "60"}});
    Start();
    modal->exportAnswers = {QStringLiteral("допуск")};
    Trigger(QStringLiteral("Отчёт…"));
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("допуск.pdf"), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("162.084 мкГн"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("176.178 мкГн"))) << text.toStdString();
    static const QRegularExpression glued(QStringLiteral("(мкГн|мГн|А|Тл|Вт|°C)[0-9]"));
    EXPECT_FALSE(text.contains(glued)) << text.toStdString();
}

// The range the window keeps in its file goes into the report; a winding above the wire's rating
// is warned of there too.
TEST_F(ExportCommands, ReportTakesTheKeptRangeAndWarnsOfAHotWinding)
{
    StartWorkedExample();
    WriteFile(QStringLiteral("KalvexGraphs.ini"), QByteArray("[GRAPHS]\r\nUimp_max=30\r\nI_max=12\r\nTa=60\r\nT_wire=105\r\n"));
    modal->exportAnswers = {QStringLiteral("режимы")};
    Trigger(QStringLiteral("Отчёт…"));
    const QString text =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("режимы.pdf"), QStringLiteral("-")}).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Uimp от 24 до 30 В, ток нагрузки от 10 до 12 А"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Перегрев: в режиме 10 (Uimp 30 В, I 12 А, µ −8 %)"))) << text.toStdString();
}

// On the maker's fit of Mix -26 the range's page has the hot core beside L. The design's own point at
// 25 °C (fit_design_reference.py): 18 turns, Lnom 21.647 µH, dT 42.446 K, so Tcore 67.4 °C,
// kT = 1 + 825·10⁻⁶ · 42.446 = 1.0350 and L(T) 22.405 µH.
TEST_F(ExportCommands, ReportOfAFitMaterialGivesTheHotCore)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "Mix -26 Micrometals"}});
    Start();
    modal->exportAnswers = {QStringLiteral("горячий")};
    Trigger(QStringLiteral("Отчёт…"));
    const QString text =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("горячий.pdf"), QStringLiteral("-")})
            .simplified();
    for (const char* shown : {"Tсерд", "kT", "L(T)", "Расчет 24 10 0 % 21.647 67 1.0350 22.405",
                              "Наименьшая индуктивность: режим 1 (Uimp 24 В, I 10 А, µ −8 %), L(T)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

// A design whose inductance follows from the minimum current and whose winding fills more than 0.4
// of the window: the report gives the inductance the run derived (L = Vus / Imin / 2 = 432.71 V·µs /
// 5.73 A / 2 = 37.758 µH), not the box's 319.7 µH, and prints the fill warning the run gave.
TEST_F(ExportCommands, ReportGivesTheRunsMessagesAndTheInductanceItUsed)
{
    WriteCatalogue({{QStringLiteral("D 33,83 x 19,3 x 11,99"), QStringLiteral("33.83"), QStringLiteral("19.3"),
                     QStringLiteral("11.99"), QStringLiteral("69.8"), QStringLiteral("81.47")}});
    WriteSettings({{"core", "D 33,83 x 19,3 x 11,99"}, {"mater", "-8 желтый-красный MicroMetals"}, {"L", "319.7"},
                   {"Uimp", "38.6"}, {"Udc", "25.5"}, {"Inom", "24.3"}, {"Imin", "5.73"}, {"F", "20"}, {"j", "7.3"},
                   {"dprov", "0.44"}, {"us_Imin", "1"}});
    Start();
    ASSERT_EQ(Text(ControlId::Kfill), QStringLiteral("0.463"));  // Kfill, with its warning at the start
    modal->exportAnswers = {QStringLiteral("минимальный")};
    Trigger(QStringLiteral("Отчёт…"));
    QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("минимальный.pdf"),
                                                     QStringLiteral("-")});
    text = text.simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Индуктивность по минимальному току 37.758 мкГн"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("319.7")));
    EXPECT_TRUE(text.contains(QStringLiteral("Сообщения расчета")));
    EXPECT_TRUE(text.contains(QStringLiteral("Коэффициент заполнения окна больше 0,4.")));
}

// An input taken by the window since the last run (the stack count is read as it is typed, without
// a new calculation): neither a report nor a model of results that are not those inputs'.
TEST_F(ExportCommands, ResultsOfOtherInputsGetNoReportAndNoModel)
{
    StartWorkedExample();
    TypeInto(ControlId::stek, QStringLiteral("2"));
    modal->shown.clear();
    Trigger(QStringLiteral("Отчёт…"));
    Trigger(QStringLiteral("для ngspice…"));
    ASSERT_EQ(modal->shown.size(), 2u);  // no save dialog
    for (const auto& shown : modal->shown)
        EXPECT_TRUE(shown.text.contains(QStringLiteral("не из этих исходных данных"))) << shown.text.toStdString();
    EXPECT_TRUE(QDir().entryList({QStringLiteral("*.pdf"), QStringLiteral("*.cir")}, QDir::Files).isEmpty());
}

TEST_F(ExportCommands, ReportThatCannotBeWrittenSaysWhyAndLeavesNoFile)
{
    StartWorkedExample();
    // A file marked read-only is kept from every user; a missing folder cannot take a file.
    WriteFile(QStringLiteral("kept.pdf"), "old");
    QFile::setPermissions(QStringLiteral("kept.pdf"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    modal->exportAnswers = {QStringLiteral("kept.pdf"), QStringLiteral("нет такой папки/r.pdf")};
    Trigger(QStringLiteral("Отчёт…"));
    Trigger(QStringLiteral("Отчёт…"));
    ASSERT_EQ(modal->Messages().size(), 2);
    EXPECT_TRUE(modal->Messages()[0].startsWith(QStringLiteral("Отчет не сохранен в файл «kept.pdf»")));
    EXPECT_TRUE(modal->Messages()[1].startsWith(QStringLiteral("Отчет не сохранен в файл «r.pdf»")));
    EXPECT_EQ(ReadFile(QStringLiteral("kept.pdf")), QByteArray("old"));
    EXPECT_EQ(QDir().entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.pdf")});
}

TEST_F(ExportCommands, ReportIntoAReadOnlyFolderSaysWhyAndLeavesNoFile)
{
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder; the suite reruns this as nobody";
    StartWorkedExample();
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ro")));
    QFile::setPermissions(QStringLiteral("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    modal->exportAnswers = {QStringLiteral("ro/r.pdf")};
    Trigger(QStringLiteral("Отчёт…"));
    QFile::setPermissions(QStringLiteral("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(modal->Messages().size(), 1);
    EXPECT_TRUE(modal->Messages()[0].startsWith(QStringLiteral("Отчет не сохранен в файл «r.pdf»"))) << modal->Messages()[0].toStdString();
    EXPECT_TRUE(QDir(QStringLiteral("ro")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ExportCommands, StoppedDesignGetsNoReportButItsReason)
{
    StartWorkedExample();
    TypeInto(ControlId::Inom, QStringLiteral("100"));  // far beyond the ring's curve
    Click(ControlId::Calculate);
    modal->shown.clear();
    Trigger(QStringLiteral("Отчёт…"));
    ASSERT_EQ(modal->shown.size(), 1u);  // no save dialog
    EXPECT_TRUE(modal->shown[0].text.contains(QStringLiteral("Напряженность магнитного поля")));
}

TEST_F(ExportCommands, SpiceModelInEachDialect)
{
    StartWorkedExample();
    modal->exportAnswers = {QStringLiteral("choke"), QStringLiteral("choke-lt.lib")};
    Trigger(QStringLiteral("для ngspice…"));
    Trigger(QStringLiteral("для LTspice…"));
    EXPECT_TRUE(modal->Messages().isEmpty());
    const QString ngspice = QString::fromUtf8(ReadFile(QStringLiteral("choke.cir")));
    const QString ltspice = QString::fromUtf8(ReadFile(QStringLiteral("choke-lt.lib")));
    EXPECT_TRUE(ngspice.contains(QStringLiteral(".subckt choke 1 2")));
    EXPECT_TRUE(ngspice.contains(QStringLiteral("L1 3 2 L='pwl(abs(i(L1))")));
    EXPECT_TRUE(ltspice.contains(QStringLiteral(".subckt choke_lt 1 2")));
    EXPECT_TRUE(ltspice.contains(QStringLiteral("Flux={")));
}

TEST_F(ExportCommands, CopyPutsCaptionValueAndUnitOnTheClipboard)
{
    StartWorkedExample();
    Trigger(QStringLiteral("Копировать результаты"));
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) EXPECT_EQ(line.count(u'\t'), 2) << line.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Полная мощность потерь\t2.134\tВт")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Индуктивность дросселя\t21.295\tмкГн")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Частота\t100\tкГц")));
    // The numbers carry the separator of the system's locale, which is a point here.
    EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
}

}  // namespace
