/*
 * Checks how the main window's input controls react to typing and clicks, against one worked
 * design whose turn count N of 19 SetUp asserts. Each test changes one control. It then compares
 * N, the ripple dI or the wire diameter with the baseline to tell whether a recalculation ran.
 * Messages are read from modal->shown or modal->Messages(). The stack-count cases run as one
 * parameterized suite: an emptied box, prior text, typed text, and the shown result.
 */
#include "UiFixture.h"

#include <QAbstractButton>
#include <QTest>

namespace {

class InputModes : public UiTest {
protected:
    // The material is written to the settings before Start() so the first calculation uses it. The
    // N of 19 pins the baseline that the tests compare against.
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue({WorkedExampleRing()});
        WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}});
        Start();
        ASSERT_EQ(Text(ControlId::N), QStringLiteral("19"));
    }
};

// One stack-count case: the text already in the box, the characters then typed, and the text the
// box must show.
struct StackTyping {
    const char* name;
    const char* before;
    const char* typed;
    const char* shown;
};

class StackCountTyping : public InputModes, public ::testing::WithParamInterface<StackTyping> {};

// The box is capped at "3" as the user types, and nothing is recalculated.
TEST_P(StackCountTyping, CapsAtThreeWithoutRecalculating)
{
    const StackTyping& c = GetParam();
    // Select-all followed by Delete empties the box, so only the case's own characters are in it.
    Box(ControlId::stek)->setFocus();
    Box(ControlId::stek)->selectAll();
    QTest::keyClick(Box(ControlId::stek), Qt::Key_Delete);
    TypeChars(Box(ControlId::stek), QString::fromUtf8(c.before));
    // For "TwoAfterOne" the box would read 12, which the cap turns into 3. "ZeroLeftAlone" shows
    // that 0 survives typing and is changed only at the next calculation.
    TypeChars(Box(ControlId::stek), QString::fromUtf8(c.typed));
    EXPECT_EQ(Text(ControlId::stek), QString::fromUtf8(c.shown));
    // N still at 19 and no message show that typing alone starts no calculation.
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
    EXPECT_TRUE(modal->shown.empty());
}

