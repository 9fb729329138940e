/*
 * Drives the PFC choke window the way a user would, through the main dialog of the UiTest fixture:
 * simulated keys and clicks type into its boxes, pick from its lists and press its buttons. Each
 * test then checks what the window shows (result texts, the four plots, the status line) and what
 * it leaves behind: the records of the fake modal windows in modal->shown and the files written in
 * the working directory. StartAndOpen writes the core catalogue, starts the program and forgets
 * the start-up records before opening the window, so every record a test sees comes from the
 * window. Save and load dialogs are answered from modal->exportAnswers and modal->importAnswers,
 * which must be filled before the click that opens them. One parameterized suite covers each
 * reason a calculation stops.
 */
#include "BadDesignFiles.h"
#include "TestFiles.h"
#include "UiFixture.h"

#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "files/Cp1251Codec.h"
#include "pfc/PfcFile.h"
#include "ui/adviser/AdviserTableModel.h"
#include "ui/adviser/AdviserWindow.h"
#include "ui/pfc/PfcWindow.h"
#include "ui/shared/PlotView.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

using PlotKind = PfcWindow::PlotKind;

// A thick ring with a narrow window: a PFC choke of 100 W on one ring of "-8" stays on the material's
// curve, but its winding does not fit.
TestCore NarrowRing()
{
    // The name "Narrow" is how the Window stop case and the keyboard core test find this ring in
    // the core list.
    return {QStringLiteral("Narrow"), QStringLiteral("30"), QStringLiteral("6"), QStringLiteral("20"),
            QStringLiteral("240"), QStringLiteral("50")};
}

