#include "ui/shared/MenuButton.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

// The first and last columns where two renderings of the same size differ.
std::pair<int, int> ColumnsThatDiffer(const QImage& a, const QImage& b)
{
    int first = a.width(), last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The arrow that marks the menu stands clear of the text's last letter: rendered apart (the text
// without the menu, the arrow without the text), the two leave columns free between them, at
// whatever scale the tests run.
TEST(MenuButton, ArrowStandsClearOfTheText)
{
    for (const char* text : {"Сохранить рисунок", "Модель SPICE…", "Save picture"}) {
        SCOPED_TRACE(text);
        MenuButton probe;
        probe.setText(QString::fromUtf8(text));
        probe.setMenu(new QMenu(&probe));
        const QSize size = probe.sizeHint();
        const auto render = [&](bool withText, bool withMenu) {
            MenuButton button;
            if (withText) button.setText(QString::fromUtf8(text));
            if (withMenu) button.setMenu(new QMenu(&button));
            button.setFixedSize(size);
            return button.grab().toImage();
        };
        const QImage bare = render(false, false);
        const auto [textFirst, textLast] = ColumnsThatDiffer(render(true, false), bare);
        const auto [arrowFirst, arrowLast] = ColumnsThatDiffer(render(false, true), bare);
        ASSERT_LE(textFirst, textLast);
        ASSERT_LE(arrowFirst, arrowLast);
        EXPECT_GE(arrowFirst - textLast, 3) << "text to " << textLast << ", arrow from " << arrowFirst;
    }
}

}  // namespace
