#include "analysis/DesignWarnings.h"
#include "calc/Messages.h"
#include "pfc/PfcWarnings.h"

#include "CalculatedRun.h"
#include "Designs.h"
#include "pfc/PfcFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A design with nothing to warn of: 66 °C of 155, 3 A of ripple at 10 A, fill 0.2, half the curve.
WarningFigures Calm()
{
    WarningFigures f;
    f.Twinding_C = 66;
    f.wireRating_C = 155;
    f.dI_A = 3;
    f.Irated_A = 10;
    f.Kfill = 0.2;
    f.Hpk_Apm = 6400;
    f.HcurveEnd_Apm = 12800;
    return f;
}

bool Has(const std::vector<DesignWarning>& warnings, WarningKind kind)
{
    return std::any_of(warnings.begin(), warnings.end(), [kind](const DesignWarning& w) { return w.kind == kind; });
}

struct ThresholdCase {
    const char* name;
    void (*change)(WarningFigures&);
    WarningKind kind;
    bool warns;
};

class WarningThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(WarningThreshold, WarnsOnlyPastItsBoundary)
{
    WarningFigures f = Calm();
    GetParam().change(f);
    const std::vector<DesignWarning> warnings = WarningsOf(f);
    EXPECT_EQ(Has(warnings, GetParam().kind), GetParam().warns);
    // No other warning comes with it.
    EXPECT_EQ(warnings.size(), GetParam().warns ? 1u : 0u);
}

// Each boundary itself and a step to either side: a winding at its rating, a ripple equal to the
// rated current and a fill of 0.4 are still fine; a peak field at 90 % of the curve's end is not.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, WarningThreshold,
    ::testing::Values(
        ThresholdCase{"WindingBelowRating", [](WarningFigures& f) { f.Twinding_C = 154.9; }, WarningKind::Overheated, false},
        ThresholdCase{"WindingAtRating", [](WarningFigures& f) { f.Twinding_C = 155.0; }, WarningKind::Overheated, false},
        ThresholdCase{"WindingAboveRating", [](WarningFigures& f) { f.Twinding_C = 155.1; }, WarningKind::Overheated, true},
        ThresholdCase{"WindingAboveALowerRating",
                      [](WarningFigures& f) {
                          f.wireRating_C = 120;
                          f.Twinding_C = 120.5;
                      },
                      WarningKind::Overheated, true},
        ThresholdCase{"RippleBelowRated", [](WarningFigures& f) { f.dI_A = 9.999; }, WarningKind::RippleAboveRated, false},
        ThresholdCase{"RippleAtRated", [](WarningFigures& f) { f.dI_A = 10.0; }, WarningKind::RippleAboveRated, false},
        ThresholdCase{"RippleAboveRated", [](WarningFigures& f) { f.dI_A = 10.001; }, WarningKind::RippleAboveRated, true},
        ThresholdCase{"FillBelowLimit", [](WarningFigures& f) { f.Kfill = 0.399; }, WarningKind::FillAboveLimit, false},
        ThresholdCase{"FillAtLimit", [](WarningFigures& f) { f.Kfill = 0.4; }, WarningKind::FillAboveLimit, false},
        ThresholdCase{"FillAboveLimit", [](WarningFigures& f) { f.Kfill = 0.401; }, WarningKind::FillAboveLimit, true},
        ThresholdCase{"FieldBelowTheLastTenth", [](WarningFigures& f) { f.Hpk_Apm = 11519; }, WarningKind::FieldNearCurveEnd, false},
        ThresholdCase{"FieldAtTheLastTenth", [](WarningFigures& f) { f.Hpk_Apm = 11520; }, WarningKind::FieldNearCurveEnd, true},
        ThresholdCase{"FieldInsideTheLastTenth", [](WarningFigures& f) { f.Hpk_Apm = 11521; }, WarningKind::FieldNearCurveEnd, true}),
    [](const ::testing::TestParamInfo<ThresholdCase>& info) { return std::string(info.param.name); });

TEST(DesignWarnings, WorstComeFirstWithTheirFigures)
{
    WarningFigures f = Calm();
    f.Kfill = 0.45;
    f.Hpk_Apm = 12160;  // 95 % of 12800
    f.dI_A = 96.4;
    f.Twinding_C = 378.4;
    const std::vector<DesignWarning> w = WarningsOf(f);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].kind, WarningKind::Overheated);
    EXPECT_EQ(w[0].severity, WarningSeverity::Danger);
    EXPECT_EQ(w[0].text, u"Обмотка нагревается до 378 °C, выше допустимых для провода 155 °C");
    EXPECT_EQ(w[1].kind, WarningKind::RippleAboveRated);
    EXPECT_EQ(w[1].text, u"Размах пульсации тока 96.400 А больше номинального тока 10 А");
    EXPECT_EQ(w[2].kind, WarningKind::FieldNearCurveEnd);
    EXPECT_EQ(w[2].severity, WarningSeverity::Caution);
    EXPECT_EQ(w[2].text, u"Поле при пиковом токе - 95.0 % от конца кривой материала");
    EXPECT_EQ(w[3].kind, WarningKind::FillAboveLimit);
    EXPECT_EQ(w[3].text, u"Коэффициент заполнения окна 0.450 больше 0.4");
    EXPECT_EQ(WorstSeverity(w), WarningSeverity::Danger);
    EXPECT_EQ(WorstSeverity({}), WarningSeverity::None);
}

