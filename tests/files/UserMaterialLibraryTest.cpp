#include "calc/CalculationRun.h"
#include "calc/MaterialLibrary.h"
#include "files/DesignFile.h"
#include "files/UserMaterialLibrary.h"

#include "Designs.h"
#include "QtPrinters.h"
#include "RunRecorder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Kool Mu 60u's fit, as a user would copy it from the maker's data sheet, under a name of its own,
// then a section whose bias_c is no number.
const QByteArray kUserFile = "[Bench ring A]\r\nmui = 60\r\nbias_a = 0.01\r\nbias_b = 2.14172e-06\r\nbias_c = 1.85528\r\n"
                             "loss_form = power\r\nloss_a = 44.3\r\nloss_b = 1.988\r\nloss_c = 1.541\r\nBsat = 1\r\n"
                             "note = copied from the data sheet\r\n\r\n"
                             "[Broken]\r\nmui = 60\r\nbias_a = 0.01\r\nbias_b = 0.001\r\nbias_c = x\r\n"
                             "loss_form = power\r\nloss_a = 1\r\nloss_b = 2\r\nloss_c = 1\r\nBsat = 1\r\nnote = \r\n\r\n";

const QString kUserName = QStringLiteral("Bench ring A");
const QString kSameFit = QStringLiteral("Kool Mu 60u Magnetics");

// A working folder with the user's file, read into the list; the list is the library's alone after.
class UserMaterialsInList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        WriteBytes(FilePath(), kUserFile);
        message = LoadUserMaterialsIntoList(user, FilePath());
    }
    void TearDown() override { SetUserMaterials({}); }
    QString FilePath() const { return folder.filePath(QStringLiteral("UserMaterials.txt")); }

    QTemporaryDir folder;
    UserMaterials user;
    QString message;
};

// Every result text and unit label of a run, named.
QStringList RunTexts(ChokeDesign d, RunRecorder& recorder)
{
    RunCalculation(d, recorder);
    QStringList texts;
    for (const auto& [name, text] : d.result.Named()) texts << name.toString() + u'=' + *text;
    return texts;
}

TEST_F(UserMaterialsInList, GoodSectionsFollowTheLibraryAndABadOneIsNamedOnce)
{
    const std::span<const Material> list = MaterialLibrary();
    ASSERT_EQ(list.size(), BuiltInMaterialCount() + 1);
    EXPECT_EQ(BuiltInMaterialCount(), 172u);
    const Material& added = list.back();
    EXPECT_EQ(added.name, kUserName);
    EXPECT_EQ(added.model, MaterialModel::User);
    EXPECT_EQ(added.source, QStringLiteral("copied from the data sheet"));
    EXPECT_EQ(UserMaterialsOf(list).size(), 1u);

    EXPECT_TRUE(message.contains(QStringLiteral("Broken"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("bias_c"))) << message.toStdString();
    EXPECT_FALSE(message.contains(kUserName));
    EXPECT_EQ(ReadBytes(FilePath()), kUserFile);  // the bad section stays as the user wrote it
}

// The user's copy of a maker's fit calculates exactly as the fit: it takes every rule of one.
TEST_F(UserMaterialsInList, DesignSavedWithTheMaterialLoadsAndCalculatesWithIt)
{
    ChokeDesign saved = WorkedExampleDesign();
    saved.mater = kUserName;
    const QString path = folder.filePath(QStringLiteral("bench.sav"));
    ASSERT_TRUE(WriteDesignFile(path, saved).written);

    // The ring's values come from the catalogue, not the file: the design keeps the worked example's.
    ChokeDesign loaded = WorkedExampleDesign();
    loaded.mater.clear();
    ASSERT_TRUE(ReadDesignFile(path, loaded).read);
    EXPECT_EQ(loaded.mater, kUserName);
    ChokeDesign fit = WorkedExampleDesign();
    fit.mater = kSameFit;
    RunRecorder withUser, withFit;
    const QStringList userTexts = RunTexts(loaded, withUser);
    EXPECT_FALSE(userTexts.contains(QStringLiteral("N="))) << "no turns: the run stopped";
    EXPECT_EQ(userTexts, RunTexts(fit, withFit));
    EXPECT_EQ(withUser.events, withFit.events);
}

// Deleted since the design was saved: the design loads as one with a material nobody knows, and a
// design calculated before keeps its material.
TEST_F(UserMaterialsInList, DesignOfADeletedMaterialLoadsAsAnUnknownMaterial)
{
    ChokeDesign kept = WorkedExampleDesign();
    kept.mater = kUserName;
    RunRecorder before;
    const CalculatedDesign calculated = RunCalculation(kept, before);
    ASSERT_TRUE(IsCompleted(calculated.outcome));
    const QString path = folder.filePath(QStringLiteral("bench.sav"));
    ASSERT_TRUE(WriteDesignFile(path, kept).written);

    ASSERT_TRUE(DeleteUserMaterial(user, kUserName).written);
    PutUserMaterialsIntoList(user);
    EXPECT_EQ(MaterialLibrary().size(), BuiltInMaterialCount());
    EXPECT_EQ(FindMaterial(kUserName), nullptr);
    ASSERT_TRUE(calculated.material);
    EXPECT_EQ(calculated.material->name, kUserName);
    EXPECT_EQ(calculated.material->mui, 60.0);

    ChokeDesign loaded = WorkedExampleDesign();
    loaded.mater.clear();
    ASSERT_TRUE(ReadDesignFile(path, loaded).read);
    ChokeDesign unknown = WorkedExampleDesign();
    unknown.mater = QStringLiteral("Bench ring B");
    RunRecorder deleted, neverKnown;
    RunCalculation(loaded, deleted);
    RunCalculation(unknown, neverKnown);
    ASSERT_FALSE(deleted.events.isEmpty());
    EXPECT_EQ(deleted.events.join(u'|').replace(kUserName, QStringLiteral("?")),
              neverKnown.events.join(u'|').replace(QStringLiteral("Bench ring B"), QStringLiteral("?")));
    EXPECT_TRUE(loaded.result.N.isEmpty());
}

// The four-term form is in gauss and hertz, the power law in tesla and kilohertz: worked by hand at
// 0.1 T (1000 G) and 100 kHz.
TEST(UserMaterialOf, TakesTheLossFormInItsOwnUnits)
{
    UserMaterial power;
    power.lossForm = UserLossForm::Power;
    power.lossA = 44.3, power.lossB = 1.988, power.lossC = 1.541;
    // 44.3 · 0.1^1.988 · 100^1.541 = 44.3 · 0.0102802 · 1207.81
    EXPECT_NEAR(CoreLossDensity(MaterialOf(power), 0.1, 100), 550.05, 0.01);

    UserMaterial fourTerm;
    fourTerm.lossForm = UserLossForm::FourTerm;
    fourTerm.lossA = 1e9, fourTerm.lossB = 1e8, fourTerm.lossC = 1e7, fourTerm.lossD = 1e-14;
    // 1e5 / (1e9/1e9 + 1e8/1000^2.3 + 1e7/1000^1.65) + 1e-14 · 1000² · 1e10
    //   = 1e5 / (1 + 12.5893 + 112.2018) + 100
    EXPECT_NEAR(CoreLossDensity(MaterialOf(fourTerm), 0.1, 100), 894.969, 0.001);
}

}  // namespace
