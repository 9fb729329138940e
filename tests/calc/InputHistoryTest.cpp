/*
 * Checks the undo history of design inputs and the copying of inputs in and out of a design.
 * Record adds a step unless the inputs equal the current step or continue the same command; Undo
 * and Redo move through the steps and return the one reached, or nothing at either end; a Record
 * made after Undo drops the steps ahead. InputsOf and PutInputs must round-trip the core values
 * and flags without touching the results.
 */
#include "calc/InputHistory.h"

#include <gtest/gtest.h>

namespace {

// Default inputs that differ only in L, so the same number gives equal inputs and counts as a
// repeat.
DesignInputs WithL(int microhenry)
{
    DesignInputs in = InputsOf(ChokeDesign{});
    in.L = QString::number(microhenry);
    return in;
}

TEST(InputHistory, StepsBackAndForthAndDropsTheStepsAheadOfANewCalculation)
{
    InputHistory h;
    EXPECT_EQ(h.Current(), nullptr);
    EXPECT_FALSE(h.Undo());
    h.Record(WithL(20));
    h.Record(WithL(20));  // the same inputs again: no step
    h.Record(WithL(21));
    h.Record(WithL(22));
    // Three steps, not four: the second 20 equalled the current step.
    EXPECT_EQ(h.Size(), 3u);
    EXPECT_EQ(h.Undo()->L, u"21");
    EXPECT_EQ(h.Undo()->L, u"20");
    EXPECT_FALSE(h.Undo());
    EXPECT_EQ(h.Redo()->L, u"21");
    // Recording after one Undo drops 22, leaving 20, 21 and 30.
    h.Record(WithL(30));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Size(), 3u);
    EXPECT_EQ(h.Undo()->L, u"21");
    EXPECT_EQ(h.Undo()->L, u"20");
}

TEST(InputHistory, KeepsFiftyStepsBehindTheCurrentOne)
{
    InputHistory h;
    // Sixty-one steps, 0 to 60: only fifty Undos are possible, so the oldest step reached is 60 −
    // 50 = 10.
    for (int i = 0; i <= 60; ++i) h.Record(WithL(i));
    int back = 0;
    QString oldest;
    while (const auto step = h.Undo()) {
        ++back;
        oldest = step->L;
    }
    EXPECT_EQ(back, 50);
    EXPECT_EQ(oldest, u"10");
}

TEST(InputHistory, CalculationsOfOneCommandMakeOneStep)
{
    InputHistory h;
    h.Record(WithL(20));
    // A command id makes later calls with the same id replace this step rather than add one.
    h.Record(WithL(21), 7);
    h.Record(WithL(22), 7);  // the same command calculates again
    EXPECT_EQ(h.Size(), 2u);
    EXPECT_EQ(h.Current()->L, u"22");
    h.Record(WithL(20), 7);  // and comes back to where it began: no step of its own
    EXPECT_EQ(h.Size(), 1u);
    h.Record(WithL(23), 8);
    h.Record(WithL(24), 9);
    EXPECT_EQ(h.Size(), 3u);
}

TEST(InputHistory, InputsCarryTheCoreValuesAndTheFlags)
{
    ChokeDesign d;
    d.coreText.OD = QStringLiteral("27.7");
    d.us_Imin = 1;
    DesignInputs in = InputsOf(d);
    EXPECT_EQ(in.OD, u"27.7");
    in.le = QStringLiteral("63.5");
    in.another = 1;
    ChokeDesign back;
    back.result.N = QStringLiteral("19");
    PutInputs(in, back);
    EXPECT_EQ(InputsOf(back), in);
    EXPECT_EQ(back.result.N, u"19");
}

}  // namespace
