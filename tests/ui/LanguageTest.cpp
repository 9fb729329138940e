#include "UiFixture.h"

#include "files/ProgramLanguage.h"
#include "plot/Plot.h"
#include "ui/adviser/AdviserTableModel.h"
#include "ui/adviser/AdviserWindow.h"
#include "ui/curves/CurvesWindow.h"
#include "ui/KalvexApp.h"
#include "ui/pfc/PfcWindow.h"
#include "ui/shared/PlotView.h"
#include "ui/curves/RangePanel.h"
#include "ui/curves/WorstCasePanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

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

// Every text a user reads in a window beyond the main one: captions, buttons, frames, tabs, tips,
// the headings, row names and cells of its tables (`withCells`), and its plots' titles, axes and
// legends. The lists' entries are core and material names and stay as they are.
QStringList OtherWindowTexts(QWidget& window, bool withCells = true)
{
    QStringList texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->toolTip().isEmpty()) texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) texts << frame->title();
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* item = table->horizontalHeaderItem(c)) texts << item->text() << item->toolTip();
            for (int r = 0; r < table->rowCount(); ++r) {
                if (QTableWidgetItem* item = table->verticalHeaderItem(r)) texts << item->text() << item->toolTip();
                for (int c = 0; withCells && c < table->columnCount(); ++c)
                    if (QTableWidgetItem* item = table->item(r, c)) texts << item->text() << item->toolTip();
            }
        }
        if (auto* plot = qobject_cast<PlotView*>(widget)) {
            const Plot& shown = plot->ShownPlot();
            texts << shown.title << shown.x.Caption() << shown.y.Caption() << shown.noDataText;
            for (const PlotSeries& series : shown.series) texts << series.name << series.labels;
        }
    }
    return texts;
}

