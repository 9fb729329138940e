// The window "Материалы" through its widgets, as a user drives it from the main window.
#include "UiFixture.h"

#include "calc/MaterialLibrary.h"
#include "files/Cp1251Codec.h"
#include "files/UserMaterialsFile.h"
#include "plot/Plot.h"
#include "ui/KalvexApp.h"
#include "ui/materials/MaterialsWindow.h"
#include "ui/shared/PlotView.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace {

// Kool Mu 60u's fit under the user's own name, then a section whose mui is no number.
const QByteArray kUserFile = "[Bench ring A]\r\nmui = 60\r\nbias_a = 0.01\r\nbias_b = 2.14172e-06\r\nbias_c = 1.85528\r\n"
                             "loss_form = power\r\nloss_a = 44.3\r\nloss_b = 1.988\r\nloss_c = 1.541\r\nBsat = 1\r\n"
                             "note = bench\r\n\r\n"
                             "[Broken ring]\r\nmui = sixty\r\nbias_a = 0.01\r\nbias_b = 0.001\r\nbias_c = 1.5\r\n"
                             "loss_form = power\r\nloss_a = 1\r\nloss_b = 2\r\nloss_c = 1\r\nBsat = 1\r\nnote = \r\n\r\n";

class MaterialsWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A ring before the design's in the list: the add form must not simply start on the first.
        WriteCatalogue({{QStringLiteral("A 10"), QStringLiteral("10,8"), QStringLiteral("4,57"), QStringLiteral("4,6"),
                         QStringLiteral("9,57"), QStringLiteral("23")},
                        WorkedExampleRing()});
        WriteSettings();
        WriteFile(QStringLiteral("UserMaterials.txt"), kUserFile);
        Start();
    }
    void TearDown() override
    {
        SwitchLanguage(*QCoreApplication::instance(), ::Language::Russian);
        UiTest::TearDown();
        SetUserMaterials({});
    }

    MaterialsWindow* Open()
    {
        TriggerCommand(QStringLiteral("Материалы"));
        auto* window = dialog->findChild<MaterialsWindow*>(QStringLiteral("materialsWindow"));
        EXPECT_NE(window, nullptr);
        return window;
    }
    template <class W>
    W* Find(MaterialsWindow* window, const char* name)
    {
        auto* widget = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Filters by a part of the name and selects the rows that remain.
    void ChooseByName(MaterialsWindow* window, const QString& part)
    {
        QLineEdit* name = Find<QLineEdit>(window, "materialsName");
        name->clear();
        TypeChars(name, part);
        Find<QTableView>(window, "materialsTable")->selectAll();
    }
    QDialog* OpenAddForm(MaterialsWindow* window)
    {
        QTest::mouseClick(Find<QPushButton>(window, "materialsAdd"), Qt::LeftButton);
        auto* form = window->findChild<QDialog*>(QStringLiteral("userMaterialForm"));
        EXPECT_NE(form, nullptr);
        return form;
    }
    static void Type(QDialog* form, const char* key, const QString& text)
    {
        auto* field = form->findChild<QLineEdit*>(QStringLiteral("userMaterial_") + QString::fromLatin1(key));
        ASSERT_NE(field, nullptr) << key;
        field->setText(text);
    }
    static const PlotSeries* MarkersOf(const Plot& plot)
    {
        for (const PlotSeries& s : plot.series)
            if (s.kind == SeriesKind::Markers) return &s;
        return nullptr;
    }
};

// A bad section is said once, after the main window shows; the good one follows the library.
TEST_F(MaterialsWindowTest, BadSectionIsSaidOnceAndTheGoodOneIsListed)
{
    QCoreApplication::processEvents();
    ASSERT_FALSE(modal->shown.empty());
    EXPECT_TRUE(dialog->isVisible()) << "said before the main window shows";
    int said = 0;
    for (const auto& shown : modal->shown) said += shown.text.contains(QStringLiteral("Broken ring"));
    EXPECT_EQ(said, 1);
    QComboBox* list = List(ControlId::MaterialList);
    EXPECT_EQ(list->itemText(list->count() - 1), QStringLiteral("Bench ring A"));
    EXPECT_EQ(ReadFile(QStringLiteral("UserMaterials.txt")), kUserFile);
}