INSTANTIATE_TEST_SUITE_P(, StackCountTyping,
                         ::testing::Values(StackTyping{"FiveIntoEmpty", "", "5", "3"},
                                           StackTyping{"TwoAfterOne", "1", "2", "3"},
                                           StackTyping{"ThreeStays", "", "3", "3"},
                                           StackTyping{"LetterRefused", "2", "a", "2"},
                                           StackTyping{"ZeroLeftAlone", "", "0", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputModes, EmptyOrZeroStackCountBecomesOneAtTheNextCalculation)
{
    // An empty box survives until Calculate, which writes 1 into it and gives the baseline N.
    TypeInto(ControlId::stek, QString());
    EXPECT_EQ(Text(ControlId::stek), QString());
    Click(ControlId::Calculate);
    EXPECT_EQ(Text(ControlId::stek), QStringLiteral("1"));
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
}

TEST_F(InputModes, ApplicationKindButtonsSetTheirCaptionsAndRecalculate)
{
    Click(ControlId::OtherApplication);
    // The choice is stored in the design as another = 1.
    EXPECT_EQ(dialog->Design().another, 1);
    EXPECT_EQ(Texts({ControlId::UimpCaption, ControlId::UdcCaption}),
              Strings({"Напряжение на дросселе, ключ включен", "Напряжение на дросселе, ключ выключен"}));
    // With 24 V across the choke while on and 12 V while off the ripple differs from the output choke's.
    EXPECT_NE(Text(ControlId::dI), QStringLiteral("2.818"));
    Click(ControlId::OutputChoke);
    EXPECT_EQ(Texts({ControlId::UimpCaption, ControlId::UdcCaption}),
              Strings({"Амплитуда импульса перед дросселем", "Постоянное напряжение после дросселя"}));
    // Returning to the output choke brings back the baseline ripple of 2.818.
    EXPECT_EQ(Text(ControlId::dI), QStringLiteral("2.818"));
    // The button already set: the same captions and a new run.
    TypeInto(ControlId::L, QStringLiteral("40"));
    Click(ControlId::OutputChoke);
    EXPECT_NE(Text(ControlId::N), QStringLiteral("19"));
    EXPECT_EQ(Text(ControlId::UimpCaption), QStringLiteral("Амплитуда импульса перед дросселем"));
}

TEST_F(InputModes, CaptionsFollowTheButtonEvenWhenTheRunStops)
{
    // An Inom of 400 stops the calculation with a message, yet the click still switches the
    // captions.
    TypeInto(ControlId::Inom, QStringLiteral("400"));
    Click(ControlId::OtherApplication);
    EXPECT_FALSE(modal->Messages().isEmpty());
    EXPECT_EQ(Text(ControlId::UimpCaption), QStringLiteral("Напряжение на дросселе, ключ включен"));
}

TEST_F(InputModes, MinimumCurrentBoxOpensInsteadOfTheInductanceBox)
{
    // The first click disables L, enables Imin, stores us_Imin = 1 and recalculates. The second
    // click restores both boxes and N returns to 19.
    Click(ControlId::UseMinCurrent);
    EXPECT_FALSE(Control(ControlId::L)->isEnabled());
    EXPECT_TRUE(Control(ControlId::Imin)->isEnabled());
    EXPECT_EQ(dialog->Design().us_Imin, 1);
    EXPECT_NE(Text(ControlId::N), QStringLiteral("19"));
    Click(ControlId::UseMinCurrent);
    EXPECT_TRUE(Control(ControlId::L)->isEnabled());
    EXPECT_FALSE(Control(ControlId::Imin)->isEnabled());
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
}

TEST_F(InputModes, WireDiameterCheckBoxRecalculatesAndLeavesTheBoxOpen)
{
    // The comma-typed 0,65 is read as 0.65 and replaced by the nearest standard diameter, 0.67.
    // That value is written back into dprov and used as dw. Unchecking returns dw to 1.45 but
    // leaves dprov editable.
    TypeInto(ControlId::dprov, QStringLiteral("0,65"));
    Click(ControlId::UseWireDiameter);
    EXPECT_TRUE(Control(ControlId::dprov)->isEnabled());
    EXPECT_EQ(modal->Messages(),
              Strings({"Указанный желаемый диаметр первичной обмотки 0.65 заменен на ближайший стандартный диаметр 0.67"}));
    EXPECT_EQ(Text(ControlId::dprov), QStringLiteral("0.67"));
    EXPECT_EQ(Text(ControlId::dw), QStringLiteral("0.67"));
    Click(ControlId::UseWireDiameter);
    EXPECT_TRUE(Control(ControlId::dprov)->isEnabled());
    EXPECT_EQ(Text(ControlId::dw), QStringLiteral("1.45"));
}

TEST_F(InputModes, PickingAMaterialRecalculatesWithIt)
{
    // Entry 10 holds another material. Entry 2 is the one set in SetUp, so picking it again
    // restores N to 19.
    PickEntry(ControlId::MaterialList, 10);
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("125u Kool Mu Magnetics"));
    EXPECT_NE(Text(ControlId::N), QStringLiteral("19"));
    PickEntry(ControlId::MaterialList, 2);
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
}

TEST_F(InputModes, TypingIntoTheMaterialTextFieldChangesNothing)
{
    // Text typed into the list's edit field is not a pick: neither the typing nor a later
    // Calculate changes mater.
    TypeInto(ControlId::MaterialList, QStringLiteral("125u"));
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("-26 желтый-белый MicroMetals"));
    Click(ControlId::Calculate);
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(ControlId::N), QStringLiteral("19"));
}

// Boxes take any character, but no more than they can show.
TEST_F(InputModes, InputBoxesTakeNoMoreThanTheyShow)
{
    // The 25 digits are cut to a leading part no wider in pixels than the box. "1e1" is then kept
    // whole, so the limit is on length, not on which characters are allowed.
    TypeInto(ControlId::Inom, QStringLiteral("1234567890123456789012345"));
    const QString kept = Text(ControlId::Inom);
    EXPECT_LT(kept.size(), 25);
    EXPECT_TRUE(QStringLiteral("1234567890123456789012345").startsWith(kept));
    EXPECT_LE(Box(ControlId::Inom)->fontMetrics().horizontalAdvance(kept), Box(ControlId::Inom)->width());
    TypeInto(ControlId::Inom, QStringLiteral("1e1"));
    EXPECT_EQ(Text(ControlId::Inom), QStringLiteral("1e1"));
}

} // namespace
