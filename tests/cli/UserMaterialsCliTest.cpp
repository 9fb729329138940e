#include "CliRun.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

namespace {

// Kool Mu 60u's fit copied under the user's own name, then a section without its mui.
const QByteArray kUserFile = "[Bench ring A]\r\nmui = 60\r\nbias_a = 0.01\r\nbias_b = 2.14172e-06\r\nbias_c = 1.85528\r\n"
                             "loss_form = power\r\nloss_a = 44.3\r\nloss_b = 1.988\r\nloss_c = 1.541\r\nBsat = 1\r\n"
                             "note = bench\r\n\r\n"
                             "[No mui]\r\nbias_a = 0.01\r\nbias_b = 0.001\r\nbias_c = 1.5\r\n"
                             "loss_form = power\r\nloss_a = 1\r\nloss_b = 2\r\nloss_c = 1\r\nBsat = 1\r\nnote = \r\n\r\n";

class UserMaterialsCli : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(folder.filePath(QStringLiteral("UserMaterials.txt")), kUserFile); }
    QTemporaryDir folder;
};

// The user's materials follow the library with the model "user"; the bad section is said once on
// standard error and the file stays as it was.
TEST_F(UserMaterialsCli, ListFollowsTheLibrary)
{
    const CliRun run = RunCli({QStringLiteral("--lang"), QStringLiteral("ru"), QStringLiteral("--materials"),
                               QStringLiteral("--json")},
                              folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray materials = Json(run).value(QStringLiteral("materials")).toArray();
    ASSERT_EQ(materials.size(), 173);
    const QJsonObject user = materials.last().toObject();
    EXPECT_EQ(user.value(QStringLiteral("name")).toString(), QStringLiteral("Bench ring A"));
    EXPECT_EQ(user.value(QStringLiteral("model")).toString(), QStringLiteral("user"));
    EXPECT_EQ(user.value(QStringLiteral("mu_i")).toDouble(), 60.0);
    EXPECT_EQ(user.value(QStringLiteral("source")).toString(), QStringLiteral("bench"));
    EXPECT_EQ(materials[171].toObject().value(QStringLiteral("model")).toString(), QStringLiteral("fit"));

    EXPECT_EQ(run.err.count(QStringLiteral("No mui")), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("mui")));
    EXPECT_EQ(ReadBytes(folder.filePath(QStringLiteral("UserMaterials.txt"))), kUserFile);
}

// A calculation by the user's name is that of the maker's fit it copies.
TEST_F(UserMaterialsCli, CalculatesByTheUsersName)
{
    const auto results = [this](const QString& material) {
        QStringList arguments = kWorkedArguments;
        arguments[arguments.size() - 1] = QStringLiteral("mater=") + material;
        const CliRun run = RunCli(arguments + QStringList{QStringLiteral("--json")}, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return Json(run).value(QStringLiteral("results")).toObject();
    };
    const QJsonObject user = results(QStringLiteral("Bench ring A"));
    EXPECT_FALSE(user.value(QStringLiteral("N")).toString().isEmpty());
    EXPECT_EQ(user, results(QStringLiteral("Kool Mu 60u Magnetics")));
}

}  // namespace
