#include "UiFixture.h"

#include "calc/Messages.h"
#include "files/FileNames.h"
#include "analysis/OperatingRangeTexts.h"
#include "ui/curves/AcWindingPanel.h"
#include "ui/curves/CurvesWindow.h"
#include "ui/shared/PictureView.h"
#include "ui/shared/PlotView.h"
#include "ui/curves/RangePanel.h"
#include "ui/curves/WorstCasePanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QXmlStreamReader>

namespace {

using Picture = CurvesWindow::Picture;
using Format = CurvesWindow::Format;

// Rows of the worst-case table.
enum Row { kLnom, kL0, kdI, kIpk, kBmax, kPcore, kPwind, kPtot, kdT };

class Curves : public UiTest {
protected:
    // The worked example: 19 turns of 1.45 mm wire on the ring, 21.295 µH at 10 A.
    void StartWorkedExample()
    {
        WriteCatalogue({WorkedExampleRing()});
        WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}});
        Start();
    }

    CurvesWindow& Open()
    {
        TriggerCommand(QStringLiteral("Графики"));
        CurvesWindow* window = dialog->Curves();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    static QTableWidget* Table(CurvesWindow& w) { return w.WorstCaseView()->Table(); }
    static QString Cell(CurvesWindow& w, Row row, int column) { return Table(w)->item(row, column)->text(); }
    static QString Verdict(CurvesWindow& w) { return w.WorstCaseView()->Verdict()->text(); }
    static QDoubleSpinBox* ToleranceBox(CurvesWindow& w)
    {
        return w.findChild<QDoubleSpinBox*>(QStringLiteral("tolerance"));
    }
    static const PlotSeries* SeriesOf(const Plot& plot, SeriesKind kind)
    {
        for (const PlotSeries& s : plot.series)
            if (s.kind == kind) return &s;
        return nullptr;
    }
};

TEST_F(Curves, CommandAndShortcutOpenTheWindowWithTheDesignsCurves)
{
    StartWorkedExample();
    QTest::keyClick(dialog.get(), Qt::Key_G, Qt::ControlModifier);
    CurvesWindow* w = dialog->Curves();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Графики"));
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->Analysis().status, AnalysisStatus::Ready);
    EXPECT_TRUE(w->Status()->text().contains(QStringLiteral("витков 19")));
    for (Picture p : {Picture::Inductance, Picture::Permeability, Picture::FluxDensity})
        EXPECT_FALSE(w->PlotOf(p)->ShownPlot().series.empty());
    EXPECT_TRUE(modal->shown.empty());

    if (qEnvironmentVariableIsSet("KALVEX_SHOT")) w->grab().save(qEnvironmentVariable("KALVEX_SHOT"));
}

// The markers sit on the curve at the design's currents, labelled with the main window's texts,
// and the mouse over the plot reads current and inductance.
TEST_F(Curves, InductanceMarkersSitAtTheRatedCurrentWithTheLnomText)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    PlotView* view = w.PlotOf(Picture::Inductance);
    const Plot& plot = view->ShownPlot();
    const PlotSeries* line = SeriesOf(plot, SeriesKind::Line);
    const PlotSeries* markers = SeriesOf(plot, SeriesKind::Markers);
    ASSERT_TRUE(line && markers);
    ASSERT_EQ(markers->labels.size(), 2);  // no minimum-current mode: Inom and Ipk
    EXPECT_EQ(markers->points[0].x(), 10.0);
    EXPECT_EQ(markers->labels[0], QStringLiteral("Inom ") + Text(ControlId::Lnom) + u' ' +
                                      Text(ControlId::LnomUnit));  // "Inom 21.295 мкГн"
    EXPECT_EQ(markers->labels[0], QStringLiteral("Inom 21.295 мкГн"));
    EXPECT_TRUE(markers->labels[1].startsWith(QStringLiteral("Ipk ")));
    EXPECT_EQ(QString::number(markers->points[1].x(), 'f', 3), Text(ControlId::Ipk));
    for (const QPointF& m : markers->points)
        EXPECT_NE(std::find(line->points.begin(), line->points.end(), m), line->points.end()) << m.x();
    EXPECT_EQ(line->points.front(), QPointF(0.0, line->points.front().y()));
    EXPECT_EQ(QString::number(line->points.front().y(), 'f', 3), Text(ControlId::L0));

    // The headless platform hands a moved cursor to the first window under it, whatever lies on top:
    // keep the main window out of the way.
    w.move(dialog->frameGeometry().right() + 20, dialog->y());
    QApplication::processEvents();
    QTest::mouseMove(view, view->Mapping().ToPixel(markers->points[0]).toPoint());
    EXPECT_TRUE(view->Readout()->isVisible());
    EXPECT_TRUE(view->Readout()->text().contains(QStringLiteral("А")));
    EXPECT_TRUE(view->Readout()->text().contains(QStringLiteral("мкГн")));
}