// Replaces a box's text as a user would.
void Type(PfcWindow& w, PfcInput input, const QString& text)
{
    // Selecting all and pressing Delete empties the box first, so the typed text replaces the old
    // one instead of being appended; an empty text leaves the box empty, which the EmptyRipple
    // case relies on.
    QLineEdit* box = w.Box(input);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void Pick(QComboBox* list, const QString& text)
{
    // findText gives -1 when no entry matches; the ASSERT then returns from this helper only,
    // failing the test with the missing name instead of setting index -1.
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

// Adds the PFC window's helpers to UiTest, which supplies dialog, modal, Start, WriteCatalogue,
// Click and ReadFile.
class PfcWindowTest : public UiTest {
protected:
    PfcWindow& Open()
    {
        // Ctrl+K on the main dialog is the shortcut that opens the window; waiting until it is
        // exposed lets later clicks, key presses and grabs reach a shown widget.
        QTest::keyClick(dialog.get(), Qt::Key_K, Qt::ControlModifier);
        PfcWindow* w = dialog->Pfc();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return *w;
    }

    // The default catalogue holds exactly two cores, so a single Up or Down in the core list
    // always moves to the other one.
    PfcWindow& StartAndOpen(const std::vector<TestCore>& cores = {D2769(), NarrowRing()})
    {
        WriteCatalogue(cores);
        Start();
        // Cleared after Start, so a test that expects no records sees only what the window did.
        modal->shown.clear();
        return Open();
    }

    static void Calculate(PfcWindow& w) { QTest::mouseClick(w.CalculateButton(), Qt::LeftButton); }

    // True only when each of the four plots shows at least one series.
    static bool PlotsHaveData(const PfcWindow& w)
    {
        for (PlotKind k : {PlotKind::Current, PlotKind::Inductance, PlotKind::Loss, PlotKind::Curve})
            if (w.PlotOf(k)->ShownPlot().series.empty()) return false;
        return true;
    }

    // Keeps only message records, in the order they were shown, and checks each carries the
    // warning caption; export and import dialogs are recorded under other kinds and are skipped.
    QStringList Warnings() const
    {
        QStringList texts;
        for (const auto& s : modal->shown) {
            if (s.kind != QStringLiteral("message")) continue;
            EXPECT_EQ(s.caption, kWarningCaption);
            texts << s.text;
        }
        return texts;
    }
};

TEST_F(PfcWindowTest, ShortcutOpensTheWindowWithTheDefaultDesignCalculated)
{
    PfcWindow& w = StartAndOpen();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Дроссель ККМ"));
    EXPECT_FALSE(w.isModal());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(w.Box(PfcInput::Vac_min)->text(), u"85");
    EXPECT_EQ(w.Box(PfcInput::Vout)->text(), u"400");
    EXPECT_EQ(w.CoreList()->currentText(), u"D 27,69");
    EXPECT_EQ(w.MaterialList()->currentText(), u"60u Kool Mu Magnetics");
    EXPECT_EQ(w.StackList()->currentText(), u"3");
    EXPECT_EQ(w.MaterialList()->count(), int(MaterialLibrary().size()) + 1);  // and the separator

    // A run exists straight after opening, so the window calculates the default design without a
    // click.
    ASSERT_NE(w.LastRun(), nullptr);
    EXPECT_TRUE(w.LastRun()->Completed()) << w.Status()->text().toStdString();
    EXPECT_TRUE(modal->shown.empty());
    // Both lines side by side: the low line's crest current is √2 · 300 / (0.95 · 85) = 5.254 A, the high
    // line's √2 · 300 / (0.95 · 265) = 1.685 A.
    EXPECT_EQ(w.ResultText(QStringLiteral("low.Ipk")), u"5.254");
    EXPECT_EQ(w.ResultText(QStringLiteral("high.Ipk")), u"1.685");
    EXPECT_EQ(w.ResultText(QStringLiteral("low.Vac")), u"85.0");
    // The turns box shows the run's count exactly as QString::number prints it.
    EXPECT_EQ(w.ResultText(QStringLiteral("N")), QString::number(w.LastRun()->n.turns.N));
    EXPECT_FALSE(w.ResultText(QStringLiteral("high.Ptot")).isEmpty());
    EXPECT_TRUE(PlotsHaveData(w));

    // Setting KALVEX_SHOT saves a picture of the window to that path; without it nothing is
    // written.
    if (qEnvironmentVariableIsSet("KALVEX_SHOT")) w.grab().save(qEnvironmentVariable("KALVEX_SHOT"));
}

TEST_F(PfcWindowTest, EnterInABoxCalculatesWithThePointWrittenBack)
{
    PfcWindow& w = StartAndOpen();
    const QString before = w.ResultText(QStringLiteral("low.Ipk"));
    // Typed with a decimal comma; the assertion below shows the box is rewritten with a point once
    // Enter calculates.
    Type(w, PfcInput::Pout, QStringLiteral("150,0"));
    QTest::keyClick(w.Box(PfcInput::Pout), Qt::Key_Return);
    EXPECT_EQ(w.Box(PfcInput::Pout)->text(), u"150.0");
    // Half the power, half the current: √2 · 150 / (0.95 · 85) = 2.627 A.
    EXPECT_EQ(w.ResultText(QStringLiteral("low.Ipk")), u"2.627");
    // Guards that the expected value differs from the default run's, so the check above proves a
    // new calculation.
    EXPECT_NE(before, u"2.627");
    EXPECT_TRUE(modal->shown.empty());
}

// The material list is searched as the main window's is: typing selects nothing, so the results stay
// those of the material shown; picking an offered entry calculates at once. Any other input changed
// marks the results out of date until the next calculation, and a core picked calculates too.
TEST_F(PfcWindowTest, MaterialSearchAndChangedInputsNeverLeaveResultsUnderTheWrongName)
{
    // Static because the handler is a capture-less lambda that converts to a plain function
    // pointer and cannot capture locals; the previous handler is restored right after the window
    // opens, before any assertion runs.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        warnings << text;
    });
    PfcWindow& w = StartAndOpen();
    qInstallMessageHandler(previous);
    // No Qt warning about the completer may come out while the window is built.
    EXPECT_EQ(warnings.filter(QStringLiteral("QCompleter")), QStringList());
    const QString kool = QStringLiteral("60u Kool Mu Magnetics");
    ASSERT_EQ(w.LastRun()->design.mater, kool);
    const QString turns = w.ResultText(QStringLiteral("N"));

    QComboBox* list = w.MaterialList();
    ASSERT_TRUE(list->isEditable());
    // Focus and select all, so the typed search replaces the shown material name in the edit
    // field.
    list->lineEdit()->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("high flux 26"));
    EXPECT_EQ(w.LastRun()->design.mater, kool);
    EXPECT_EQ(list->itemText(list->currentIndex()), kool);
    EXPECT_FALSE(w.Status()->text().contains(QStringLiteral("устарели"))) << "a search is no change of the material";

    QCompleter* completer = list->completer();
    ASSERT_NE(completer, nullptr);
    ASSERT_GE(completer->completionCount(), 1);
    ASSERT_TRUE(completer->popup()->isVisible());
    // Down moves onto the first offered entry; Return below accepts it.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    const QString offered = completer->popup()->currentIndex().data().toString();
    EXPECT_TRUE(offered.contains(QStringLiteral("High Flux 26u"), Qt::CaseInsensitive)) << offered.toStdString();
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    EXPECT_EQ(list->currentText(), offered);
    // The run's material is the offered one right after Return, with no Calculate click in
    // between.
    EXPECT_EQ(w.LastRun()->design.mater, offered) << "picked without a calculation";
    EXPECT_TRUE(w.Status()->text().contains(offered));
    // A different turn count shows that a new run replaced the results of the old material.
    EXPECT_NE(w.ResultText(QStringLiteral("N")), turns);

    Type(w, PfcInput::Pout, QStringLiteral("150"));
    EXPECT_TRUE(w.Status()->text().startsWith(QStringLiteral("Данные изменены после расчета")))
        << w.Status()->text().toStdString();
    // Toggling the check box and then typing back 300, the calculated power, still leaves the
    // results out of date because the box state differs; toggling it back restores every
    // calculated input.
    QTest::mouseClick(w.UseDiameter(), Qt::LeftButton);
    Type(w, PfcInput::Pout, QStringLiteral("300"));
    EXPECT_TRUE(w.Status()->text().startsWith(QStringLiteral("Данные изменены после расчета"))) << "the check box";
    QTest::mouseClick(w.UseDiameter(), Qt::LeftButton);
    EXPECT_FALSE(w.Status()->text().startsWith(QStringLiteral("Данные изменены после расчета")))
        << "back to the inputs calculated";

    // A core picked with the keyboard calculates on it.
    w.CoreList()->setFocus();
    const QString core = w.CoreList()->currentText();
    // Up from "Narrow", Down otherwise, so the key always moves to the other of the two catalogue
    // cores.
    QTest::keyClick(w.CoreList(), core == u"Narrow" ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_NE(w.CoreList()->currentText(), core);
    EXPECT_EQ(w.LastRun()->design.core, w.CoreList()->currentText());
}