// "Применить" puts the material into the main window, which calculates the worked example with it.
TEST_F(MaterialsWindowTest, AppliedMaterialReachesTheMainWindowsCalculation)
{
    MaterialsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseByName(window, QStringLiteral("-26 желтый"));
    ASSERT_EQ(window->PlottedMaterials().size(), 1u);
    QTest::mouseClick(Find<QPushButton>(window, "materialsApply"), Qt::LeftButton);
    EXPECT_EQ(Text(ControlId::MaterialList), QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
    EXPECT_EQ(Text(ControlId::Lnom), QStringLiteral("21.295"));
}

// The user's material is in the table with its model, and after a delete it is gone from every
// list, the main window's selection of another material kept.
TEST_F(MaterialsWindowTest, DeleteAfterConfirmationRefillsTheLists)
{
    MaterialsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseByName(window, QStringLiteral("bench"));
    ASSERT_EQ(window->PlottedMaterials().size(), 1u);
    EXPECT_EQ(window->PlottedMaterials()[0]->model, MaterialModel::User);
    const QString before = Text(ControlId::MaterialList);

    modal->okCancelAnswers = {false};
    QTest::mouseClick(Find<QPushButton>(window, "materialsDelete"), Qt::LeftButton);
    EXPECT_EQ(ReadFile(QStringLiteral("UserMaterials.txt")), kUserFile);

    modal->okCancelAnswers = {true};
    QTest::mouseClick(Find<QPushButton>(window, "materialsDelete"), Qt::LeftButton);
    EXPECT_FALSE(ReadFile(QStringLiteral("UserMaterials.txt")).contains("Bench ring A"));
    EXPECT_EQ(List(ControlId::MaterialList)->findText(QStringLiteral("Bench ring A")), -1);
    EXPECT_EQ(Text(ControlId::MaterialList), before);
    EXPECT_EQ(Find<QTableView>(window, "materialsTable")->model()->rowCount(), 0);
}

// Under English every text of the window is English but the names of materials and makers.
TEST_F(MaterialsWindowTest, EnglishWindowShowsNoRussian)
{
    MaterialsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseByName(window, QStringLiteral("Kool Mu 60u"));
    dialog->ChooseLanguage(::Language::English);

    QStringList texts{window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* plot = qobject_cast<PlotView*>(widget))
            texts << plot->ShownPlot().title << plot->ShownPlot().x.Caption() << plot->ShownPlot().y.Caption()
                  << plot->ShownPlot().noDataText;
    }
    const QAbstractItemModel* table = Find<QTableView>(window, "materialsTable")->model();
    for (int c = 0; c < table->columnCount(); ++c) texts << table->headerData(c, Qt::Horizontal).toString();
    texts << table->index(0, table->columnCount() - 2).data().toString();  // the model's name
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList russian;
    for (const QString& text : texts)
        if (text.contains(cyrillic)) russian << text;
    EXPECT_EQ(russian, QStringList());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Materials"));
}


// A four-term (Micrometals-style) material from a data sheet without Bsat, through the form: every
// coefficient, loss_d included, reaches the section, Bsat stays unknown, and the measured ring starts
// on the main window's core.
TEST_F(MaterialsWindowTest, AddFormTakesAFourTermMaterialWithoutSaturation)
{
    MaterialsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QDialog* form = OpenAddForm(window);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("userMaterialCore"))->currentText(), QStringLiteral("D 27,69"));

    Type(form, "name", QStringLiteral("Mix 26 typed"));
    for (const auto& [key, value] : {std::pair{"mui", "75"}, {"bias_b", "9,705e-06"}, {"bias_c", "1.72"},
                                     {"loss_a", "1e9"}, {"loss_b", "1.1e8"}, {"loss_c", "1900000"},
                                     {"loss_d", "1.9e-13"}, {"Bsat", ""}})
        Type(form, key, QString::fromLatin1(value));
    form->findChild<QComboBox*>(QStringLiteral("userMaterial_loss_form"))->setCurrentIndex(1);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("userMaterialAdd")), Qt::LeftButton);

    UserMaterial typed;
    typed.name = QStringLiteral("Mix 26 typed");
    typed.mui = 75;
    typed.biasA = 0.01;
    typed.biasB = 9.705e-06;
    typed.biasC = 1.72;
    typed.lossForm = UserLossForm::FourTerm;
    typed.lossA = 1e9;
    typed.lossB = 1.1e8;
    typed.lossC = 1.9e6;
    typed.lossD = 1.9e-13;
    const QByteArray section = EncodeCp1251(UserMaterialSectionText(typed));
    EXPECT_TRUE(section.contains("\r\nloss_form = four-term\r\n"));
    EXPECT_TRUE(section.contains("\r\nloss_d = 1.9e-13\r\nBsat =\r\n"));
    EXPECT_EQ(ReadFile(QStringLiteral("UserMaterials.txt")), kUserFile + section);
    ASSERT_EQ(window->PlottedMaterials().size(), 1u);
    const Material& added = *window->PlottedMaterials()[0];
    EXPECT_EQ(added.name, QStringLiteral("Mix 26 typed"));
    EXPECT_EQ(added.lossKind, LossKind::FourTermGaussHertz);
    EXPECT_EQ(added.lossCoef[3], 1.9e-13);
    EXPECT_FALSE(added.Bsat_T.has_value());
}