// Hand values of the worked example at ±8 %: mui 69 and 81 on the same 19 turns; the core loss
// stays because the volt-seconds do; 19.591 µH < 20 µH, and 20 turns give 21.116 µH.
TEST_F(Curves, WorstCaseTableShowsBothCornersOfTheWorkedExample)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    EXPECT_EQ(ToleranceBox(w)->value(), 8.0);
    EXPECT_EQ(Table(w)->horizontalHeaderItem(WorstCasePanel::kLow)->text(), QStringLiteral("µ −8 %"));
    EXPECT_EQ(Table(w)->horizontalHeaderItem(WorstCasePanel::kHigh)->text(), QStringLiteral("µ +8 %"));

    const struct {
        Row row;
        const char *low, *high;
    } cases[] = {
        {kLnom, "19.591 мкГн", "22.998 мкГн"}, {kL0, "32.238 мкГн", "37.845 мкГн"}, {kdI, "3.063 А", "2.609 А"},
        {kIpk, "11.531 А", "11.304 А"},         {kBmax, "0.233 Тл", "0.267 Тл"},      {kPcore, "1.092 Вт", "1.092 Вт"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(w, c.row, WorstCasePanel::kLow), QString::fromUtf8(c.low)) << c.row;
        EXPECT_EQ(Cell(w, c.row, WorstCasePanel::kHigh), QString::fromUtf8(c.high)) << c.row;
    }
    // The middle column is the main window's own results.
    const std::pair<Row, int> nominal[] = {
        {kLnom, ControlId::Lnom},   {kdI, ControlId::dI},       {kIpk, ControlId::Ipk},   {kBmax, ControlId::Bmax},
        {kPcore, ControlId::Pcore}, {kPwind, ControlId::Pwind}, {kPtot, ControlId::Ptot}, {kdT, ControlId::dT}};
    for (const auto& [row, id] : nominal)
        EXPECT_TRUE(Cell(w, row, WorstCasePanel::kNominal).startsWith(Text(id) + u' ')) << row;
    EXPECT_EQ(Cell(w, kPtot, WorstCasePanel::kNominal), QStringLiteral("2.134 Вт"));
    EXPECT_EQ(Cell(w, kdT, WorstCasePanel::kNominal), QStringLiteral("41 °C"));

    EXPECT_TRUE(Verdict(w).contains(QStringLiteral("19.591 мкГн, требуется 20.000 мкГн")));
    EXPECT_TRUE(Verdict(w).contains(QStringLiteral("не гарантирована")));
    EXPECT_TRUE(Verdict(w).contains(QStringLiteral("нужно витков: 20 (сейчас 19)")));
}

// 21.294907 µH × (1 − t) meets 20 µH up to t = 6.08 %; the box takes 0 to 30 % with a point or
// a comma, and a value beyond the range stops at its end.
TEST_F(Curves, ToleranceBoxChangesTheTable)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    QDoubleSpinBox* box = ToleranceBox(w);
    const auto typeTolerance = [box](const QString& text) {
        box->setFocus();
        box->selectAll();
        TypeChars(box, text);
    };
    const struct {
        const char* typed;
        double value;
        const char* lowLnom;
        bool guaranteed;
    } cases[] = {
        {"6", 6.0, "20.017 мкГн", true},
        {"6,1", 6.1, "19.996 мкГн", false},
        {"6.1", 6.1, "19.996 мкГн", false},
        {"0", 0.0, "21.295 мкГн", true},   // both corners are the design itself
        {"30", 30.0, "14.906 мкГн", false},
        {"30.1", 30.0, "14.906 мкГн", false},  // beyond the range: its end
    };
    for (const auto& c : cases) {
        typeTolerance(QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(box->value(), c.value) << c.typed;
        EXPECT_EQ(Cell(w, kLnom, WorstCasePanel::kLow), QString::fromUtf8(c.lowLnom)) << c.typed;
        EXPECT_EQ(!Verdict(w).contains(QStringLiteral("не гарантирована")), c.guaranteed) << c.typed;
    }
    typeTolerance(QStringLiteral("6,1"));
    EXPECT_EQ(Table(w)->horizontalHeaderItem(WorstCasePanel::kLow)->text(), QStringLiteral("µ −6.1 %"));
    EXPECT_TRUE(Verdict(w).contains(QStringLiteral("нужно витков: 20")));
    // The tolerance stays for the next calculation.
    Click(ControlId::Calculate);
    EXPECT_EQ(Cell(w, kLnom, WorstCasePanel::kLow), QStringLiteral("19.996 мкГн"));
}

