#include "UiFixture.h"

#include "files/RecentDesigns.h"
#include "ui/shared/StatusLine.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

class Undo : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue(EightRings());
        WriteSettings();
        Start();
    }
    void Calculate(int id, const QString& text)
    {
        TypeInto(id, text);
        PressKey(id, Qt::Key_Return);
    }
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) { PressKey(ControlId::L, key, modifiers); }
    QStringList Shown() const { return Texts({ControlId::L, ControlId::Inom, ControlId::stek, ControlId::Lnom, ControlId::N}); }
};

// Each step back shows the inputs of the calculation before, calculated anew: the results are those
// that calculation gave.
TEST_F(Undo, StepsBackAndForthThroughTheCalculationsInputs)
{
    const QStringList first = Shown();
    Calculate(ControlId::L, QStringLiteral("30"));
    const QStringList second = Shown();
    Calculate(ControlId::Inom, QStringLiteral("5"));
    const QStringList third = Shown();
    EXPECT_NE(second, first);
    EXPECT_NE(third, second);

    Keys(Qt::Key_Z);
    EXPECT_EQ(Shown(), second);
    Keys(Qt::Key_Z);
    EXPECT_EQ(Shown(), first);
    Keys(Qt::Key_Z);  // nothing further back
    EXPECT_EQ(Shown(), first);
    Keys(Qt::Key_Y);
    EXPECT_EQ(Shown(), second);
    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(), third);
    EXPECT_FALSE(dialog->EditMenu()->actions()[1]->isEnabled());
    // A new calculation after a step back drops the steps ahead.
    Keys(Qt::Key_Z);
    Calculate(ControlId::L, QStringLiteral("40"));
    EXPECT_FALSE(dialog->EditMenu()->actions()[1]->isEnabled());
    TriggerCommand(QStringLiteral("Отменить"));
    EXPECT_EQ(Shown(), second);
}

// The material, the core and the stack are inputs as well; the lists show them again.
TEST_F(Undo, TakesBackTheMaterialTheCoreAndTheStack)
{
    const QString material = List(ControlId::MaterialList)->currentText();
    const QString core = List(ControlId::CoreList)->currentText();
    const QStringList before = Texts({ControlId::Lnom, ControlId::Ptot, ControlId::OD});
    PickEntry(ControlId::MaterialList, 0);
    PickEntry(ControlId::CoreList, 0);
    Calculate(ControlId::stek, QStringLiteral("2"));
    ASSERT_NE(List(ControlId::CoreList)->currentText(), core);
    Keys(Qt::Key_Z);
    EXPECT_EQ(Text(ControlId::stek), u"1");
    Keys(Qt::Key_Z);
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), core);
    Keys(Qt::Key_Z);
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), material);
    EXPECT_EQ(dialog->Design().mater, material);
    EXPECT_EQ(Texts({ControlId::Lnom, ControlId::Ptot, ControlId::OD}), before);
}

// Typing not yet calculated is taken back first, to the inputs of the last calculation.
TEST_F(Undo, FirstTakesBackWhatWasTypedSinceTheLastCalculation)
{
    Calculate(ControlId::L, QStringLiteral("30"));
    TypeInto(ControlId::L, QStringLiteral("45"));
    Keys(Qt::Key_Z);
    EXPECT_EQ(Text(ControlId::L), u"30");
    Keys(Qt::Key_Z);
    EXPECT_EQ(Text(ControlId::L), u"20");
}

class RecentDesigns : public Undo {
protected:
    void Save(const QString& name)
    {
        modal->saveAnswers.push_back(name);
        Click(ControlId::Save);
    }
    QStringList RecentEntries() const
    {
        QStringList texts;
        for (QAction* action : dialog->FileMenu()->findChildren<QMenu*>(QStringLiteral("recentMenu")).first()->actions())
            texts << action->text();
        return texts;
    }
    QAction* Recent(int number) const
    {
        return dialog->FileMenu()->findChild<QAction*>(QStringLiteral("recent_%1").arg(number));
    }
    QString FileLine() const { return dialog->StatusLine()->DesignFile()->text(); }
};

// Saved and loaded files head the list, in a file of their own; Kalvex.ini keeps its bytes.
TEST_F(RecentDesigns, ListsTheFilesSavedOrLoadedNewestFirst)
{
    const QByteArray settings = ReadFile(QStringLiteral("Kalvex.ini"));
    EXPECT_TRUE(RecentEntries().isEmpty());
    Save(QStringLiteral("a"));
    Calculate(ControlId::L, QStringLiteral("33"));
    Save(QStringLiteral("b.sav"));
    EXPECT_EQ(RecentEntries(), Strings({"&1 b.sav", "&2 a.sav"}));
    modal->openAnswers.push_back(QStringLiteral("a.sav"));
    Click(ControlId::Load);
    EXPECT_EQ(RecentEntries(), Strings({"&1 a.sav", "&2 b.sav"}));
    EXPECT_EQ(ReadRecentDesigns(), Strings({"a.sav", "b.sav"}));
    EXPECT_EQ(ReadFile(QStringLiteral("Kalvex.ini")), settings);

    // An entry loads its file as the load command does.
    EXPECT_EQ(Text(ControlId::L), u"20");
    Recent(2)->trigger();
    EXPECT_EQ(Text(ControlId::L), u"33");
    EXPECT_EQ(FileLine(), u"b.sav");

    // The next start lists them again.
    dialog.reset();
    Start();
    EXPECT_EQ(RecentEntries(), Strings({"&1 b.sav", "&2 a.sav"}));
}