// The measured points' headings stand whole, the error column's last, in both languages.
TEST_F(MaterialsWindowTest, MeasuredPointsHeadingsAreNotCut)
{
    MaterialsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    for (::Language language : {::Language::Russian, ::Language::English}) {
        dialog->ChooseLanguage(language);
        QDialog* form = OpenAddForm(window);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        const QHeaderView* header = form->findChild<QTableWidget*>(QStringLiteral("userMaterialPoints"))->horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            const QString heading = header->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(heading)) << heading.toStdString();
            EXPECT_GE(header->sectionViewportPosition(c) + header->sectionSize(c), 0);
            EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), header->viewport()->width())
                << heading.toStdString();
        }
        // The whole form must fit a 1024×768 screen.
        EXPECT_LE(form->width(), 1024);
        EXPECT_LE(form->height(), 768 - 60);
        if (qEnvironmentVariableIsSet("KALVEX_SHOT"))
            form->grab().save(qEnvironmentVariable("KALVEX_SHOT") + QString::number(int(language)) + QStringLiteral(".png"));
        const QPointer<QDialog> closing = form;
        form->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete closing.data();
    }
}

// A material added while a filter would hide it is shown: the filter is cleared and the user told.
TEST_F(MaterialsWindowTest, AddedMaterialHiddenByTheFilterIsShown)
{
    MaterialsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseByName(window, QStringLiteral("kool mu 60u"));
    QDialog* form = OpenAddForm(window);
    ASSERT_NE(form, nullptr);
    Type(form, "name", QStringLiteral("Bench ring C"));
    for (const auto& [key, value] : {std::pair{"mui", "90"}, {"bias_b", "0.0001"}, {"bias_c", "1.7"}, {"loss_a", "50"},
                                     {"loss_b", "2"}, {"loss_c", "1.5"}, {"Bsat", "1.2"}})
        Type(form, key, QString::fromLatin1(value));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("userMaterialAdd")), Qt::LeftButton);

    ASSERT_EQ(window->PlottedMaterials().size(), 1u);
    EXPECT_EQ(window->PlottedMaterials()[0]->name, QStringLiteral("Bench ring C"));
    EXPECT_TRUE(Find<QLineEdit>(window, "materialsName")->text().isEmpty());
    auto* said = Find<QLabel>(window, "materialsHidden");
    EXPECT_FALSE(said->isHidden());
    EXPECT_TRUE(said->text().contains(QStringLiteral("Bench ring C")));
    // The next change of the filter is the user's own: the remark goes.
    TypeChars(Find<QLineEdit>(window, "materialsName"), QStringLiteral("b"));
    EXPECT_TRUE(said->isHidden());
}