// A tolerance the box cannot hold is never cut to another number unseen: it becomes the nearest
// one the box holds, the table follows it, and a line under the box says what was typed and what
// was taken, until the user enters another tolerance.
TEST_F(Curves, ToleranceBeyondTheBoxTakesItsLimitAndSaysSo)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    w.Pages()->setCurrentWidget(w.RangeView());  // the page of the tolerance
    QDoubleSpinBox* box = ToleranceBox(w);
    auto* hint = w.findChild<QLabel*>(QStringLiteral("toleranceHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
    const struct {
        const char* typed;
        double value;
        const char* hint;  // empty: none
    } cases[] = {
        {"50", 30.0, "Введено 50: допуск от 0 до 30 %, принято 30.0 %."},
        {"6", 6.0, ""},
        {"30,1", 30.0, "Введено 30.1: допуск от 0 до 30 %, принято 30.0 %."},
        {"30", 30.0, ""},
        {"-5", 0.0, "Введено -5: допуск от 0 до 30 %, принято 0.0 %."},
        {"6.15", 6.2, "Введено 6.15: допуск задается с точностью 0.1 %, принято 6.2 %."},
        {"0", 0.0, ""},
    };
    for (const auto& c : cases) {
        box->setFocus();
        box->selectAll();
        TypeChars(box, QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(box->value(), c.value) << c.typed;
        EXPECT_EQ(hint->isVisible(), *c.hint != 0) << c.typed;
        if (*c.hint) {
            EXPECT_EQ(hint->text(), QString::fromUtf8(c.hint)) << c.typed;
            EXPECT_EQ(box->text(), QLocale::c().toString(c.value, 'f', 1) + QStringLiteral(" %")) << c.typed;
        }
    }
    box->selectAll();
    TypeChars(box, QStringLiteral("50"));
    EXPECT_EQ(Cell(w, kLnom, WorstCasePanel::kLow), QStringLiteral("14.906 мкГн"));  // the corner at −30 %
    // Leaving the box keeps the hint beside the value it speaks of.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(hint->isVisible());
}

// 14 turns of 75u Kool Mu at 54 A: at −30 % the peak field leaves the material's curve.
TEST_F(Curves, CornerThatStopsSaysSo)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "75u Kool Mu Magnetics"}, {"L", "5"}, {"Inom", "54"}, {"Udc", "4"}, {"j", "20"}});
    Start();
    ASSERT_EQ(Text(ControlId::N), QStringLiteral("14"));
    CurvesWindow& w = Open();
    ToleranceBox(w)->setValue(30.0);
    for (Row row : {kLnom, kPcore, kdT}) {
        EXPECT_EQ(Cell(w, row, WorstCasePanel::kLow), QStringLiteral("—")) << row;
        EXPECT_NE(Cell(w, row, WorstCasePanel::kHigh), QStringLiteral("—")) << row;
    }
    EXPECT_TRUE(Verdict(w).contains(QStringLiteral("µ −30 %: напряженность поля выходит за кривую материала")));
}

