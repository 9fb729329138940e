// kalvex-cli --compare end to end: design files written to a folder, the built program run on them.
#include "CliRun.h"

#include "files/Cp1251Codec.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

namespace {

// The worked example in design files: as it is (a.sav), with its frequency typed as 100.0 (b.sav:
// the same numbers), and on a 10 mm ring that cannot hold its winding (small ring.sav).
class CompareCli : public ::testing::Test {
protected:
    // Runs before each test with a fresh temporary folder: the worked catalogue is copied in under
    // the name BaseRingCores.txt, next to the three design files. A failed ASSERT here ends SetUp,
    // and gtest then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // QFile::copy does not overwrite an existing file, so this works only because the folder
        // is new for every test.
        ASSERT_TRUE(QFile::copy(kWorkedCatalogue, folder.filePath(QStringLiteral("BaseRingCores.txt"))));
        // a.sav and b.sav differ only in how F is typed, so any other row that differs between
        // them would point to a fault in the comparison.
        Write(QStringLiteral("a.sav"), QStringLiteral("Worked"), QStringLiteral("100"));
        Write(QStringLiteral("b.sav"), QStringLiteral("Worked"), QStringLiteral("100.0"));
        Write(QStringLiteral("small ring.sav"), QStringLiteral("Ring"), QStringLiteral("100"));
    }
    void Write(const QString& name, const QString& core, const QString& frequency)
    {
        // Each line is key, tab, "= ", value, with CRLF endings under one [INI_DATA] heading; %1
        // becomes the core and %2 the frequency, both filled in one arg call.
        const QString text =
            QStringLiteral("[INI_DATA]\r\ncore\t= %1\r\nmater\t= -26 желтый-белый MicroMetals\r\nL\t= 20\r\nUimp\t= 24\r\n"
                           "Udc\t= 12\r\nInom\t= 10\r\nImin\t= 1\r\nF\t= %2\r\nj\t= 7\r\ndprov\t= 1\r\nstek\t= 1\r\n"
                           "use_D\t= 0\r\nus_Imin\t= 0\r\nanother\t= 0\r\n")
                .arg(core, frequency);
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The Cyrillic material name goes to disk as CP1251 bytes, not UTF-8; the file is closed
        // when it goes out of scope.
        file.write(EncodeCp1251(text));
    }
    CliRun Compare(const QStringList& arguments)
    {
        // Every run asks for Russian, so the captions and messages the tests look for are the
        // Russian ones. The folder's path goes along with the arguments, and the bare names such
        // as a.sav depend on it.
        return RunCli(QStringList{QStringLiteral("--lang"), QStringLiteral("ru"), QStringLiteral("--compare")} + arguments,
                      folder.path());
    }

    // QTemporaryDir deletes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(CompareCli, CsvGivesTheTableWithAHeadingAndTheDifferingRows)
{
    const CliRun run = Compare({QStringLiteral("--csv"), QStringLiteral("a.sav"), QStringLiteral("b.sav")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The CSV rows end in CRLF; a trailing CRLF only adds an empty last element, which contains()
    // ignores.
    const QStringList lines = QString::fromUtf8(run.out).split(QStringLiteral("\r\n"));
    // More than 30 lines makes lines[0] safe to read and shows that the whole table came out, not
    // just the heading.
    ASSERT_GT(lines.size(), 30);
    // One value column per design, named after its file without .sav, then a 0/1 flag for whether
    // the row differs.
    EXPECT_EQ(lines[0], QStringLiteral("key,caption,unit,a,b,differs"));
    EXPECT_TRUE(lines.contains(QStringLiteral("outcome,Итог расчета,,выполнен,выполнен,0")));
    // The frequency as typed differs; the numbers it gives do not.
    EXPECT_TRUE(lines.contains(QStringLiteral("F,Частота,кГц,100,100.0,1")));
    // The worked example's results in both columns.
    EXPECT_TRUE(lines.contains(QStringLiteral("Ptot,Полная мощность потерь,Вт,2.134,2.134,0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Lnom,Индуктивность дросселя,мкГн,21.295,21.295,0")));
    // The core caption contains commas, so CSV wraps each of those cells in double quotes.
    EXPECT_TRUE(lines.contains(QStringLiteral("core,Магнитопровод,,\"Worked 27,7/14,1/11,1\",\"Worked 27,7/14,1/11,1\",0")));
}

TEST_F(CompareCli, TextMarksTheDifferingCellsAndAStoppedDesignEndsWithOne)
{
    // With neither --csv nor --json the table is printed as text.
    const CliRun run = Compare({QStringLiteral("a.sav"), QStringLiteral("small ring.sav")});
    // A stopped design gives exit code 1, yet the table still goes to stdout and the reason goes
    // to stderr.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("«small ring»: расчет не выполнен"))) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    // The star after the small ring's core marks a cell that differs from the first design, as the
    // footnote checked next explains.
    EXPECT_TRUE(text.contains(QStringLiteral("Ring 10x5x4 *"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("* отличается от первого проекта")));

    const QJsonObject json = Json(Compare({QStringLiteral("--json"), QStringLiteral("a.sav"), QStringLiteral("small ring.sav")}));
    const QJsonArray designs = json.value(u"designs").toArray();
    ASSERT_EQ(designs.size(), 2);
    EXPECT_EQ(designs[0].toObject().value(u"outcome").toString(), QStringLiteral("completed"));
    EXPECT_EQ(designs[1].toObject().value(u"outcome").toString(), QStringLiteral("stopped"));
    // The stopped design's Ptot cell is an empty string. Its flag is true, while the first design
    // is the one compared against and its flag is false.
    for (const QJsonValue& row : json.value(u"rows").toArray())
        if (row.toObject().value(u"key").toString() == QStringLiteral("Ptot")) {
            EXPECT_EQ(row.toObject().value(u"values").toArray(), (QJsonArray{QStringLiteral("2.134"), QString()}));
            EXPECT_EQ(row.toObject().value(u"differs").toArray(), (QJsonArray{false, true}));
        }
}

TEST_F(CompareCli, RefusesTooFewFilesAnUnreadableOneAndOtherCommands)
{
    // arguments come after "--lang ru --compare"; said is a fragment that the error text must
    // contain.
    struct Case {
        QStringList arguments;
        const char* said;
    };
    const Case cases[] = {
        {{QStringLiteral("a.sav")}, "не меньше двух"},
        {{QStringLiteral("a.sav"), QStringLiteral("нет.sav")}, "нет.sav"},
        {{QStringLiteral("--rank"), QStringLiteral("a.sav"), QStringLiteral("b.sav")}, "--rank не действует с --compare"},
        {{QStringLiteral("--json"), QStringLiteral("--csv"), QStringLiteral("a.sav"), QStringLiteral("b.sav")}, "--json и --csv"},
    };
    // Each refusal must give exit code 2 and print nothing to stdout.
    for (const Case& c : cases) {
        const CliRun run = Compare(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.said;
        EXPECT_TRUE(run.out.isEmpty()) << c.said;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << run.err.toStdString();
    }
}

}  // namespace