// The calculated design's point sits on its material's curves: µ(H) at its peak field, the loss at
// its AC flux amplitude; inputs changed since the calculation take the point away.
TEST_F(MaterialsWindowTest, DesignsOperatingPointIsMarkedOnItsCurves)
{
    Click(ControlId::Calculate);
    ASSERT_NE(dialog->LastRun(), nullptr);
    ASSERT_TRUE(dialog->LastRun()->Completed());
    const double Hpk = dialog->LastRun()->n.rated.Hpk, Bac = dialog->LastRun()->n.rated.Bac;
    MaterialsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ChooseByName(window, QStringLiteral("125u Kool Mu"));
    ASSERT_EQ(window->PlottedMaterials().size(), 1u);

    // The curve's own value at the marker, interpolated between its neighbours (log-log for the loss).
    const auto onCurve = [](const PlotSeries& curve, double x, bool logarithmic) {
        for (std::size_t i = 1; i < curve.points.size(); ++i) {
            const QPointF a = curve.points[i - 1], b = curve.points[i];
            if (x < a.x() || x > b.x()) continue;
            if (!logarithmic) return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
            const double t = std::log(x / a.x()) / std::log(b.x() / a.x());
            return a.y() * std::pow(b.y() / a.y(), t);
        }
        return std::nan("");
    };
    const Plot bias = Find<PlotView>(window, "materialsBiasPlot")->ShownPlot();
    const PlotSeries* mark = MarkersOf(bias);
    ASSERT_NE(mark, nullptr);
    ASSERT_EQ(mark->points.size(), 1u);
    EXPECT_EQ(mark->labels, QStringList{QStringLiteral("Ipk")});
    EXPECT_DOUBLE_EQ(mark->points[0].x(), Hpk);
    EXPECT_NEAR(mark->points[0].y(), onCurve(bias.series[0], Hpk, false), 0.05);
    const Plot loss = Find<PlotView>(window, "materialsLossPlot")->ShownPlot();
    mark = MarkersOf(loss);
    ASSERT_NE(mark, nullptr);
    EXPECT_DOUBLE_EQ(mark->points[0].x(), Bac);
    EXPECT_NEAR(mark->points[0].y() / onCurve(loss.series[0], Bac, true), 1.0, 1e-3);

    // Another material drawn: the point keeps to the design's own, named.
    ChooseByName(window, QStringLiteral("Kool Mu 60u"));
    mark = MarkersOf(Find<PlotView>(window, "materialsBiasPlot")->ShownPlot());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->labels, QStringList{QStringLiteral("Ipk, 125u Kool Mu Magnetics")});

    TypeInto(ControlId::Inom, QStringLiteral("12"));
    TriggerCommand(QStringLiteral("Материалы"));
    EXPECT_EQ(MarkersOf(Find<PlotView>(window, "materialsBiasPlot")->ShownPlot()), nullptr);
}

// "Добавить" checks the fields with the file's own rules: a library name is refused in the form and
// the file stays; a good material is appended and selected, and joins the main window's list.
TEST_F(MaterialsWindowTest, AddFormRefusesALibraryNameAndAddsANewMaterial)
{
    MaterialsWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(Find<QPushButton>(window, "materialsAdd"), Qt::LeftButton);
    auto* form = window->findChild<QDialog*>(QStringLiteral("userMaterialForm"));
    ASSERT_NE(form, nullptr);
    const auto type = [form](const char* key, const QString& text) {
        auto* field = form->findChild<QLineEdit*>(QStringLiteral("userMaterial_") + QString::fromLatin1(key));
        ASSERT_NE(field, nullptr) << key;
        field->setText(text);
    };
    type("name", QStringLiteral("Kool Mu 60u Magnetics"));
    for (const auto& [key, value] : {std::pair{"mui", "90"}, {"bias_b", "0.0001"}, {"bias_c", "1.7"}, {"loss_a", "50"},
                                     {"loss_b", "2"}, {"loss_c", "1.5"}, {"Bsat", "1.2"}})
        type(key, QString::fromLatin1(value));
    auto* add = form->findChild<QPushButton*>(QStringLiteral("userMaterialAdd"));
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_FALSE(form->findChild<QLabel*>(QStringLiteral("userMaterialProblem"))->text().isEmpty());
    EXPECT_EQ(ReadFile(QStringLiteral("UserMaterials.txt")), kUserFile);

    type("name", QStringLiteral("Bench ring B"));
    QTest::mouseClick(add, Qt::LeftButton);
    const QByteArray written = ReadFile(QStringLiteral("UserMaterials.txt"));
    EXPECT_TRUE(written.startsWith(kUserFile));
    EXPECT_TRUE(written.contains("[Bench ring B]\r\nmui = 90\r\n"));
    ASSERT_EQ(window->PlottedMaterials().size(), 1u);
    EXPECT_EQ(window->PlottedMaterials()[0]->name, QStringLiteral("Bench ring B"));
    EXPECT_GE(List(ControlId::MaterialList)->findText(QStringLiteral("Bench ring B")), 0);
}

}  // namespace