// One way to stop a calculation: name becomes the test's suffix, change edits the open window
// before Calculate, and messageStart is the expected warning's opening, decoded with fromUtf8.
struct StopCase {
    const char* name;
    void (*change)(PfcWindow&);
    const char* messageStart;  // UTF-8
};

class PfcWindowStops : public PfcWindowTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(PfcWindowStops, ShowTheMainWindowsMessageAndNoResults)
{
    PfcWindow& w = StartAndOpen();
    ASSERT_TRUE(w.LastRun()->Completed());
    GetParam().change(w);
    Calculate(w);
    const QStringList warnings = Warnings();
    // Exactly one warning: a stop is told once, not once per line or per plot.
    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'|').toStdString();
    EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8(GetParam().messageStart))) << warnings[0].toStdString();
    EXPECT_FALSE(w.LastRun()->Completed());
    for (const QString& symbol : {QStringLiteral("N"), QStringLiteral("Lreq"), QStringLiteral("low.Ptot"),
                                  QStringLiteral("high.dT")})
        EXPECT_TRUE(w.ResultText(symbol).isEmpty()) << symbol.toStdString();
    // Each plot is emptied and names the stop instead of keeping the previous run's curves.
    for (PlotKind k : {PlotKind::Current, PlotKind::Inductance, PlotKind::Loss, PlotKind::Curve}) {
        EXPECT_TRUE(w.PlotOf(k)->ShownPlot().series.empty());
        EXPECT_EQ(w.PlotOf(k)->ShownPlot().noDataText, u"Расчет прерван");
    }
    EXPECT_EQ(w.Status()->text(), warnings[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, PfcWindowStops,
    ::testing::Values(
        StopCase{"VoutAtTheCrest",
                 [](PfcWindow& w) {
                     // The crest of 200 V is √2 · 200 = 282.84 V, so an output of 282.8 V is not
                     // above it.
                     Type(w, PfcInput::Vac_max, QStringLiteral("200"));
                     Type(w, PfcInput::Vout, QStringLiteral("282.8"));
                 },
                 "Расчеты прерваны.\nВ поле «Выходное напряжение» нужно число больше амплитуды"},
        StopCase{"EfficiencyAbove100", [](PfcWindow& w) { Type(w, PfcInput::eff, QStringLiteral("101")); },
                 "Расчеты прерваны.\nВ поле «КПД» нужно число не больше 100."},
        StopCase{"EmptyRipple", [](PfcWindow& w) { Type(w, PfcInput::ripple, QString()); },
                 "Расчеты прерваны.\nВ поле «Размах пульсации тока» нужно число больше 0."},
        StopCase{"Field",
                 [](PfcWindow& w) {
                     // 2000 W on a single stack of the 125u material; this message carries no
                     // "Расчеты прерваны" opening, so the prefix check matches the field message
                     // alone.
                     Type(w, PfcInput::Pout, QStringLiteral("2000"));
                     Pick(w.MaterialList(), QStringLiteral("125u Kool Mu Magnetics"));
                     w.StackList()->setCurrentText(QStringLiteral("1"));
                 },
                 "Напряженность магнитного поля получается слишком велика."},
        StopCase{"Window",
                 [](PfcWindow& w) {
                     // As NarrowRing's comment says: the "-8" ring stays on the material's curve,
                     // but at 100 W the winding does not fit the window.
                     Pick(w.CoreList(), QStringLiteral("Narrow"));
                     Pick(w.MaterialList(), QStringLiteral("-8 желтый-красный MicroMetals"));
                     w.StackList()->setCurrentText(QStringLiteral("1"));
                     Type(w, PfcInput::Pout, QStringLiteral("100"));
                 },
                 "Расчеты прерваны.\nНевозможно разместить"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PfcWindowTest, WantedDiameterNoticeComesBeforeTheFillWarning)
{
    PfcWindow& w = StartAndOpen();
    // A wanted diameter of 0.65 at a current density of 4 is replaced by 0.67; the notice must
    // come first, then the fill warning, and the run still completes.
    w.UseDiameter()->setChecked(true);
    Type(w, PfcInput::dprov, QStringLiteral("0,65"));
    Type(w, PfcInput::j, QStringLiteral("4"));
    Calculate(w);
    EXPECT_EQ(Warnings(), (QStringList{WireReplacedMessage(0.65, 0.67), kFillWarningMessage}));
    // The replaced diameter is written back into the box as well as into the results.
    EXPECT_EQ(w.Box(PfcInput::dprov)->text(), u"0.67");
    EXPECT_EQ(w.ResultText(QStringLiteral("dw")), u"0.67");
    EXPECT_TRUE(w.LastRun()->Completed());
}

TEST_F(PfcWindowTest, SavedDesignLoadsBackAndCalculates)
{
    PfcWindow& w = StartAndOpen();
    Type(w, PfcInput::Pout, QStringLiteral("250"));
    Type(w, PfcInput::Fline, QStringLiteral("60"));
    // Answers the coming save dialog with "mine"; the file appears as mine.pfc, so the extension
    // is added by the window.
    modal->exportAnswers.push_back(QStringLiteral("mine"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("pfcSave")), Qt::LeftButton);
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].kind, u"export");
    EXPECT_EQ(modal->shown[0].caption, u"PFC");
    // The suggested name is built from the core, the material, the power, the line range and the
    // output voltage.
    EXPECT_EQ(modal->shown[0].text, QStringLiteral("D 27,69 ККМ 60u 250Вт 85-265В 400В.pfc"));
    const QByteArray saved = ReadFile(QStringLiteral("mine.pfc"));
    // Sections and keys are written with a tab before "=" and CRLF line ends.
    EXPECT_TRUE(saved.startsWith("[PFC_DATA]\r\ncore\t= D 27,69\r\n"));
    EXPECT_TRUE(saved.contains("Pout\t= 250\r\n"));
    EXPECT_TRUE(saved.contains("Fline\t= 60\r\n"));

    // Power and material are changed first, so the load visibly brings both back.
    Type(w, PfcInput::Pout, QStringLiteral("100"));
    Pick(w.MaterialList(), QStringLiteral("-26 желтый-белый MicroMetals"));
    modal->importAnswers.push_back(QStringLiteral("mine.pfc"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("pfcLoad")), Qt::LeftButton);
    EXPECT_EQ(w.Box(PfcInput::Pout)->text(), u"250");
    EXPECT_EQ(w.MaterialList()->currentText(), u"60u Kool Mu Magnetics");
    // The loaded design is calculated too, not just shown.
    EXPECT_EQ(w.LastRun()->design.Pout, u"250");
    EXPECT_TRUE(w.LastRun()->Completed());

    // A file that cannot be read is reported and changes nothing.
    modal->shown.clear();
    // A missing file gives one warning naming it in «»; the power stays 250.
    modal->importAnswers.push_back(QStringLiteral("missing.pfc"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("pfcLoad")), Qt::LeftButton);
    ASSERT_EQ(Warnings().size(), 1);
    EXPECT_TRUE(Warnings()[0].contains(QStringLiteral("«missing.pfc»")));
    EXPECT_EQ(w.Box(PfcInput::Pout)->text(), u"250");
}

TEST_F(PfcWindowTest, InputsComeBackAtTheNextStartAndTheMainFilesKeepTheirBytes)
{
    // The same start and exit without the PFC window, for the bytes of Kalvex.ini.
    WriteCatalogue({D2769(), NarrowRing()});
    Start();
    // The session ends after Click(2); the run leaves Kalvex.ini behind, read here as the
    // reference bytes.
    Click(2);
    const QByteArray withoutPfc = ReadFile(QStringLiteral("Kalvex.ini"));
    ASSERT_FALSE(withoutPfc.isEmpty());
    // Removed so the second session starts from the same state as the first, and its Kalvex.ini
    // can be compared byte for byte.
    QFile::remove(QStringLiteral("Kalvex.ini"));
    // A session that never opens the window leaves no PFC settings file.
    EXPECT_FALSE(QFile::exists(kPfcSettingsFileName));

    Start();
    PfcWindow& w = Open();
    Type(w, PfcInput::Vac_min, QStringLiteral("90"));
    Pick(w.MaterialList(), QStringLiteral("МП60 Россия"));
    Calculate(w);
    modal->exportAnswers.push_back(QStringLiteral("design"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("pfcSave")), Qt::LeftButton);
    Type(w, PfcInput::Vac_max, QStringLiteral("250"));  // typed, not calculated: kept all the same
    Click(2);
    // The main settings file is byte-identical, so the PFC inputs go only to their own file.
    EXPECT_EQ(ReadFile(QStringLiteral("Kalvex.ini")), withoutPfc);
    const QByteArray kept = ReadFile(kPfcSettingsFileName);
    EXPECT_TRUE(kept.contains("Vac_min\t= 90\r\n"));
    EXPECT_TRUE(kept.contains("Vac_max\t= 250\r\n"));
    // Cp gives the bytes the settings file holds for the Cyrillic material name.
    EXPECT_TRUE(kept.contains(Cp("mater\t= МП60 Россия\r\n")));

    Start();
    PfcWindow& again = Open();
    EXPECT_EQ(again.Box(PfcInput::Vac_min)->text(), u"90");
    EXPECT_EQ(again.Box(PfcInput::Vac_max)->text(), u"250");
    EXPECT_EQ(again.MaterialList()->currentText(), u"МП60 Россия");
    // Closing the window keeps the inputs too.
    Type(again, PfcInput::Pout, QStringLiteral("320"));
    // Closing the window alone writes the settings file, as the power of 320 found there shows.
    again.close();
    EXPECT_TRUE(ReadFile(kPfcSettingsFileName).contains("Pout\t= 320\r\n"));
}

// A file that is no PFC design, or lacks a key, or holds a word for a number, is refused with its
// name and why; the inputs stay, and so what closing the window keeps.
TEST_F(PfcWindowTest, BadFilesAreRefusedAndTheInputsAndTheirKeptFileStay)
{
    // A settings file with three non-default inputs, so the window opens with them; its bytes are
    // kept to show later that refused loads leave it alone.
    PfcDesign mine;
    mine.Vac_min = QStringLiteral("90");
    mine.Pout = QStringLiteral("250");
    mine.ripple = QStringLiteral("25");
    ASSERT_TRUE(WritePfcFile(kPfcSettingsFileName, mine).written);
    const QByteArray kept = ReadFile(kPfcSettingsFileName);
    PfcWindow& w = StartAndOpen();
    ASSERT_EQ(w.Box(PfcInput::Pout)->text(), u"250");
    // Snapshot of every input: each decimal box by index below kPfcDecimalInputs, then the three
    // lists.
    const auto inputs = [&w] {
        QStringList texts;
        for (int i = 0; i < kPfcDecimalInputs; ++i) texts << w.Box(PfcInput(i))->text();
        return texts << w.CoreList()->currentText() << w.MaterialList()->currentText() << w.StackList()->currentText();
    };
    const QStringList before = inputs();

    // A well-formed file of the default design is the base for each bad case; the two added cases
    // remove the Vout line or put a Cyrillic word where F's number stands.
    QByteArray good = PfcFileText(PfcDesign{}).toUtf8();
    std::vector<BadDesignFileCase> cases = NotADesignFileCases(good);
    cases.push_back({"AMissingKey", QByteArray(good).replace("Vout\t= 400\r\n", ""), "в нем нет ключа «Vout»"});
    cases.push_back({"AWordForANumber", QByteArray(good).replace("F\t= 100", Cp("F\t= сто")), "у ключа «F» значение «сто», а нужно число"});
    for (const BadDesignFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCaseFile(QStringLiteral("bad.pfc"), c);
        modal->shown.clear();
        modal->importAnswers.push_back(QStringLiteral("bad.pfc"));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("pfcLoad")), Qt::LeftButton);
        const QStringList warnings = Warnings();
        ASSERT_EQ(warnings.size(), 1);
        // Every refusal names the file and then gives its reason.
        EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Файл «bad.pfc» не загружен: "))) << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].contains(QString::fromUtf8(c.reason))) << warnings[0].toStdString();
        EXPECT_EQ(inputs(), before);
    }
    w.close();
    // Closing after all the refusals writes the same bytes as the file it opened with.
    EXPECT_EQ(ReadFile(kPfcSettingsFileName), kept);
}

