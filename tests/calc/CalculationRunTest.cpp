#include "calc/CalculationRun.h"
#include "calc/Messages.h"

#include "Designs.h"
#include "RunRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(CalculationRun, WorkedExampleGivesEveryTextAndNoMessage)
{
    ChokeDesign d = WorkedExampleDesign();
    RunRecorder recorder;
    EXPECT_EQ(RunCalculation(d, recorder), RunOutcome::Completed);

    EXPECT_EQ(recorder.events, QStringList{QStringLiteral("refresh")});
    const ResultTexts& r = d.result;
    EXPECT_EQ(d.coreText.An, u"156.1");
    EXPECT_EQ(d.coreText.Ve, u"4.15");
    EXPECT_EQ(r.N, u"19");
    EXPECT_EQ(r.Lnom, u"21.295");
    EXPECT_EQ(r.LnomUnit, u"мкГн");
    EXPECT_EQ(r.L0, u"35.041");
    EXPECT_EQ(r.L0Unit, u"мкГн");
    EXPECT_EQ(r.mue, u"45.6");
    EXPECT_EQ(r.AL, u"59.0");
    EXPECT_EQ(r.Bmax, u"0.253");
    EXPECT_EQ(r.dI, u"2.818");
    EXPECT_EQ(r.Ipk, u"11.409");
    EXPECT_EQ(r.dw, u"1.45");
    EXPECT_EQ(r.strands, u"1");
    EXPECT_EQ(r.Kfill, u"0.201");
    EXPECT_EQ(r.Jmax, u"6.568");
    EXPECT_EQ(r.lw, u"0.816");
    EXPECT_EQ(r.Rw, u"10.351");
    EXPECT_EQ(r.RwUnit, u"мОм");
    EXPECT_EQ(r.Pcore, u"1.092");
    EXPECT_EQ(r.Pwind, u"1.042");
    EXPECT_EQ(r.Ptot, u"2.134");
    EXPECT_EQ(r.dT, u"41");
    // Inputs left as typed, Imin untouched.
    EXPECT_EQ(d.Imin, u"1");
    EXPECT_EQ(d.stek, u"1");
}

}  // namespace
