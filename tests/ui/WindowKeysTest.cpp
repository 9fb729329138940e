#include "UiFixture.h"

#include "ui/curves/CurvesWindow.h"
#include "ui/shared/ModalWindows.h"
#include "ui/pfc/PfcWindow.h"
#include "ui/shared/QtModalWindows.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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
