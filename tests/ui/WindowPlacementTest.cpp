// Where a window opens and where it comes back.
#include "ui/shared/WindowPlacement.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowPlacement, OpeningSizeLeavesRoomForTheFrameOnASmallScreen)
{
    const QRect small(0, 0, 1024, 728);
    EXPECT_EQ(OpeningSize({980, 720}, small), QSize(921, 655));  // 90 % of the free area
    EXPECT_EQ(OpeningSize({600, 400}, small), QSize(600, 400));  // a window that fits keeps its size
}

TEST(WindowPlacement, OpeningPositionCentresOverItsOwnerAndStaysOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    // QRect's centre of 100..699 × 100..499 is (399, 299).
    EXPECT_EQ(OpeningPosition({400, 300}, QRect(100, 100, 600, 400), screen), QPoint(199, 149));
    // An owner near the right edge: moved left until the window and its frame fit.
    EXPECT_EQ(OpeningPosition({400, 300}, QRect(800, 100, 200, 200), screen), QPoint(1023 - 400 - 20, 49));
}

TEST(WindowPlacement, AWindowShownAgainComesBackWhereTheUserLeftIt)
{
    QWidget window;
    KeepPlaceWhileHidden(&window);
    window.setGeometry(40, 60, 320, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(150, 90, 360, 240);  // the user moves and resizes it
    window.hide();
    window.setGeometry(0, 0, 100, 100);  // anything may happen while it is away
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.geometry(), QRect(150, 90, 360, 240));
}
