// Every window of the program on the screen it opens on, in both languages: inside the screen with
// its frame, at least as big as its contents, and its inputs and figures in sight without scrolling.
// CTest runs these again on a 1024 × 768 screen and on 2560 × 1440 at a scale factor of 2.
#include "UiFixture.h"

#include "files/ProgramLanguage.h"
#include "ui/compare/CompareWindow.h"
#include "ui/curves/CurvesWindow.h"
#include "ui/KalvexApp.h"
#include "ui/pfc/PfcWindow.h"
#include "ui/curves/RangePanel.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

// Room a window manager takes for the title bar and borders, at a scale factor of 2 too.
constexpr int kFrameWidth = 12;
constexpr int kFrameHeight = 40;

class WindowsOnScreen : public UiTest, public ::testing::WithParamInterface<::Language> {
protected:
    void TearDown() override
    {
        SwitchLanguage(*QCoreApplication::instance(), ::Language::Russian);
        UiTest::TearDown();
    }

    static void ExpectFits(QWidget* window, const char* name)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
        const QRect available = window->screen()->availableGeometry();
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        EXPECT_LE(window->width() + kFrameWidth, available.width()) << name << " " << window->width();
        EXPECT_LE(window->height() + kFrameHeight, available.height()) << name << " " << window->height();
        EXPECT_LE(least.width() + kFrameWidth, available.width()) << name << " needs " << least.width();
        EXPECT_LE(least.height() + kFrameHeight, available.height()) << name << " needs " << least.height();
        EXPECT_GE(window->width(), least.width()) << name;
        EXPECT_GE(window->height(), least.height()) << name;
    }

    // Each widget lies whole inside its window, on whatever page it stands.
    static void ExpectInSight(QWidget* window, QWidget* widget, const char* name)
    {
        const QRect at(widget->mapTo(window, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(window->rect().contains(at)) << name << " " << widget->objectName().toStdString();
    }
};

TEST_P(WindowsOnScreen, FitWithTheirContentsInSight)
{
    // The headless platform's own screen (800 × 600) is smaller than any the program is made for;
    // CTest runs this on the screens that count, where a skip fails.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.width() < 1024 || screen.height() < 720) GTEST_SKIP() << "a screen smaller than 1024 × 720";
    WriteCatalogue({D2769()});
    WriteSettings();
    Start();
    dialog->ChooseLanguage(GetParam());
    ExpectFits(dialog.get(), "main window");

    dialog->OnCurves();
    CurvesWindow* curves = dialog->Curves();
    ExpectFits(curves, "Графики");
    curves->Pages()->setCurrentIndex(1);
    QTest::qWait(0);
    QTableWidget* range = curves->RangeView()->Table();
    EXPECT_EQ(range->horizontalScrollBar()->maximum(), 0) << "the range's table scrolls sideways";
    EXPECT_LE(range->horizontalHeader()->length(), range->viewport()->width());

    dialog->OnPfc();
    PfcWindow* pfc = dialog->Pfc();
    ExpectFits(pfc, "Дроссель ККМ");
    for (int i = 0; i < kPfcDecimalInputs; ++i) ExpectInSight(pfc, pfc->Box(PfcInput(i)), "Дроссель ККМ");
    ExpectInSight(pfc, pfc->UseDiameter(), "Дроссель ККМ");
    for (QLabel* value : pfc->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^pfc_(low|high)\\."))))
        ExpectInSight(pfc, value, "Дроссель ККМ");

    dialog->OnCompare();
    ExpectFits(dialog->Compare(), "Сравнение");
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsOnScreen, ::testing::Values(::Language::Russian, ::Language::English),
                         [](const auto& info) { return info.param == ::Language::Russian ? "Russian" : "English"; });

}  // namespace
