/*
 * Each test writes a ring catalogue and, where needed, a settings file into the test's folder
 * before Start, so the start-up reads them. It then checks what the first screen shows: inputs,
 * list selections, results, enabled states, focus and any modal windows recorded in modal->shown.
 * Together the cases pin how stored materials and cores are matched to list entries. They also
 * cover what happens with no catalogue, no key or a value out of range.
 */
#include "UiFixture.h"

#include <QAbstractButton>
#include <QApplication>

namespace {

// Result controls that a completed start-up fills and a start without a catalogue leaves empty;
// two tests walk this same list in opposite senses.
constexpr std::initializer_list<int> kResultIds = {
    ControlId::Lnom,    ControlId::LnomUnit, ControlId::L0,   ControlId::L0Unit, ControlId::N,     ControlId::dw,
    ControlId::strands, ControlId::Kfill,    ControlId::Jmax, ControlId::lw,     ControlId::Rw,    ControlId::RwUnit,
    ControlId::AL,      ControlId::mue,      ControlId::Bmax, ControlId::Pcore,  ControlId::Pwind, ControlId::Ptot,
    ControlId::dT,      ControlId::Ipk,      ControlId::dI};

// Meant only for check and radio controls: the control must be a QAbstractButton for the cast to
// yield an object.
bool Checked(QWidget* control) { return qobject_cast<QAbstractButton*>(control)->isChecked(); }

using Startup = UiTest;

// No settings file is written, so every input comes from the program's own defaults; the expected
// texts equal the defaults WriteSettings would write.
TEST_F(Startup, WithoutSettingsShowsTheDefaultsCalculatedOnTheDefaultCore)
{
    WriteCatalogue(EightRings());
    Start();
    EXPECT_EQ(Texts({ControlId::L, ControlId::Inom, ControlId::Imin, ControlId::Uimp, ControlId::Udc, ControlId::F,
                     ControlId::j, ControlId::dprov, ControlId::stek}),
              Strings({"20", "10", "1", "24", "12", "100", "7", "1", "1"}));
    // Of the two application buttons only the output-choke one starts checked.
    EXPECT_TRUE(Checked(Control(ControlId::OutputChoke)));
    EXPECT_FALSE(Checked(Control(ControlId::OtherApplication)));
    EXPECT_FALSE(Checked(Control(ControlId::UseWireDiameter)) || Checked(Control(ControlId::UseMinCurrent)) ||
                 Checked(Control(ControlId::AddMode)));
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), QStringLiteral("125u Kool Mu Magnetics"));
    EXPECT_EQ(List(ControlId::MaterialList)->currentIndex(), 10);
    // The catalogue lists "27,69" with a comma; the OD box shows it as "27.69", and likewise for
    // the other dimensions.
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("D 27,69"));
    EXPECT_EQ(Texts({ControlId::OD, ControlId::ID, ControlId::H, ControlId::Ae, ControlId::le}),
              Strings({"27.69", "14.1", "11.94", "65.4", "63.5"}));
    // The id is streamed into the failure message so a failing control can be told apart inside
    // the loop.
    for (int id : kResultIds)
        EXPECT_FALSE(Text(id).isEmpty()) << id;
    // A start with a catalogue and valid settings raises no modal window.
    EXPECT_TRUE(modal->shown.empty());
    EXPECT_EQ(Texts({ControlId::UimpCaption, ControlId::UdcCaption}),
              Strings({"Амплитуда импульса перед дросселем", "Постоянное напряжение после дросселя"}));
    EXPECT_TRUE(Control(ControlId::L)->isEnabled());
    // Imin stays disabled while the minimum-current box is clear; the test with us_Imin set shows
    // the reverse.
    EXPECT_FALSE(Control(ControlId::Imin)->isEnabled());
    // The core's dimensions and derived quantities are shown but cannot be edited at start-up.
    for (int id :
         {ControlId::OD, ControlId::ID, ControlId::H, ControlId::Ae, ControlId::An, ControlId::le, ControlId::Ve})
        EXPECT_FALSE(Control(id)->isEnabled()) << id;
    EXPECT_TRUE(Control(ControlId::dprov)->isEnabled());
    // Start waits for the window to become active, which is what lets the focus check be made
    // here.
    EXPECT_EQ(QApplication::focusWidget(), Control(ControlId::Calculate));
}

