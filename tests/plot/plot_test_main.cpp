#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>
#include <clocale>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // A decimal comma in the machine's locale must not reach a tick label or a read-out.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