// A box holding a word would give a file that no load takes: it is not written, and the message
// names the box.
TEST_F(PfcWindowTest, SaveRefusesADesignThatCouldNotBeLoadedBack)
{
    PfcWindow& w = StartAndOpen();
    // A word in the wire diameter box; the save must be refused before any file is written.
    Type(w, PfcInput::dprov, QStringLiteral("thin"));
    modal->shown.clear();
    modal->exportAnswers.push_back(QStringLiteral("word"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("pfcSave")), Qt::LeftButton);
    EXPECT_EQ(Warnings(), QStringList{QStringLiteral("Данные не сохранены: в поле «Диаметр провода» нужно число, иначе файл не загрузится.")});
    EXPECT_FALSE(QFile::exists(QStringLiteral("word.pfc")));
}

TEST_F(PfcWindowTest, ReportAndSpiceModelOfTheCalculatedChoke)
{
    PfcWindow& w = StartAndOpen();
    // Given with its extension, so the report lands exactly at pfc.pdf.
    modal->exportAnswers.push_back(QStringLiteral("pfc.pdf"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("pfcReport")), Qt::LeftButton);
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].caption, u"PDF");
    EXPECT_TRUE(ReadFile(QStringLiteral("pfc.pdf")).startsWith("%PDF"));
    if (qEnvironmentVariableIsSet("KALVEX_SHOT")) QFile::copy(QStringLiteral("pfc.pdf"), qEnvironmentVariable("KALVEX_SHOT"));
    QProcess text;
    // pdftotext is optional here: the page checks run only when the tool starts, finishes within
    // 30 s and exits with 0; otherwise they are skipped silently.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("pfc.pdf"), QStringLiteral("-")});
    if (text.waitForFinished(30000) && text.exitCode() == 0) {
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(page.contains(QStringLiteral("Дроссель ККМ на кольце D 27,69")));
        EXPECT_TRUE(page.contains(w.ResultText(QStringLiteral("low.Ptot"))));
        EXPECT_TRUE(page.contains(w.ResultText(QStringLiteral("high.Ptot"))));
    }

    modal->exportAnswers.push_back(QStringLiteral("pfc.cir"));
    // Called directly rather than through a button; the answer queued above names the model file.
    w.OnSpiceModel(false);
    const QString model = QString::fromUtf8(ReadFile(QStringLiteral("pfc.cir")));
    EXPECT_TRUE(model.contains(QStringLiteral(".subckt pfc 1 2\n")));
    EXPECT_TRUE(model.contains(QStringLiteral("витков: %1").arg(w.LastRun()->n.turns.N)));
    // R1 carries the low line's winding resistance, printed with ten significant digits.
    EXPECT_TRUE(model.contains(QStringLiteral("R1 1 3 %1\n").arg(QString::number(w.LastRun()->n.low.losses.Rw, 'g', 10))));

    // After a stop neither is made; the reason is told once.
    Type(w, PfcInput::eff, QStringLiteral("0"));
    modal->shown.clear();
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("pfcReport")), Qt::LeftButton);
    ASSERT_EQ(Warnings().size(), 1);
    EXPECT_TRUE(Warnings()[0].contains(QStringLiteral("«КПД»")));
    modal->shown.clear();
    w.OnSpiceModel(true);
    ASSERT_EQ(Warnings().size(), 1);
    EXPECT_TRUE(Warnings()[0].startsWith(QStringLiteral("Модель SPICE не построена.\n")));
}