// The complete run of the worked example, on the first screen.
TEST_F(Startup, FirstScreenShowsTheStartUpCalculation)
{
    // The settings name a material with Cyrillic text; WriteSettings encodes it in Windows-1251,
    // so this also checks the start-up decoding.
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}});
    Start();
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Texts({ControlId::An,    ControlId::Ve,     ControlId::N,   ControlId::Lnom,    ControlId::LnomUnit,
                     ControlId::L0,    ControlId::L0Unit, ControlId::mue, ControlId::AL,      ControlId::Bmax,
                     ControlId::dI,    ControlId::Ipk,    ControlId::dw,  ControlId::strands, ControlId::Kfill,
                     ControlId::Jmax,  ControlId::lw,     ControlId::Rw,  ControlId::RwUnit,  ControlId::Pcore,
                     ControlId::Pwind, ControlId::Ptot,   ControlId::dT}),
              Strings({"156.1", "4.15",   "19",    "21.295", "мкГн",  "35.041", "мкГн",  "45.6",
                       "59.0",  "0.253",  "2.818", "11.409", "1.45",  "1",      "0.201", "6.568",
                       "0.816", "10.351", "мОм",   "1.092",  "1.042", "2.134",  "41"}));
    EXPECT_TRUE(modal->shown.empty());
}

// With no catalogue and no settings file, the start-up still fills the default inputs but cannot
// calculate.
TEST_F(Startup, WithoutCatalogueWarnsAndShowsTheDefaultsWithoutResults)
{
    Start();
    // ASSERT rather than EXPECT, so the test stops before indexing shown[0] when no window was
    // recorded.
    ASSERT_EQ(modal->shown.size(), 1u);
    EXPECT_EQ(modal->shown[0].caption, QStringLiteral("Внимание!"));
    EXPECT_EQ(modal->shown[0].text, QStringLiteral("В папке с программой отсутствует файл базы данных сердечников!"));
    EXPECT_EQ(List(ControlId::CoreList)->count(), 0);
    // The default inductance is still shown even though the core list is empty.
    EXPECT_EQ(Text(ControlId::L), QStringLiteral("20"));
    for (int id : kResultIds)
        EXPECT_TRUE(Text(id).isEmpty()) << id;
}

// A stored count of seven rings opens as a stack of three, as the box would have it; the volume is
// three rings' 4.1529 cm³.
TEST_F(Startup, StoredStackOfSevenOpensAsThree)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}, {"stek", "7"}});
    Start();
    // The stack is limited to three rings, so the volume is 3 × 4.1529 = 12.4587, shown rounded as
    // "12.46".
    EXPECT_EQ(Texts({ControlId::stek, ControlId::Ve}), Strings({"3", "12.46"}));
    EXPECT_TRUE(modal->shown.empty());
}

// "Ferrite N87" is not the beginning of any material entry, so nothing is selected.
TEST_F(Startup, StoredMaterialThatBeginsNoEntryLeavesTheListWithoutSelection)
{
    WriteCatalogue({D2769()});
    WriteSettings({{"mater", "Ferrite N87"}});
    Start();
    EXPECT_EQ(List(ControlId::MaterialList)->currentIndex(), -1);
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), QString());
    // The design keeps the stored text as it was, even though no entry matched.
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("Ferrite N87"));
}

TEST_F(Startup, EmptyStoredMaterialSelectsNoEntry)
{
    WriteCatalogue({D2769()});
    // An empty stored material behaves like one that matches nothing.
    WriteSettings({{"mater", ""}});
    Start();
    EXPECT_EQ(List(ControlId::MaterialList)->currentIndex(), -1);
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), QString());
}

TEST_F(Startup, StoredMaterialIsFoundByItsBeginningWhateverTheCase)
{
    WriteCatalogue({D2769()});
    // "мп1" matches "МП100 Россия" by its beginning, ignoring case.
    WriteSettings({{"mater", "мп1"}});
    Start();
    EXPECT_EQ(List(ControlId::MaterialList)->currentText(), QStringLiteral("МП100 Россия"));
    // The design keeps the stored "мп1", not the name of the entry that was selected.
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("мп1"));
}

// No core begins with "R 99". Sorted ignoring case, the eight rings are A 10, b 20, C 30, D 27,69,
// E 40, F 50, g 60 and H 70, so the seventh is "g 60".
TEST_F(Startup, StoredCoreThatBeginsNoEntrySelectsTheSeventhEntry)
{
    WriteCatalogue(EightRings());
    WriteSettings({{"core", "R 99"}});
    Start();
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("g 60"));
    EXPECT_EQ(Texts({ControlId::OD, ControlId::ID, ControlId::H}), Strings({"60", "30", "15"}));
    EXPECT_FALSE(Text(ControlId::N).isEmpty());
    // Unlike the material, the design's core takes the full name of the selected entry.
    EXPECT_EQ(dialog->Design().core, QStringLiteral("g 60"));
}

