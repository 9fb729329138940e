#include "UiFixture.h"

#include <QAbstractButton>
#include <QApplication>

namespace {

constexpr std::initializer_list<int> kResultIds = {1048, 1104, 1053, 1106, 1049, 1054, 1050, 1002, 1008, 1110, 1111,
                                                   1017, 1051, 1055, 1052, 1105, 1107, 1108, 1109, 1132, 1148};

bool Checked(QWidget* control) { return qobject_cast<QAbstractButton*>(control)->isChecked(); }

using Startup = UiTest;

TEST_F(Startup, WithoutSettingsShowsTheDefaultsCalculatedOnTheDefaultCore)
{
    WriteCatalogue(EightRings());
    Start();
    EXPECT_EQ(Texts({1007, 1015, 1016, 1004, 1005, 1006, 1009, 1036, 1014}),
              Strings({"20", "10", "1", "24", "12", "100", "7", "1", "1"}));
    EXPECT_TRUE(Checked(Control(1000)));
    EXPECT_FALSE(Checked(Control(1003)));
    EXPECT_FALSE(Checked(Control(1012)) || Checked(Control(1013)) || Checked(Control(1032)));
    EXPECT_EQ(List(1153)->currentText(), QStringLiteral("125u Kool Mu Magnetics"));
    EXPECT_EQ(List(1153)->currentIndex(), 10);
    EXPECT_EQ(List(1034)->currentText(), QStringLiteral("D 27,69"));
    EXPECT_EQ(Texts({1120, 1021, 1022, 1028, 1030}), Strings({"27.69", "14.1", "11.94", "65.4", "63.5"}));
    for (int id : kResultIds)
        EXPECT_FALSE(Text(id).isEmpty()) << id;
    EXPECT_TRUE(modal->shown.empty());
    EXPECT_EQ(Texts({1010, 1011}),
              Strings({"Амплитуда импульса перед дросселем", "Постоянное напряжение после дросселя"}));
    EXPECT_TRUE(Control(1007)->isEnabled());
    EXPECT_FALSE(Control(1016)->isEnabled());
    for (int id : {1120, 1021, 1022, 1028, 1029, 1030, 1031})
        EXPECT_FALSE(Control(id)->isEnabled()) << id;
    EXPECT_TRUE(Control(1036)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Control(1));
}

// The complete run of the worked example, on the first screen.
TEST_F(Startup, FirstScreenShowsTheStartUpCalculation)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}});
    Start();
    EXPECT_EQ(List(1153)->currentText(), QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Texts({1029, 1031, 1049, 1048, 1104, 1053, 1106, 1055, 1051, 1052, 1148, 1132, 1054, 1050, 1002, 1008,
                     1110, 1111, 1017, 1105, 1107, 1108, 1109}),
              Strings({"156.1", "4.15", "19", "21.295", "мкГн", "35.041", "мкГн", "45.6", "59.0", "0.253", "2.818",
                           "11.409", "1.45", "1", "0.201", "6.568", "0.816", "10.351", "мОм", "1.092", "1.042",
                           "2.134", "41"}));
    EXPECT_TRUE(modal->shown.empty());
}

TEST_F(Startup, WithoutCatalogueWarnsAndShowsTheDefaultsWithoutResults)
{
    Start();
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].caption, QStringLiteral("Внимание!"));
    EXPECT_EQ(modal->shown[0].text, QStringLiteral("В папке с программой отсутствует файл базы данных сердечников!"));
    EXPECT_EQ(List(1034)->count(), 0);
    EXPECT_EQ(Text(1007), QStringLiteral("20"));
    for (int id : kResultIds)
        EXPECT_TRUE(Text(id).isEmpty()) << id;
}

TEST_F(Startup, StoredMaterialThatBeginsNoEntryLeavesTheListWithoutSelection)
{
    WriteCatalogue({D2769()});
    WriteSettings({{"mater", "Ferrite N87"}});
    Start();
    EXPECT_EQ(List(1153)->currentIndex(), -1);
    EXPECT_EQ(List(1153)->currentText(), QString());
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("Ferrite N87"));
}

TEST_F(Startup, EmptyStoredMaterialSelectsNoEntry)
{
    WriteCatalogue({D2769()});
    WriteSettings({{"mater", ""}});
    Start();
    EXPECT_EQ(List(1153)->currentIndex(), -1);
    EXPECT_EQ(List(1153)->currentText(), QString());
}

TEST_F(Startup, StoredMaterialIsFoundByItsBeginningWhateverTheCase)
{
    WriteCatalogue({D2769()});
    WriteSettings({{"mater", "мп1"}});
    Start();
    EXPECT_EQ(List(1153)->currentText(), QStringLiteral("МП100 Россия"));
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("мп1"));
}

