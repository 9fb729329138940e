// The window "Материалы" through its widgets, as a user drives it from the main window.
#include "UiFixture.h"

#include "calc/MaterialLibrary.h"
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
#include <QTest>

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
        WriteCatalogue({WorkedExampleRing()});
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