TEST_F(RecentDesigns, AFileGoneLeavesTheListWithAMessage)
{
    Save(QStringLiteral("a.sav"));
    Save(QStringLiteral("b.sav"));
    ASSERT_TRUE(QFile::remove(QStringLiteral("a.sav")));
    modal->shown.clear();
    const QStringList shown = Texts({ControlId::L, ControlId::Lnom});
    Recent(2)->trigger();
    EXPECT_EQ(modal->Messages(), QStringList{QStringLiteral("Файла «a.sav» больше нет в папке программы: он убран из списка недавних.")});
    EXPECT_EQ(RecentEntries(), Strings({"&1 b.sav"}));
    EXPECT_EQ(ReadRecentDesigns(), Strings({"b.sav"}));
    EXPECT_EQ(Texts({ControlId::L, ControlId::Lnom}), shown);
}

// A load, from the list or through "Загрузить", is one step: a step back brings the inputs it
// replaced, those typed and not yet calculated too, without a question before the load.
TEST_F(RecentDesigns, ALoadIsOneStepBackToTheInputsItReplaced)
{
    Calculate(ControlId::L, QStringLiteral("33"));
    Save(QStringLiteral("a.sav"));
    Calculate(ControlId::L, QStringLiteral("25"));
    TypeInto(ControlId::L, QStringLiteral("45"));
    TypeInto(ControlId::Inom, QStringLiteral("7"));
    // Nothing is asked or said on the way: only the file dialog of "Загрузить" shows.
    const auto boxes = [this] {
        QStringList kinds;
        for (const auto& s : modal->shown)
            if (s.kind != u"open") kinds << s.kind;
        modal->shown.clear();
        return kinds;
    };
    modal->shown.clear();
    Recent(1)->trigger();
    EXPECT_EQ(Texts({ControlId::L, ControlId::Inom}), Strings({"33", "10"}));
    EXPECT_TRUE(boxes().isEmpty());
    Keys(Qt::Key_Z);
    EXPECT_EQ(Texts({ControlId::L, ControlId::Inom}), Strings({"45", "7"}));
    Keys(Qt::Key_Z);
    EXPECT_EQ(Texts({ControlId::L, ControlId::Inom}), Strings({"25", "10"}));
    Keys(Qt::Key_Y);
    Keys(Qt::Key_Y);
    EXPECT_EQ(Text(ControlId::L), u"33");

    // Inputs the same as the last calculation's give one step back, not two.
    modal->openAnswers.push_back(QStringLiteral("a.sav"));
    Calculate(ControlId::L, QStringLiteral("28"));
    Click(ControlId::Load);
    EXPECT_EQ(Text(ControlId::L), u"33");
    EXPECT_TRUE(boxes().isEmpty());
    Keys(Qt::Key_Z);
    EXPECT_EQ(Text(ControlId::L), u"28");
    Keys(Qt::Key_Z);
    EXPECT_EQ(Text(ControlId::L), u"33");
}

// The status line names the file and marks inputs changed since, typed or calculated.
TEST_F(RecentDesigns, StatusLineMarksInputsChangedSinceTheFile)
{
    EXPECT_TRUE(FileLine().isEmpty());
    Save(QStringLiteral("a.sav"));
    EXPECT_EQ(FileLine(), u"a.sav");
    TypeInto(ControlId::L, QStringLiteral("21"));
    EXPECT_EQ(FileLine(), u"a.sav (изменён)");
    TypeInto(ControlId::L, QStringLiteral("20"));
    EXPECT_EQ(FileLine(), u"a.sav");
    Calculate(ControlId::j, QStringLiteral("5"));
    EXPECT_EQ(FileLine(), u"a.sav (изменён)");
    Keys(Qt::Key_Z);
    EXPECT_EQ(FileLine(), u"a.sav");
}

// A name too long for the line is shortened in its middle: the mark of changed inputs stays in sight.
TEST_F(RecentDesigns, ALongFileNameKeepsItsMarkInSight)
{
    const QString name = QStringLiteral("начало ") + QString(90, u'д') + QStringLiteral(" конец.sav");
    Save(name);
    TypeInto(ControlId::L, QStringLiteral("21"));
    QLabel* line = dialog->StatusLine()->DesignFile();
    EXPECT_TRUE(line->text().startsWith(u"начало ")) << line->text().toStdString();
    EXPECT_TRUE(line->text().endsWith(u" конец.sav (изменён)")) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(u'…'));
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width() - 2 * line->margin());
    EXPECT_TRUE(line->toolTip().contains(name));
}

}  // namespace