TEST_F(Curves, FollowsTheMainWindowAndClearsAfterAStop)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    const Plot before = w.PlotOf(Picture::Inductance)->ShownPlot();

    TypeInto(ControlId::L, QStringLiteral("30"));
    Click(ControlId::Calculate);
    ASSERT_NE(Text(ControlId::Lnom), QStringLiteral("21.295"));
    const PlotSeries* markers = SeriesOf(w.PlotOf(Picture::Inductance)->ShownPlot(), SeriesKind::Markers);
    ASSERT_TRUE(markers);
    EXPECT_EQ(markers->labels[0], QStringLiteral("Inom ") + Text(ControlId::Lnom) + u' ' + Text(ControlId::LnomUnit));
    EXPECT_TRUE(w.Status()->text().contains(QStringLiteral("витков ") + Text(ControlId::N)));

    // A rated current whose field leaves the curve stops the run: its message, no curves.
    TypeInto(ControlId::Inom, QStringLiteral("400"));
    Click(ControlId::Calculate);
    ASSERT_EQ(modal->Messages(), QStringList{kFieldTooHighMessage});
    EXPECT_EQ(w.Status()->text(), kFieldTooHighMessage);
    for (Picture p : {Picture::Inductance, Picture::Permeability, Picture::FluxDensity}) {
        EXPECT_TRUE(w.PlotOf(p)->ShownPlot().series.empty());
        EXPECT_EQ(w.PlotOf(p)->ShownPlot().noDataText, QStringLiteral("Расчет прерван"));
    }
    EXPECT_TRUE(Cell(w, kLnom, WorstCasePanel::kLow).isEmpty());
    EXPECT_TRUE(Cell(w, kLnom, WorstCasePanel::kNominal).isEmpty());
    EXPECT_TRUE(Verdict(w).isEmpty());
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("KALVEX_SHOT_STOPPED")) w.grab().save(qEnvironmentVariable("KALVEX_SHOT_STOPPED"));
    QImage winding(w.WindingView()->size(), QImage::Format_ARGB32);
    winding.fill(Qt::white);
    w.WindingView()->render(&winding);
    EXPECT_FALSE(winding.isNull());

    // Closed, it does not follow; opened again, it shows the present design.
    w.close();
    TypeInto(ControlId::Inom, QStringLiteral("10"));
    TypeInto(ControlId::L, QStringLiteral("20"));
    Click(ControlId::Calculate);
    EXPECT_EQ(w.Status()->text(), kFieldTooHighMessage);
    Open();
    EXPECT_EQ(w.Analysis().status, AnalysisStatus::Ready);
    EXPECT_EQ(SeriesOf(w.PlotOf(Picture::Inductance)->ShownPlot(), SeriesKind::Markers)->labels,
              SeriesOf(before, SeriesKind::Markers)->labels);
    EXPECT_EQ(Cell(w, kLnom, WorstCasePanel::kLow), QStringLiteral("19.591 мкГн"));
}

TEST_F(Curves, RemembersWhereItWasWhileTheProgramRuns)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    w.resize(900, 640);
    const QSize size = w.size();
    w.close();
    Open();
    EXPECT_EQ(w.size(), size);
}

bool ParsesAsSvg(const QByteArray& bytes, QSize size)
{
    QXmlStreamReader xml(bytes);
    bool svgRoot = false;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && !svgRoot) svgRoot = xml.name() == u"svg";
    return !xml.hasError() && svgRoot && QSvgRenderer(bytes).isValid() &&
           QSvgRenderer(bytes).viewBox().size() == size;
}

TEST_F(Curves, EveryPictureIsWrittenAsPngAndSvg)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    QString proposed = ProposeFileName(dialog->Design());
    proposed.chop(4);  // ".sav"
    const struct {
        Picture picture;
        const char* name;
        const char* tag;
    } pictures[] = {{Picture::Inductance, "li", "L(I)"},
                    {Picture::Permeability, "mu", "mu(H)"},
                    {Picture::FluxDensity, "bh", "B(H)"},
                    {Picture::Winding, "winding", "обмотка"}};
    for (const auto& p : pictures) {
        const QString name = QString::fromLatin1(p.name);
        const QSize size = p.picture == Picture::Winding ? w.WindingView()->size() : w.PlotOf(p.picture)->size();
        modal->exportAnswers = {name + QStringLiteral(".png"), name};  // the extension is added when missing
        w.SavePicture(p.picture, Format::Png);
        w.SavePicture(p.picture, Format::Svg);
        ASSERT_EQ(modal->shown.size(), 2u) << p.name;
        EXPECT_EQ(modal->shown[0].text, proposed + u' ' + QString::fromUtf8(p.tag) + QStringLiteral(".png"));
        EXPECT_EQ(modal->shown[0].caption, QStringLiteral("PNG"));
        EXPECT_EQ(modal->shown[1].text, proposed + u' ' + QString::fromUtf8(p.tag) + QStringLiteral(".svg"));
        modal->shown.clear();

        QImage png;
        ASSERT_TRUE(png.load(name + QStringLiteral(".png"), "PNG")) << p.name;
        EXPECT_EQ(png.size(), size) << p.name;
        EXPECT_TRUE(ParsesAsSvg(ReadFile(name + QStringLiteral(".svg")), size)) << p.name;
    }
}