TEST_F(Startup, StoredCoreThatBeginsNoEntrySelectsTheSeventhEntry)
{
    WriteCatalogue(EightRings());
    WriteSettings({{"core", "R 99"}});
    Start();
    EXPECT_EQ(List(1034)->currentText(), QStringLiteral("g 60"));
    EXPECT_EQ(Texts({1120, 1021, 1022}), Strings({"60", "30", "15"}));
    EXPECT_FALSE(Text(1049).isEmpty());
    EXPECT_EQ(dialog->Design().core, QStringLiteral("g 60"));
}

TEST_F(Startup, StoredCoreThatBeginsNoEntryWithSixEntriesSelectsNothing)
{
    std::vector<TestCore> six = EightRings();
    six.resize(6);
    WriteCatalogue(six);
    WriteSettings({{"core", "R 99"}});
    Start();
    EXPECT_EQ(List(1034)->currentIndex(), -1);
    EXPECT_EQ(List(1034)->currentText(), QString());
    EXPECT_TRUE(Text(1049).isEmpty());
    EXPECT_TRUE(Text(1120).isEmpty());
    EXPECT_TRUE(modal->shown.empty());
}

// A core name longer than the list's text field is read from its start, whether the start-up or
// a pick selected it; a name being typed keeps the cursor where the typing is.
TEST_F(Startup, LongCoreNameShowsItsStart)
{
    const char* first = "Кольцо Т-106-26 Micrometals 26,9 x 14,5 x 11,1 желтое-белое, партия 2012 года";
    const char* second = "Кольцо Т-130-26 Micrometals 33,0 x 19,8 x 11,1 желтое-белое, партия 2012 года";
    const auto ring = [](const char* name) {
        return TestCore{QString::fromUtf8(name), QStringLiteral("26,9"), QStringLiteral("14,5"), QStringLiteral("11,1"),
                        QStringLiteral("65,4"), QStringLiteral("65")};
    };
    WriteCatalogue({D2769(), ring(first), ring(second)});
    WriteSettings({{"core", first}});
    Start();
    QLineEdit* field = List(1034)->lineEdit();
    ASSERT_EQ(field->text(), QString::fromUtf8(first));
    ASSERT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->width());
    EXPECT_EQ(field->cursorPosition(), 0);

    PickEntry(1034, List(1034)->findText(QString::fromUtf8(second)));
    ASSERT_EQ(field->text(), QString::fromUtf8(second));
    EXPECT_EQ(field->cursorPosition(), 0);

    Click(1032);
    TypeInto(1034, QString::fromUtf8(second) + QStringLiteral(" B"));
    EXPECT_EQ(field->cursorPosition(), field->text().size());
}

TEST_F(Startup, StoredCoreIsFoundByItsBeginningIgnoringCase)
{
    WriteCatalogue(EightRings());
    WriteSettings({{"core", "d 27"}});
    Start();
    EXPECT_EQ(List(1034)->currentText(), QStringLiteral("D 27,69"));
    EXPECT_EQ(dialog->Design().core, QStringLiteral("D 27,69"));
}

TEST_F(Startup, OtherApplicationAndMinimumCurrentStoredShowTheirCaptionsAndBoxes)
{
    WriteCatalogue({D2769()});
    WriteSettings({{"another", "1"}, {"us_Imin", "1"}});
    Start();
    EXPECT_TRUE(Checked(Control(1003)));
    EXPECT_TRUE(Checked(Control(1013)));
    EXPECT_EQ(Texts({1010, 1011}),
              Strings({"Напряжение на дросселе, ключ включен", "Напряжение на дросселе, ключ выключен"}));
    EXPECT_FALSE(Control(1007)->isEnabled());
    EXPECT_TRUE(Control(1016)->isEnabled());
}

// A flag of 5 shows the box clear and reads back as 0; an application kind of 5 leaves both
// buttons clear and reads back as -1.
TEST_F(Startup, FlagsOutsideTheirRangeShowClearAndReadBackAsTheExchangeSays)
{
    WriteCatalogue({D2769()});
    WriteSettings({{"use_D", "5"}, {"another", "5"}});
    Start();
    EXPECT_FALSE(Checked(Control(1012)));
    EXPECT_FALSE(Checked(Control(1000)));
    EXPECT_FALSE(Checked(Control(1003)));
    dialog->TakeFields();
    EXPECT_EQ(dialog->Design().use_D, 0);
    EXPECT_EQ(dialog->Design().another, -1);
}

TEST_F(Startup, SettingsWithoutAKeyStartThatInputEmpty)
{
    WriteCatalogue({D2769()});
    WriteFile(QStringLiteral("Kalvex.ini"), "[INI_DATA]\r\ncore\t= D 27,69\r\nmater\t= 125u Kool Mu Magnetics\r\nL\t= 20\r\n"
                                            "Uimp\t= 24\r\nUdc\t= 12\r\nInom\t= 10\r\nImin\t= 1\r\nF\t= 100\r\nj\t= 7\r\n"
                                            "stek\t= 1\r\nuse_D\t= 0\r\nus_Imin\t= 0\r\nanother\t= 0\r\n");
    Start();
    EXPECT_EQ(Text(1036), QString());
}

} // namespace