QStringList Cyrillic(const QStringList& texts)
{
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList found;
    for (const QString& text : texts)
        if (text.contains(cyrillic)) found << text;
    return found;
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

class OtherWindowsLanguage : public WindowLanguage {
protected:
    // The main design calculated, "Графики" on its range page, "Дроссель ККМ" calculated and the
    // adviser's sweep done: every window open, each with its figures.
    void OpenEveryWindow()
    {
        WriteCatalogue({D2769()});
        Start();
        Click(ControlId::Calculate);
        QTest::keyClick(dialog.get(), Qt::Key_G, Qt::ControlModifier);
        QTest::keyClick(dialog.get(), Qt::Key_K, Qt::ControlModifier);
        dialog->OnAdviser();
        ASSERT_NE(dialog->Curves(), nullptr);
        ASSERT_NE(dialog->Pfc(), nullptr);
        ASSERT_NE(dialog->Adviser(), nullptr);
        if (dialog->Adviser()->Busy()) {
            QSignalSpy shown(dialog->Adviser(), &AdviserWindow::SweepShown);
            ASSERT_TRUE(shown.wait(20000));
        }
        ASSERT_TRUE(dialog->Pfc()->LastRun() && dialog->Pfc()->LastRun()->Completed());
        ASSERT_EQ(dialog->Curves()->Analysis().status, AnalysisStatus::Ready);
    }

    // The figures of the windows beyond the main one, which a change of language must keep.
    QStringList Figures() const
    {
        QStringList figures;
        for (const char* symbol : {"N", "Lreq", "low.Ipk", "high.Ptot", "low.dT"})
            figures << dialog->Pfc()->ResultText(QString::fromLatin1(symbol));
        for (int i = 0; i < int(kPfcDecimalInputs); ++i) figures << dialog->Pfc()->Box(PfcInput(i))->text();
        const QTableWidget* range = dialog->Curves()->RangeView()->Table();
        for (int r = 0; r < range->rowCount(); ++r)
            for (int c = 0; c < range->columnCount(); ++c) figures << range->item(r, c)->text();
        const QTableWidget* worst = dialog->Curves()->WorstCaseView()->Table();
        for (int r = 0; r < worst->rowCount(); ++r) figures << worst->item(r, WorstCasePanel::kNominal)->text().section(u' ', 0, 0);
        return figures;
    }
};

// "Графики" on both pages, "Дроссель ККМ" and "Подбор сердечника" show no Russian under English:
// captions, tips, tables, governing texts and plots; the adviser's rows hold material names.
TEST_F(OtherWindowsLanguage, EnglishWindowsShowNoRussianButNames)
{
    OpenEveryWindow();
    dialog->ChooseLanguage(::Language::English);

    EXPECT_EQ(Cyrillic(OtherWindowTexts(*dialog->Curves())), QStringList());
    EXPECT_EQ(Cyrillic(OtherWindowTexts(*dialog->Pfc())), QStringList());
    EXPECT_EQ(Cyrillic(OtherWindowTexts(*dialog->Adviser(), false)), QStringList());
    // The adviser's makers and families are words, not names: they speak English, and choosing one
    // still chooses its materials.
    auto* makers = dialog->Adviser()->findChild<QComboBox*>(QStringLiteral("materialMaker"));
    auto* families = dialog->Adviser()->findChild<QComboBox*>(QStringLiteral("materialFamily"));
    ASSERT_TRUE(makers && families);
    QStringList entries;
    for (const QComboBox* list : {makers, families})
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    EXPECT_EQ(Cyrillic(entries), QStringList());
    EXPECT_NE(families->findText(QStringLiteral("MP")), -1);
    makers->setCurrentIndex(makers->findText(QStringLiteral("Russia")));
    const QAbstractItemModel* rows = dialog->Adviser()->findChild<QTableView*>(QStringLiteral("adviserTable"))->model();
    ASSERT_GT(rows->rowCount(), 0);
    for (int r = 0; r < rows->rowCount(); ++r)
        EXPECT_TRUE(rows->index(r, AdviserTableModel::kMaterial).data().toString().endsWith(QStringLiteral(" Россия")));
    EXPECT_EQ(dialog->Curves()->RangeView()->Table()->verticalHeaderItem(0)->text(), QStringLiteral("Design"));
    EXPECT_EQ(dialog->Curves()->PlotOf(CurvesWindow::Picture::Inductance)->ShownPlot().y.Caption(), QStringLiteral("L, µH"));
    EXPECT_TRUE(dialog->Curves()->RangeView()->Governing()->text().startsWith(QStringLiteral("Highest field: corner ")))
        << dialog->Curves()->RangeView()->Governing()->text().toStdString();
}

// A switch with every window open rewrites their texts and keeps their inputs and figures; the way
// back gives the Russian texts as they were.
TEST_F(OtherWindowsLanguage, SwitchingRewritesEveryWindowAndKeepsItsFigures)
{
    OpenEveryWindow();
    const QStringList figures = Figures();
    const QStringList curves = OtherWindowTexts(*dialog->Curves());
    const QStringList pfc = OtherWindowTexts(*dialog->Pfc());

    dialog->ChooseLanguage(::Language::English);
    EXPECT_EQ(Figures(), figures);
    EXPECT_NE(OtherWindowTexts(*dialog->Curves()), curves);
    EXPECT_NE(OtherWindowTexts(*dialog->Pfc()), pfc);

    dialog->ChooseLanguage(::Language::Russian);
    EXPECT_EQ(Figures(), figures);
    EXPECT_EQ(OtherWindowTexts(*dialog->Curves()), curves);
    EXPECT_EQ(OtherWindowTexts(*dialog->Pfc()), pfc);
}

QString PdfText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Both pages of the design's report and the PFC choke's page speak English: no Russian but the
// material's name; units as SI writes them.
TEST_F(OtherWindowsLanguage, EnglishReportsShowNoRussianButNames)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}});
    Start();
    dialog->ChooseLanguage(::Language::English);
    modal->exportAnswers = {QStringLiteral("design.pdf"), QStringLiteral("pfc.pdf")};
    dialog->OnReport();
    QString design = PdfText(QStringLiteral("design.pdf"));
    ASSERT_TRUE(design.contains(QStringLiteral("Operating range"))) << design.toStdString();
    for (const char* shown : {"21.295 µH", "2.134 W", "0.253 T", "6.568 A/mm²", "Governing corners", "Inputs", "Results"})
        EXPECT_TRUE(design.contains(QString::fromUtf8(shown))) << shown;
    design.remove(QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Cyrillic(design.split(u'\n')), QStringList());

    QTest::keyClick(dialog.get(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_NE(dialog->Pfc(), nullptr);
    QTest::mouseClick(dialog->Pfc()->findChild<QPushButton*>(QStringLiteral("pfcReport")), Qt::LeftButton);
    const QString pfc = PdfText(QStringLiteral("pfc.pdf"));
    EXPECT_TRUE(pfc.contains(QStringLiteral("PFC choke on core D 27,69"))) << pfc.toStdString();
    EXPECT_EQ(Cyrillic(pfc.split(u'\n')), QStringList());

    // The proposed file names write their units in Latin letters.
    QStringList proposed;
    for (const auto& shown : modal->shown)
        if (shown.kind == QStringLiteral("export")) proposed << shown.text;
    EXPECT_EQ(proposed, (QStringList{QStringLiteral("D 27,69 -26 20uH 24V 12V 10A.pdf"),
                                     QStringLiteral("D 27,69 PFC 60u 300W 85-265V 400V.pdf")}));
}

}  // namespace
