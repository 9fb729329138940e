#include "UiFixture.h"

#include <QAbstractButton>
#include <QTest>

namespace {

class InputModes : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue({WorkedExampleRing()});
        WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}});
        Start();
        ASSERT_EQ(Text(1049), QStringLiteral("19"));
    }
};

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
    Box(1014)->setFocus();
    Box(1014)->selectAll();
    QTest::keyClick(Box(1014), Qt::Key_Delete);
    TypeChars(Box(1014), QString::fromUtf8(c.before));
    TypeChars(Box(1014), QString::fromUtf8(c.typed));
    EXPECT_EQ(Text(1014), QString::fromUtf8(c.shown));
    EXPECT_EQ(Text(1049), QStringLiteral("19"));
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
    TypeInto(1014, QString());
    EXPECT_EQ(Text(1014), QString());
    Click(1);
    EXPECT_EQ(Text(1014), QStringLiteral("1"));
    EXPECT_EQ(Text(1049), QStringLiteral("19"));
}

TEST_F(InputModes, ApplicationKindButtonsSetTheirCaptionsAndRecalculate)
{
    Click(1003);
    EXPECT_EQ(dialog->Design().another, 1);
    EXPECT_EQ(Texts({1010, 1011}), Strings({"Напряжение на дросселе, ключ включен", "Напряжение на дросселе, ключ выключен"}));
    // With 24 V across the choke while on and 12 V while off the ripple differs from the output choke's.
    EXPECT_NE(Text(1148), QStringLiteral("2.818"));
    Click(1000);
    EXPECT_EQ(Texts({1010, 1011}), Strings({"Амплитуда импульса перед дросселем", "Постоянное напряжение после дросселя"}));
    EXPECT_EQ(Text(1148), QStringLiteral("2.818"));
    // The button already set: the same captions and a new run.
    TypeInto(1007, QStringLiteral("40"));
    Click(1000);
    EXPECT_NE(Text(1049), QStringLiteral("19"));
    EXPECT_EQ(Text(1010), QStringLiteral("Амплитуда импульса перед дросселем"));
}

TEST_F(InputModes, CaptionsFollowTheButtonEvenWhenTheRunStops)
{
    TypeInto(1015, QStringLiteral("400"));
    Click(1003);
    EXPECT_FALSE(modal->Messages().isEmpty());
    EXPECT_EQ(Text(1010), QStringLiteral("Напряжение на дросселе, ключ включен"));
}

TEST_F(InputModes, MinimumCurrentBoxOpensInsteadOfTheInductanceBox)
{
    Click(1013);
    EXPECT_FALSE(Control(1007)->isEnabled());
    EXPECT_TRUE(Control(1016)->isEnabled());
    EXPECT_EQ(dialog->Design().us_Imin, 1);
    EXPECT_NE(Text(1049), QStringLiteral("19"));
    Click(1013);
    EXPECT_TRUE(Control(1007)->isEnabled());
    EXPECT_FALSE(Control(1016)->isEnabled());
    EXPECT_EQ(Text(1049), QStringLiteral("19"));
}

TEST_F(InputModes, WireDiameterCheckBoxRecalculatesAndLeavesTheBoxOpen)
{
    TypeInto(1036, QStringLiteral("0,65"));
    Click(1012);
    EXPECT_TRUE(Control(1036)->isEnabled());
    EXPECT_EQ(modal->Messages(),
              Strings({"Указанный желаемый диаметр первичной обмотки 0.65 заменен на ближайший стандартный диаметр 0.67"}));
    EXPECT_EQ(Text(1036), QStringLiteral("0.67"));
    EXPECT_EQ(Text(1054), QStringLiteral("0.67"));
    Click(1012);
    EXPECT_TRUE(Control(1036)->isEnabled());
    EXPECT_EQ(Text(1054), QStringLiteral("1.45"));
}

TEST_F(InputModes, PickingAMaterialRecalculatesWithIt)
{
    PickEntry(1153, 10);
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("125u Kool Mu Magnetics"));
    EXPECT_NE(Text(1049), QStringLiteral("19"));
    PickEntry(1153, 2);
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(1049), QStringLiteral("19"));
}

TEST_F(InputModes, TypingIntoTheMaterialTextFieldChangesNothing)
{
    TypeInto(1153, QStringLiteral("125u"));
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("-26 желтый-белый MicroMetals"));
    Click(1);
    EXPECT_EQ(dialog->Design().mater, QStringLiteral("-26 желтый-белый MicroMetals"));
    EXPECT_EQ(Text(1049), QStringLiteral("19"));
}

// Boxes take any character, but no more than they can show.
TEST_F(InputModes, InputBoxesTakeNoMoreThanTheyShow)
{
    TypeInto(1015, QStringLiteral("1234567890123456789012345"));
    const QString kept = Text(1015);
    EXPECT_LT(kept.size(), 25);
    EXPECT_TRUE(QStringLiteral("1234567890123456789012345").startsWith(kept));
    EXPECT_LE(Box(1015)->fontMetrics().horizontalAdvance(kept), Box(1015)->width());
    TypeInto(1015, QStringLiteral("1e1"));
    EXPECT_EQ(Text(1015), QStringLiteral("1e1"));
}

} // namespace
