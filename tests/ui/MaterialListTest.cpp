#include "UiFixture.h"

#include "calc/MaterialLibrary.h"
#include "files/Cp1251Codec.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QTest>

namespace {

class MaterialList : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue(EightRings());
        Start();
    }
};

// The fourteen tables, a separator, the makers' fits in the order of their table.
TEST_F(MaterialList, HoldsTheTablesASeparatorAndTheFits)
{
    QComboBox* list = List(ControlId::MaterialList);
    ASSERT_EQ(list->count(), 172 + 1);
    EXPECT_EQ(list->itemText(13), QStringLiteral("МП140 Россия"));
    EXPECT_EQ(list->itemText(14), QString());
    EXPECT_FALSE(list->model()->index(14, 0).flags() & Qt::ItemIsEnabled);  // the separator
    EXPECT_EQ(list->itemText(15), QStringLiteral("Kool Mu 14u Magnetics"));
    EXPECT_EQ(list->itemText(172), QStringLiteral("OP 125u Micrometals"));
    // The open list is wide enough for the longest name.
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    EXPECT_GT(list->view()->minimumWidth(), widest);
}

// Typing a part of a name, in any case, offers the entries holding it; taking one calculates.
TEST_F(MaterialList, TypingFindsAnEntryByAnyPartOfItsName)
{
    QComboBox* list = List(ControlId::MaterialList);
    const QString before = Text(ControlId::N);
    list->lineEdit()->setFocus();
    list->lineEdit()->clear();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("max 60"));
    QCompleter* completer = list->completer();
    ASSERT_EQ(completer->completionCount(), 1);
    EXPECT_EQ(completer->currentCompletion(), QStringLiteral("Kool Mu MAX 60u Magnetics"));
    ASSERT_TRUE(completer->popup()->isVisible());
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    EXPECT_EQ(list->currentText(), QStringLiteral("Kool Mu MAX 60u Magnetics"));
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("Kool Mu MAX 60u Magnetics"));
    EXPECT_NE(Text(ControlId::N), before);  // calculated on it: 17 turns where 125u Kool Mu takes fewer
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("17"));
}

// Every name of the library is written to a design file and comes back, chosen in the list.
TEST_F(MaterialList, EveryNameSurvivesASaveAndALoad)
{
    const QByteArray rest = "L\t= 20\r\nUimp\t= 24\r\nUdc\t= 12\r\nInom\t= 10\r\nImin\t= 1\r\nF\t= 100\r\nj\t= 7\r\n"
                            "dprov\t= 1\r\nstek\t= 1\r\nuse_D\t= 0\r\nus_Imin\t= 0\r\nanother\t= 0\r\n";
    for (const Material& m : MaterialLibrary()) {
        SCOPED_TRACE(m.name.toStdString());
        WriteFile(QStringLiteral("in.sav"), "[INI_DATA]\r\ncore\t= D 27,69\r\nmater\t= " + EncodeCp1251(m.name) + "\r\n" + rest);
        modal->openAnswers = {QStringLiteral("in.sav")};
        Click(ControlId::Load);
        ASSERT_EQ(Text(ControlId::MaterialList), m.name);
        modal->saveAnswers = {QStringLiteral("out")};
        Click(ControlId::Save);
        EXPECT_TRUE(ReadFile(QStringLiteral("out.sav")).contains("\r\nmater\t= " + EncodeCp1251(m.name) + "\r\n"));

        PickEntry(ControlId::MaterialList, m.name == QStringLiteral("МП60 Россия") ? 12 : 11);
        ASSERT_NE(Text(ControlId::MaterialList), m.name);
        modal->openAnswers = {QStringLiteral("out.sav")};
        Click(ControlId::Load);
        EXPECT_EQ(Text(ControlId::MaterialList), m.name);
        EXPECT_EQ(dialog->Design().mater, m.name);
    }
}

}  // namespace