TEST_F(Startup, StoredCoreThatBeginsNoEntryWithSixEntriesSelectsNothing)
{
    std::vector<TestCore> six = EightRings();
    // resize keeps the first six in file order: H 70, b 20, D 27,69, A 10, g 60 and C 30. There is
    // no seventh entry to fall back on.
    six.resize(6);
    WriteCatalogue(six);
    WriteSettings({{"core", "R 99"}});
    Start();
    EXPECT_EQ(List(ControlId::CoreList)->currentIndex(), -1);
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QString());
    // With no core selected there is neither a calculation nor any dimensions, and no window is
    // raised.
    EXPECT_TRUE(Text(ControlId::N).isEmpty());
    EXPECT_TRUE(Text(ControlId::OD).isEmpty());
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
    // Both long rings share one set of dimensions; only their names differ.
    WriteCatalogue({D2769(), ring(first), ring(second)});
    WriteSettings({{"core", first}});
    Start();
    QLineEdit* field = List(ControlId::CoreList)->lineEdit();
    ASSERT_EQ(field->text(), QString::fromUtf8(first));
    // This guards the cursor checks: they only show something if the name is wider than the field.
    ASSERT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->width());
    EXPECT_EQ(field->cursorPosition(), 0);

    // The pick goes through the drop-down popup, as a mouse pick would.
    PickEntry(ControlId::CoreList, List(ControlId::CoreList)->findText(QString::fromUtf8(second)));
    ASSERT_EQ(field->text(), QString::fromUtf8(second));
    EXPECT_EQ(field->cursorPosition(), 0);

    // The name is typed after AddMode is switched on.
    Click(ControlId::AddMode);
    TypeInto(ControlId::CoreList, QString::fromUtf8(second) + QStringLiteral(" B"));
    // After typing, the cursor stays at the end of the text rather than jumping back to the start.
    EXPECT_EQ(field->cursorPosition(), field->text().size());
}

TEST_F(Startup, StoredCoreIsFoundByItsBeginningIgnoringCase)
{
    WriteCatalogue(EightRings());
    // "d 27" matches "D 27,69" by its beginning, ignoring case; the design then stores the full
    // entry name.
    WriteSettings({{"core", "d 27"}});
    Start();
    EXPECT_EQ(List(ControlId::CoreList)->currentText(), QStringLiteral("D 27,69"));
    EXPECT_EQ(dialog->Design().core, QStringLiteral("D 27,69"));
}

TEST_F(Startup, OtherApplicationAndMinimumCurrentStoredShowTheirCaptionsAndBoxes)
{
    WriteCatalogue({D2769()});
    // With "another" set, both voltage captions switch to the other application's wording.
    WriteSettings({{"another", "1"}, {"us_Imin", "1"}});
    Start();
    EXPECT_TRUE(Checked(Control(ControlId::OtherApplication)));
    EXPECT_TRUE(Checked(Control(ControlId::UseMinCurrent)));
    EXPECT_EQ(Texts({ControlId::UimpCaption, ControlId::UdcCaption}),
              Strings({"Напряжение на дросселе, ключ включен", "Напряжение на дросселе, ключ выключен"}));
    // With the minimum current in use, L is disabled and Imin is enabled.
    EXPECT_FALSE(Control(ControlId::L)->isEnabled());
    EXPECT_TRUE(Control(ControlId::Imin)->isEnabled());
}

// A flag of 5 shows the box clear and reads back as 0; an application kind of 5 leaves both
// buttons clear and reads back as -1.
TEST_F(Startup, FlagsOutsideTheirRangeShowClearAndReadBackAsTheExchangeSays)
{
    WriteCatalogue({D2769()});
    WriteSettings({{"use_D", "5"}, {"another", "5"}});
    Start();
    EXPECT_FALSE(Checked(Control(ControlId::UseWireDiameter)));
    EXPECT_FALSE(Checked(Control(ControlId::OutputChoke)));
    EXPECT_FALSE(Checked(Control(ControlId::OtherApplication)));
    // TakeFields reads the controls back into the design. An unchecked wire-diameter box gives 0,
    // and two clear application buttons give -1.
    dialog->TakeFields();
    EXPECT_EQ(dialog->Design().use_D, 0);
    EXPECT_EQ(dialog->Design().another, -1);
}

TEST_F(Startup, SettingsWithoutAKeyStartThatInputEmpty)
{
    WriteCatalogue({D2769()});
    // Written with WriteFile because WriteSettings always writes every default key, dprov
    // included. The text is plain ASCII, so its bytes are the same in UTF-8 and Windows-1251.
    WriteFile(QStringLiteral("Kalvex.ini"), "[INI_DATA]\r\ncore\t= D 27,69\r\nmater\t= 125u Kool Mu Magnetics\r\nL\t= 20\r\n"
                                            "Uimp\t= 24\r\nUdc\t= 12\r\nInom\t= 10\r\nImin\t= 1\r\nF\t= 100\r\nj\t= 7\r\n"
                                            "stek\t= 1\r\nuse_D\t= 0\r\nus_Imin\t= 0\r\nanother\t= 0\r\n");
    Start();
    // The absent dprov key leaves its box empty rather than filled with a default.
    EXPECT_EQ(Text(ControlId::dprov), QString());
}

} // namespace
