#include "UiFixture.h"

#include "ui/adviser/AdviserWindow.h"
#include "ui/compare/CompareWindow.h"
#include "ui/curves/CurvesWindow.h"
#include "ui/materials/MaterialsWindow.h"
#include "ui/shared/ModalWindows.h"
#include "ui/pfc/PfcWindow.h"
#include "ui/shared/QtModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class WindowKeys : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue({D2769()});
        Start();
    }
    CurvesWindow& OpenCurves()
    {
        TriggerCommand(QStringLiteral("Графики"));
        CurvesWindow* curves = dialog->Curves();
        EXPECT_NE(curves, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(curves));
        return *curves;
    }
};

// The program's commands answer their keys in any of its windows; Esc closes "Графики".
TEST_F(WindowKeys, CommandsWorkWhileGraphsHaveTheFocusAndEscapeClosesThem)
{
    CurvesWindow& curves = OpenCurves();
    QApplication::setActiveWindow(&curves);
    ASSERT_EQ(QApplication::activeWindow(), &curves);
    QWidget* focus = curves.focusWidget() ? curves.focusWidget() : &curves;
    modal->shown.clear();
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].kind, u"export");
    EXPECT_EQ(modal->shown[0].caption, u"PDF");
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(curves.isVisible());
    EXPECT_TRUE(dialog->isVisible());

    CurvesWindow& again = OpenCurves();
    QApplication::setActiveWindow(&again);
    QTest::keyClick(again.focusWidget() ? again.focusWidget() : &again, Qt::Key_K, Qt::ControlModifier);
    ASSERT_NE(dialog->Pfc(), nullptr);
    EXPECT_TRUE(dialog->Pfc()->isVisible());
}

// Esc closes each of the program's other windows, as it closes a dialog, and leaves the main window.
TEST_F(WindowKeys, EscapeClosesEveryOtherWindow)
{
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
        {"Подбор сердечника", [this] { return static_cast<QWidget*>(dialog->Adviser()); }},
        {"Графики", [this] { return static_cast<QWidget*>(dialog->Curves()); }},
        {"Дроссель ККМ", [this] { return static_cast<QWidget*>(dialog->Pfc()); }},
        {"Сравнить", [this] { return static_cast<QWidget*>(dialog->Compare()); }},
        {"Материалы", [this] { return static_cast<QWidget*>(dialog->Materials()); }},
    };
    for (const auto& [command, windowOf] : windows) {
        SCOPED_TRACE(command);
        QApplication::setActiveWindow(dialog.get());
        TriggerCommand(QString::fromUtf8(command));
        QWidget* window = windowOf();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        QApplication::setActiveWindow(window);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(dialog->isVisible());
    }
}

// Esc on an open drop-down list closes the list; the next Esc closes the window.
TEST_F(WindowKeys, EscapeOnAnOpenListClosesTheListOnly)
{
    TriggerCommand(QStringLiteral("Подбор сердечника"));
    AdviserWindow* adviser = dialog->Adviser();
    ASSERT_NE(adviser, nullptr);
    QApplication::setActiveWindow(adviser);
    auto* list = adviser->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    list->setFocus();
    list->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(adviser->isVisible());
    QApplication::setActiveWindow(adviser);
    QTest::keyClick(adviser->focusWidget() ? adviser->focusWidget() : adviser, Qt::Key_Escape);
    EXPECT_FALSE(adviser->isVisible());
}

// Qt's warnings while the object lives, such as the one of two shortcuts on the same keys.
class WarningsKept {
public:
    WarningsKept()
    {
        s_kept.clear();
        s_previous = qInstallMessageHandler(&Keep);
    }
    ~WarningsKept() { qInstallMessageHandler(s_previous); }
    const QStringList& Kept() const { return s_kept; }

private:
    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        s_kept << text;
        if (s_previous) s_previous(type, context, text);
    }
    static inline QStringList s_kept;
    static inline QtMessageHandler s_previous = nullptr;
};

// "Материалы" is one command in every window: its keys in "Дроссель ККМ" open it for that choke,
// whose material "Применить" then sets; in the main window they open it for the main design.
TEST_F(WindowKeys, MaterialsFromThePfcWindowServeThePfcChoke)
{
    const WarningsKept warnings;
    QTest::keyClick(dialog.get(), Qt::Key_K, Qt::ControlModifier);
    PfcWindow* pfc = dialog->Pfc();
    ASSERT_NE(pfc, nullptr);
    QApplication::setActiveWindow(pfc);
    ASSERT_EQ(QApplication::activeWindow(), pfc);
    const QString mainMaterial = Text(ControlId::MaterialList);
    QTest::keyClick(pfc->focusWidget() ? pfc->focusWidget() : pfc, Qt::Key_L, Qt::ControlModifier);
    MaterialsWindow* materials = dialog->Materials();
    ASSERT_NE(materials, nullptr);
    EXPECT_TRUE(materials->isVisible());
    EXPECT_EQ(materials->CurrentTarget(), MaterialsWindow::Target::Pfc);
    for (const QString& warning : warnings.Kept()) EXPECT_FALSE(warning.contains(QStringLiteral("Ambiguous"))) << warning.toStdString();

    auto* name = materials->findChild<QLineEdit*>(QStringLiteral("materialsName"));
    ASSERT_NE(name, nullptr);
    name->clear();
    TypeChars(name, QStringLiteral("-26 желтый"));
    materials->findChild<QTableView*>(QStringLiteral("materialsTable"))->selectAll();
    QTest::mouseClick(materials->findChild<QPushButton*>(QStringLiteral("materialsApply")), Qt::LeftButton);
    EXPECT_EQ(pfc->MaterialList()->currentText(), QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(ControlId::MaterialList), mainMaterial);

    QApplication::setActiveWindow(dialog.get());
    QTest::keyClick(dialog->focusWidget(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(materials->CurrentTarget(), MaterialsWindow::Target::Main);
}

// The PFC window's messages come over it, not over the main window.
TEST_F(WindowKeys, PfcMessagesComeOverThePfcWindow)
{
    QTest::keyClick(dialog.get(), Qt::Key_K, Qt::ControlModifier);
    PfcWindow* pfc = dialog->Pfc();
    ASSERT_NE(pfc, nullptr);
    modal->shown.clear();
    QLineEdit* eff = pfc->Box(PfcInput::eff);
    eff->setText(QStringLiteral("101"));
    QTest::keyClick(eff, Qt::Key_Return);
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].over, u"pfcWindow");
}

// The real message box is a child of the window it is shown over.
TEST(QtModalWindowsOver, ParentIsTheWindowThatRaisedTheMessage)
{
    QWidget owner, other;
    owner.show();
    other.show();
    QtModalWindows windows(&owner);
    QWidget* parent = nullptr;
    // The box is modal: a timer finds it, notes its parent and closes it.
    QTimer finder;
    finder.setInterval(10);
    QObject::connect(&finder, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            parent = box->parentWidget();
            box->done(QMessageBox::Ok);
            finder.stop();
        }
    });
    finder.start();
    windows.ShowMessageOver(&other, QStringLiteral("text"), QStringLiteral("caption"), ModalWindows::Icon::Warning);
    EXPECT_EQ(parent, &other);
}

}  // namespace