// The adviser from the PFC window sweeps for the PFC choke; its choice goes to the PFC window and
// leaves the main window's design as it was.
TEST_F(PfcWindowTest, AdviserSweepsForThePfcChokeAndAppliesToItsWindow)
{
    PfcWindow& w = StartAndOpen();
    // Snapshot of the main design, to show at the end that applying an adviser choice here leaves
    // it alone.
    const ChokeDesign mainBefore = dialog->Design();
    const double defaultLoss = w.LastRun()->n.low.losses.Ptot;  // the low line governs the defaults
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("pfcAdviser")), Qt::LeftButton);
    AdviserWindow* a = dialog->Adviser();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CurrentSource(), AdviserWindow::Source::Pfc);
    // A sweep still running is awaited through SweepShown, for up to 20 s.
    if (a->Busy()) {
        QSignalSpy shown(a, &AdviserWindow::SweepShown);
        ASSERT_TRUE(shown.wait(20000));
    }
    // Every combination is swept: 2 catalogue cores × each library material × 3 stacks, e.g. 6
    // candidates per material.
    ASSERT_EQ(a->Candidates().size(), 2u * MaterialLibrary().size() * 3);
    // "Применить" goes to this window, and the main design's range orders nothing here.
    EXPECT_TRUE(a->findChild<QLabel*>(QStringLiteral("adviserApplyHint"))->text().contains(u"«Дроссель ККМ»"));
    // The ranking key list is disabled while the adviser sweeps for the PFC choke.
    EXPECT_FALSE(a->findChild<QComboBox*>(QStringLiteral("rankKey"))->isEnabled());
    const auto own = std::find_if(a->Candidates().begin(), a->Candidates().end(), [&](const Candidate& c) {
        // The candidate for the default core, material index 7 and 3 stacks must report the same
        // loss as the window's own run.
        return a->Cores()[std::size_t(c.core)].name == u"D 27,69" && c.material == 7 && c.stack == 3;
    });
    ASSERT_NE(own, a->Candidates().end());
    EXPECT_EQ(own->shown.Ptot, defaultLoss);

    // The first row: the least loss of the governing line.
    const Candidate best = a->Candidates().front();
    ASSERT_TRUE(IsCompleted(best.outcome));
    auto* table = a->findChild<QTableView*>(QStringLiteral("adviserTable"));
    // Apply acts on the selected row, so row 0, the best candidate, is selected first.
    table->selectRow(0);
    QTest::mouseClick(a->findChild<QPushButton*>(QStringLiteral("adviserApply")), Qt::LeftButton);
    EXPECT_EQ(w.CoreList()->currentText(), a->Cores()[std::size_t(best.core)].name);
    EXPECT_EQ(w.MaterialList()->currentText(), MaterialLibrary()[best.material].name);
    EXPECT_EQ(w.StackList()->currentText(), QString::number(best.stack));
    ASSERT_TRUE(w.LastRun()->Completed());
    // After applying, the window's own run reproduces the loss the adviser showed for that
    // candidate.
    EXPECT_EQ(w.LastRun()->n.Governing().losses.Ptot, best.shown.Ptot);
    // Its inductance column shows the inductance at the low line's crest, under that name.
    const QAbstractItemModel* rows = table->model();
    EXPECT_EQ(rows->headerData(AdviserTableModel::kLnom, Qt::Horizontal).toString(), QStringLiteral("L_crest"));
    const auto [crest, unit] = InductanceText(w.LastRun()->n.L_crest);
    // The cell shows the run's crest inductance as InductanceText formats it, followed by its
    // displayed unit.
    EXPECT_EQ(rows->index(0, AdviserTableModel::kLnom).data().toString(), crest + u' ' + DisplayedUnit(unit));
    EXPECT_EQ(dialog->Design().core, mainBefore.core);
    EXPECT_EQ(dialog->Design().mater, mainBefore.mater);
    EXPECT_EQ(dialog->Design().stek, mainBefore.stek);
}

}  // namespace
