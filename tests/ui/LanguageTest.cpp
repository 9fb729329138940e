#include "UiFixture.h"

#include "files/ProgramLanguage.h"
#include "ui/KalvexApp.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

// Every text of the main window a user reads: captions, boxes, buttons, frames, menus and their
// tips, the window's title; the lists' entries are names of cores and materials and stay as they are.
QStringList WindowTexts(CKalvexDlg& dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) texts << frame->title();
        if (auto* box = qobject_cast<QLineEdit*>(widget); box && !qobject_cast<QComboBox*>(box->parentWidget()))
            texts << box->text();
    }
    for (QAction* action : dialog.MenuBar()->findChildren<QAction*>()) texts << action->text() << action->toolTip();
    for (QMenu* menu : dialog.MenuBar()->findChildren<QMenu*>()) texts << menu->title();
    return texts;
}

// The menu's own title names both languages, and each language names itself in its own.
bool IsLanguageName(const QString& text)
{
    return text == u"Язык / Language" || text == u"Русский";
}

class WindowLanguage : public UiTest {
protected:
    void TearDown() override
    {
        SwitchLanguage(*QCoreApplication::instance(), ::Language::Russian);
        UiTest::TearDown();
    }
};

// A user who reads no Russian meets none after switching: every caption, box, button, menu and
// tip of the main window is in English, material and core names aside.
TEST_F(WindowLanguage, EnglishWindowShowsNoRussianButNames)
{
    WriteCatalogue({D2769()});
    Start();
    dialog->ChooseLanguage(::Language::English);

    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList russian;
    for (const QString& text : WindowTexts(*dialog))
        if (text.contains(cyrillic) && !IsLanguageName(text)) russian << text;
    EXPECT_EQ(russian, QStringList());
    EXPECT_EQ(qobject_cast<QAbstractButton*>(Control(ControlId::Calculate))->text(), QStringLiteral("Calculate!"));
    EXPECT_EQ(Text(ControlId::LnomUnit), QStringLiteral("µH"));
}

// Switching at run time keeps what the user typed, the results and the selections, and switching
// back gives the Russian window byte for byte; the design keeps its units as its files write them.
TEST_F(WindowLanguage, SwitchingKeepsInputsAndResultsAndComesBackUnchanged)
{
    WriteCatalogue({D2769()});
    Start();
    TypeInto(ControlId::L, QStringLiteral("33,5"));
    Click(ControlId::Calculate);
    TypeInto(ControlId::Inom, QStringLiteral("12,5"));  // typed after the run, not yet calculated
    const QStringList russian = WindowTexts(*dialog);
    const QStringList values = Texts({ControlId::L, ControlId::Inom, ControlId::Lnom, ControlId::N, ControlId::Ptot});
    const QString core = List(ControlId::CoreList)->currentText();
    const QString material = List(ControlId::MaterialList)->currentText();

    dialog->ChooseLanguage(::Language::English);
    EXPECT_EQ(Texts({ControlId::L, ControlId::Inom, ControlId::Lnom, ControlId::N, ControlId::Ptot}), values);
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), core);
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), material);
    EXPECT_EQ(dialog->Design().result.LnomUnit, QStringLiteral("мкГн"));
    EXPECT_EQ(ReadFile(kLanguageSettingsFileName), QByteArray("[LANGUAGE]\r\nlanguage=en\r\n"));

    dialog->ChooseLanguage(::Language::Russian);
    EXPECT_EQ(WindowTexts(*dialog), russian);
    EXPECT_EQ(ReadFile(kLanguageSettingsFileName), QByteArray("[LANGUAGE]\r\nlanguage=ru\r\n"));
    EXPECT_EQ(StartLanguage(), ::Language::Russian);
}

// The calculation's messages and refusals speak the window's language.
TEST_F(WindowLanguage, MessagesFollowTheLanguage)
{
    WriteCatalogue({D2769()});
    Start();
    dialog->ChooseLanguage(::Language::English);
    modal->shown.clear();
    TypeInto(ControlId::F, QStringLiteral("0"));
    Click(ControlId::Calculate);
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].caption, QStringLiteral("Warning!"));
    EXPECT_EQ(modal->shown[0].text, QStringLiteral("Calculation stopped.\nThe field \"Frequency\" needs a number greater than 0."));
}

}  // namespace
