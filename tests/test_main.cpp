#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <clocale>

int main(int argc, char** argv)
{
    // A decimal comma in the machine's locale must not change any number we read or write.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