TEST_F(Curves, FailedOrCancelledSaveWritesNothing)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    modal->exportAnswers = {QStringLiteral("no such folder/li.png"), std::nullopt};
    w.SavePicture(Picture::Inductance, Format::Png);
    ASSERT_EQ(modal->Messages().size(), 1);
    EXPECT_EQ(modal->shown.back().caption, kWarningCaption);
    EXPECT_EQ(modal->Messages()[0], QStringLiteral("Рисунок не сохранен в файл «li.png»:\nпапка не найдена."));
    EXPECT_FALSE(QFile::exists(QStringLiteral("no such folder/li.png")));

    w.SavePicture(Picture::Winding, Format::Svg);  // cancelled
    EXPECT_EQ(modal->Messages().size(), 1);
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".svg")), QStringList());
}

// The range's table: the nominal point first, then the twelve corners; a figure's governing corner
// marked in its column.
class CurvesRange : public Curves {
protected:
    // The window on its page of the tolerance and the range.
    CurvesWindow& OpenRange()
    {
        CurvesWindow& w = Open();
        w.Pages()->setCurrentWidget(w.RangeView());
        return w;
    }
    static QString RangeCell(CurvesWindow& w, int row, RangeColumn column)
    {
        return w.RangeView()->Table()->item(row, int(column))->text();
    }
    static void TypeRange(CurvesWindow& w, RangeBox box, const QString& text)
    {
        QLineEdit* edit = w.RangeView()->Box(box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeChars(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

// The worked example from 20 to 30 V and 5 to 12 A at ±8 % in 40 °C air, worked apart from the
// program: at 30 V, 12 A and µ −8 % (row 10) 17.660 µH, 4.077 A of ripple, 98 °C in the winding.
TEST_F(CurvesRange, TableShowsTheCornersAndMarksTheGoverningOnes)
{
    StartWorkedExample();
    CurvesWindow& w = OpenRange();
    QTableWidget* table = w.RangeView()->Table();
    ASSERT_EQ(table->rowCount(), 13);
    EXPECT_EQ(table->verticalHeaderItem(0)->text(), QStringLiteral("Расчет"));
    // Left empty, the boxes take the design's own point: the nominal row is the main window's.
    EXPECT_EQ(RangeCell(w, 0, RangeColumn::L), Text(1048));
    EXPECT_EQ(RangeCell(w, 0, RangeColumn::dI), Text(1148));
    EXPECT_EQ(RangeCell(w, 0, RangeColumn::Ptot), Text(1108));
    EXPECT_EQ(RangeCell(w, 0, RangeColumn::Twinding), QStringLiteral("66"));  // 25 + 40.9
    EXPECT_EQ(RangeCell(w, 0, RangeColumn::PcoreDuty), QStringLiteral("1.013"));
    EXPECT_EQ(w.RangeView()->Box(RangeBox::UimpMin)->placeholderText(), QStringLiteral("24"));

    TypeRange(w, RangeBox::UimpMin, QStringLiteral("20"));
    TypeRange(w, RangeBox::UimpMax, QStringLiteral("30"));
    TypeRange(w, RangeBox::IMin, QStringLiteral("5"));
    TypeRange(w, RangeBox::IMax, QStringLiteral("12"));
    TypeRange(w, RangeBox::Ta, QStringLiteral("40"));
    EXPECT_FALSE(w.RangeView()->Warning()->isVisible());
    const struct {
        RangeColumn column;
        const char* text;
    } row10[] = {{RangeColumn::Uimp, "30"},     {RangeColumn::I, "12"},         {RangeColumn::Mu, "−8 %"},
                 {RangeColumn::L, "17.660"},    {RangeColumn::Lratio, "88.3"}, {RangeColumn::dI, "4.077"},
                 {RangeColumn::Ipk, "14.039"},  {RangeColumn::Bmax, "0.269"},  {RangeColumn::Hpeak, "16.4"},
                 {RangeColumn::Pcore, "1.596"}, {RangeColumn::PcoreDuty, "1.501"}, {RangeColumn::Pwind, "1.680"},
                 {RangeColumn::Ptot, "3.276"},  {RangeColumn::dT, "58"},       {RangeColumn::Twinding, "98"}};
    for (const auto& c : row10) EXPECT_EQ(RangeCell(w, 10, c.column), QString::fromUtf8(c.text)) << int(c.column);

    const auto marked = [table](int row, RangeColumn column) { return table->item(row, int(column))->font().bold(); };
    EXPECT_TRUE(marked(10, RangeColumn::dI));
    EXPECT_TRUE(marked(10, RangeColumn::Hpeak));
    EXPECT_TRUE(marked(10, RangeColumn::Twinding));
    EXPECT_TRUE(marked(4, RangeColumn::Lratio));
    EXPECT_FALSE(marked(10, RangeColumn::Lratio));
    EXPECT_FALSE(marked(11, RangeColumn::dI));
    const QString governing = w.RangeView()->Governing()->text();
    EXPECT_TRUE(governing.contains(QStringLiteral("Наибольшая пульсация: режим 10 (Uimp 30 В, I 12 А, µ −8 %), dI 4.077 А")))
        << governing.toStdString();
    EXPECT_TRUE(governing.contains(QStringLiteral("Наименьшая индуктивность: режим 4 (Uimp 20 В, I 12 А, µ −8 %)")));
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("KALVEX_SHOT_RANGE")) w.grab().save(qEnvironmentVariable("KALVEX_SHOT_RANGE"));
}

TEST_F(CurvesRange, RefusedBoxIsNamedAndHotWindingWarned)
{
    StartWorkedExample();
    CurvesWindow& w = OpenRange();
    TypeRange(w, RangeBox::Ta, QStringLiteral("тепло"));
    EXPECT_TRUE(w.RangeView()->Warning()->isVisible());
    EXPECT_EQ(w.RangeView()->Warning()->text(), QStringLiteral("В поле «Tсреды» нужно число, а не «тепло»."));
    EXPECT_TRUE(RangeCell(w, 1, RangeColumn::L).isEmpty());
    EXPECT_TRUE(modal->shown.empty());  // said in the window, no message box for every key

    // In 85 °C air the winding reaches 129.7 °C at µ −8 % (the copper's loss grows by a fifth).
    TypeRange(w, RangeBox::Ta, QStringLiteral("85"));
    TypeRange(w, RangeBox::WireRating, QStringLiteral("129.7"));
    EXPECT_EQ(w.RangeView()->Warning()->text(),
              QStringLiteral("Перегрев: в режиме 1 (Uimp 24 В, I 10 А, µ −8 %) обмотка нагревается до 130 °C, выше "
                             "допустимой для провода температуры 129.7 °C."));
    EXPECT_TRUE(w.RangeView()->Table()->item(1, int(RangeColumn::Twinding))->font().bold());
    TypeRange(w, RangeBox::WireRating, QStringLiteral("129.8"));
    EXPECT_FALSE(w.RangeView()->Warning()->isVisible());
}

// The tolerance and the range are kept in a file of their own, read when the window is made again
// in a new run of the program; Kalvex.ini does not change.
TEST_F(CurvesRange, SettingsAreKeptInAFileOfTheirOwn)
{
    StartWorkedExample();
    const QByteArray ini = ReadFile(QStringLiteral("Kalvex.ini"));
    CurvesWindow& w = OpenRange();
    EXPECT_FALSE(QFile::exists(QStringLiteral("KalvexGraphs.ini")));  // nothing changed, nothing written
    TypeRange(w, RangeBox::IMax, QStringLiteral("12,5"));
    ToleranceBox(w)->setValue(5.0);
    EXPECT_EQ(ReadFile(QStringLiteral("KalvexGraphs.ini")),
              QByteArray("[GRAPHS]\r\ntolerance=5\r\nUimp_min=\r\nUimp_max=\r\nI_min=\r\nI_max=12,5\r\nTa=\r\nT_wire=\r\n"));
    EXPECT_EQ(ReadFile(QStringLiteral("Kalvex.ini")), ini);

    dialog.reset();
    WriteFile(QStringLiteral("KalvexGraphs.ini"), QByteArray("[GRAPHS]\r\ntolerance=6.5\r\nTa=40\r\n"));
    Start();
    CurvesWindow& again = OpenRange();
    EXPECT_EQ(ToleranceBox(again)->value(), 6.5);
    EXPECT_EQ(again.RangeView()->Box(RangeBox::Ta)->text(), QStringLiteral("40"));
    EXPECT_TRUE(again.RangeView()->Box(RangeBox::IMax)->text().isEmpty());
    EXPECT_EQ(again.WorstCaseView()->Table()->horizontalHeaderItem(WorstCasePanel::kLow)->text(), QStringLiteral("µ −6.5 %"));
}

// A box still being edited when the program closes is kept as it stands, and taking the window down
// answers no signal of its boxes (the window would be half gone by then).
TEST_F(CurvesRange, BoxBeingEditedAtTheCloseIsKept)
{
    StartWorkedExample();
    CurvesWindow& w = OpenRange();
    QLineEdit* ta = w.RangeView()->Box(RangeBox::Ta);
    ta->setFocus();
    TypeChars(ta, QStringLiteral("45"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("KalvexGraphs.ini")));
    dialog.reset();
    EXPECT_EQ(ReadFile(QStringLiteral("KalvexGraphs.ini")),
              QByteArray("[GRAPHS]\r\ntolerance=8\r\nUimp_min=\r\nUimp_max=\r\nI_min=\r\nI_max=\r\nTa=45\r\nT_wire=\r\n"));
}

}  // namespace

namespace {

// The worked example's 1.45 mm wire first; in 1.32 mm the wanted-diameter rule takes 2 strands
// (1.5524 mm² of copper needed, 1.134 times one strand's). "Применить" winds the main window with it.
TEST_F(Curves, StrandsTableAppliesItsWireAsTheWantedDiameter)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    w.Pages()->setCurrentIndex(2);
    AcWindingPanel* panel = w.AcWindingView();
    QTableWidget* table = panel->Table();
    ASSERT_GT(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("1.450"));
    EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("1.320"));
    EXPECT_EQ(table->item(2, 1)->text(), QStringLiteral("2"));
    // Its copper, 2 · 1.368477 mm², and the fill of 19 turns of it in the window π/4·14.1² mm².
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("Медь, мм²"));
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), QStringLiteral("Kfill"));
    EXPECT_EQ(table->item(2, 2)->text(), QStringLiteral("2.737"));
    EXPECT_EQ(table->item(2, 3)->text(), QStringLiteral("0.333"));
    EXPECT_TRUE(panel->Summary()->text().contains(QStringLiteral("Fr 5.22"))) << panel->Summary()->text().toStdString();
    EXPECT_TRUE(panel->Summary()->text().contains(QStringLiteral("против 1.042"))) << panel->Summary()->text().toStdString();

    table->setCurrentCell(2, 0);
    QTest::mouseClick(panel->ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(Text(ControlId::dprov), QStringLiteral("1.32"));
    EXPECT_EQ(Text(ControlId::dw), QStringLiteral("1.32"));
    EXPECT_EQ(Text(ControlId::strands), QStringLiteral("2"));
    EXPECT_TRUE(modal->shown.empty());
    // The window follows the new design: its own wire first.
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("1.320"));
}

// The range's table gains the AC winding's columns beside the rule's own.
TEST_F(Curves, RangeTableGivesTheAcWindingOfEachCorner)
{
    StartWorkedExample();
    CurvesWindow& w = Open();
    QTableWidget* table = w.RangeView()->Table();
    ASSERT_EQ(table->columnCount(), int(kRangeColumns));
    EXPECT_TRUE(table->horizontalHeaderItem(int(RangeColumn::PwindAc))->text().startsWith(QStringLiteral("Pwind~")));
    const double dc = table->item(0, int(RangeColumn::Pwind))->text().toDouble();
    const double ac = table->item(0, int(RangeColumn::PwindAc))->text().toDouble();
    EXPECT_EQ(table->item(0, int(RangeColumn::Pwind))->text(), QStringLiteral("1.042"));
    EXPECT_GT(ac, dc);
}

}  // namespace