// The worked example: a 41 °C rise in 25 °C air, 2.818 A of ripple at 10 A, fill 0.201.
TEST(DesignWarnings, WorkedExampleHasNoneUntilTheWireIsRatedBelowItsWinding)
{
    const CalculatedDesign run = Calculate(WorkedExampleDesign());
    ASSERT_TRUE(run.Completed());
    EXPECT_TRUE(DesignWarnings(run).empty());
    // 25 + 40.6 °C against a wire rated for 60 °C.
    const std::vector<DesignWarning> hot = DesignWarnings(run, 60);
    ASSERT_EQ(hot.size(), 1u);
    EXPECT_EQ(hot[0].text, u"Обмотка нагревается до 66 °C, выше допустимых для провода 60 °C");
}

TEST(DesignWarnings, TakeTheRunsOwnFigures)
{
    // 12639 A/m at the peak against the curve's last 12900 A/m: 98 %.
    const std::vector<DesignWarning> nearEnd = DesignWarnings(Calculate(KoolMu75NearTheCurvesEnd()));
    ASSERT_TRUE(Has(nearEnd, WarningKind::FieldNearCurveEnd));
    // 0.5 µH across 60 V·µs ripples by some 120 A, far over the rated 10 A.
    ChokeDesign tiny = WorkedExampleDesign();
    tiny.L = QStringLiteral("0.5");
    const std::vector<DesignWarning> rippled = DesignWarnings(Calculate(tiny));
    EXPECT_TRUE(Has(rippled, WarningKind::RippleAboveRated));
    EXPECT_EQ(WorstSeverity(rippled), WarningSeverity::Danger);
}

TEST(DesignWarnings, StopIsTheOnlyWarningInOneLine)
{
    ChokeDesign d = WorkedExampleDesign();
    d.Inom = QStringLiteral("500");
    const CalculatedDesign run = Calculate(d);
    ASSERT_EQ(run.outcome, RunOutcome::StoppedByField);
    const std::vector<DesignWarning> w = DesignWarnings(run);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].severity, WarningSeverity::Stop);
    EXPECT_EQ(w[0].text, u"Напряженность магнитного поля получается слишком велика. Расчеты прерваны. Выберите "
                         u"сердечник с меньшей проницаемостью или выберите сердечник большего размера.");
}

TEST(DesignWarnings, WireRatingComesFromTheRangesBoxWhenTheRangeTakesIt)
{
    const auto rating = [](const char* typed) {
        RangeTexts texts{};
        TextOf(texts, RangeBox::WireRating) = QString::fromUtf8(typed);
        return WireRatingOf(texts);
    };
    EXPECT_EQ(rating(""), 155.0);
    EXPECT_EQ(rating("180"), 180.0);
    EXPECT_EQ(rating("130,5"), 130.5);
    EXPECT_EQ(rating("250"), 250.0);
    EXPECT_EQ(rating("99"), 155.0);
    EXPECT_EQ(rating("тепло"), 155.0);
}

// 20 W on the thick ring with a ripple of 150 % of the low line's crest current, then 50 %: on a
// flat curve the high line's largest ripple, where its rectified line passes half of 400 V, is then
// 200 · 0.5 / (141.4 · (1 − 141.4 / 400)) · 50 % = 55 % of the low line's crest current.
TEST(PfcWarnings, RippleAgainstTheLinesCrestCurrent)
{
    PfcDesign d = FlatCurveDesign();
    d.ripple = QStringLiteral("150");
    const CalculatedPfc wide = RunPfcCalculation(d, std::optional<CoreEntry>(ThickRing()));
    ASSERT_TRUE(wide.Completed()) << wide.messages.join(u'|').toStdString();
    EXPECT_TRUE(Has(PfcWarnings(wide), WarningKind::RippleAboveRated));
    d.ripple = QStringLiteral("50");
    const CalculatedPfc narrow = RunPfcCalculation(d, std::optional<CoreEntry>(ThickRing()));
    ASSERT_TRUE(narrow.Completed());
    EXPECT_FALSE(Has(PfcWarnings(narrow), WarningKind::RippleAboveRated));
    d.Vout = QStringLiteral("300");  // below the high line's crest: the run stops
    const std::vector<DesignWarning> stopped = PfcWarnings(RunPfcCalculation(d, std::optional<CoreEntry>(ThickRing())));
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].kind, WarningKind::Stopped);
    EXPECT_FALSE(stopped[0].text.contains(u'\n'));
}

}  // namespace
