#include "calc/DesignNumbers.h"
#include "calc/Messages.h"
#include "pfc/PfcRun.h"

#include "PfcFixtures.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

CalculatedPfc RunPfc(PfcDesign d, const CoreEntry& ring)
{
    return RunPfcCalculation(d, std::optional<CoreEntry>(ring));
}

// In the flat part of the curve L is constant, so that with a = vpk / Vout and s = sin θ:
//   dI = vpk·s·(1 − a·s)·1000 / (F·L),  mean over the half cycle of s², s³, s⁴ = 1/2, 4/(3π), 3/8,
//   Irms² = Ipk²/2 + mean(dI²)/12;
// and the mean loss density is (1/π)·∫₀^π Pv(B(θ)) dθ with B = vpk·s·(1 − a·s)·1000 / F / (2·N·Ae).
// The values below come from those forms, the integral by adaptive quadrature at 30 digits.
TEST(PfcCalculation, FlatCurveMatchesTheClosedFormsOfTheHalfCycle)
{
    const CalculatedPfc run = RunPfc(FlatCurveDesign(), ThickRing());
    ASSERT_TRUE(run.Completed()) << run.messages.join(u'\n').toStdString();
    const PfcNumbers& n = run.n;

    // AL0 = 0.4π·35·200 / 117.8 / 1000 µH; Lreq = 914.2 V·µs / (1.0 · 0.2977 A); N = ceil(√(Lreq / AL0)).
    EXPECT_NEAR(n.Lreq, 1535.3106973409748, 1e-9);
    EXPECT_EQ(n.turns.N, 144);
    const double L = 0.0746728304758185 * 144 * 144;
    EXPECT_NEAR(n.L0, L, 1e-9);
    EXPECT_NEAR(n.L_crest, L, 1e-9);
    for (const PfcLine* line : {&n.low, &n.high}) {
        ASSERT_EQ(line->samples.size(), 360u);
        for (const PfcSample& p : line->samples) ASSERT_NEAR(p.L_uH, L, 1e-9);
        EXPECT_NEAR(line->samples.front().theta_deg, 0.25, 1e-12);
        EXPECT_NEAR(line->samples.back().theta_deg, 179.75, 1e-12);
    }

    struct Expected {
        const PfcLine& line;
        double Irms, IrmsAc, PvMean;
    };
    for (const Expected& e : {Expected{n.low, 0.220476363916522, 0.0654866200529659, 9.21076918948445},
                              Expected{n.high, 0.112580492359947, 0.0705669325910168, 10.8922598943442}}) {
        EXPECT_NEAR(e.line.Irms, e.Irms, 1e-3 * e.Irms);
        EXPECT_NEAR(e.line.IrmsAc, e.IrmsAc, 1e-3 * e.IrmsAc);
        EXPECT_NEAR(e.line.Pv_mean, e.PvMean, 1e-3 * e.PvMean);
        // Pcore = Ve · mean loss density: Ve = 200 · 117.8 / 1000 cm³.
        EXPECT_NEAR(e.line.losses.Pcore, 23.56 * e.line.Pv_mean / 1000.0, 1e-12);
    }
    EXPECT_NEAR(n.low.Ipk, kSqrt2 * 20.0 / (0.95 * 100.0), 1e-12);
    EXPECT_NEAR(n.high.Ipk, kSqrt2 * 20.0 / (0.95 * 240.0), 1e-12);
}

// The default design against a calculation of its own, written out from the rules of the main
// calculation (turns search, permeability fraction, B(H) table, loss density, automatic wire, layers,
// thermal rule) with 36,000 samples of each half cycle instead of 360: the turns, the wire and the
// wire length are the same, the means of the half cycle agree within 0.1 %.
TEST(PfcCalculation, DefaultDesignAgreesWithAnIndependentIntegration)
{
    const CalculatedPfc run = RunPfc(PfcDesign{}, D2769Ring());
    ASSERT_TRUE(run.Completed()) << run.messages.join(u'\n').toStdString();
    const PfcNumbers& n = run.n;
    EXPECT_NEAR(n.Lreq, 533.4503586686782, 1e-9);
    EXPECT_EQ(n.turns.N, 60);
    EXPECT_NEAR(n.L0, 838.6657221103154, 1e-9);
    EXPECT_NEAR(n.L_crest, 540.5026873482637, 1e-9);
    EXPECT_EQ(n.wire.dw, 0.9);
    EXPECT_EQ(n.wire.strands, 1);
    EXPECT_NEAR(n.copper.Kfill, 0.24445430742515706, 1e-12);
    EXPECT_NEAR(n.low.losses.lw, 2.578365, 1e-12);

    struct Expected {
        const PfcLine& line;
        double Irms, IrmsAc, PvMean, dImax, Ipeak, Bmax, Ptot, dT;
    };
    for (const Expected& e :
         {Expected{n.low, 3.72816954645078, 0.3110594280996263, 51.49342396532332, 1.5556472647026311,
                   6.031867821924803, 0.34168996358125187, 1.7900864013845226, 33.566408128437025},
          Expected{n.high, 1.2178200226009588, 0.2510694843755789, 60.93016870125067, 1.2512976536822364,
                   1.8616549112885656, 0.12187073894338472, 0.8748754420096004, 18.488515447707513}}) {
        for (const auto& [value, expected] : {std::pair{e.line.Irms, e.Irms}, std::pair{e.line.IrmsAc, e.IrmsAc},
                                              std::pair{e.line.Pv_mean, e.PvMean}, std::pair{e.line.dI_max, e.dImax},
                                              std::pair{e.line.I_peak, e.Ipeak}, std::pair{e.line.losses.Ptot, e.Ptot},
                                              std::pair{e.line.losses.dT, e.dT}})
            EXPECT_NEAR(value, expected, 1e-3 * expected);
        EXPECT_EQ(e.line.Bmax, e.Bmax);
    }
    EXPECT_FALSE(n.highGoverns);  // 1.790 W at 85 V against 0.875 W at 265 V
}

// The turns are those the main window finds for an inductance Lreq at a rated current Ipk(Vac_min).
struct TurnsCase {
    const char* name;
    const char* material;
    const char* stack;
    const char* power;
};

class PfcTurns : public ::testing::TestWithParam<TurnsCase> {};

TEST_P(PfcTurns, AreTheMainCalculationsForTheRequiredInductanceAtTheCrest)
{
    PfcDesign d;
    d.mater = QString::fromUtf8(GetParam().material);
    d.stek = QString::fromUtf8(GetParam().stack);
    d.Pout = QString::fromUtf8(GetParam().power);
    const CalculatedPfc run = RunPfc(d, D2769Ring());
    ASSERT_TRUE(run.n.turns.N > 0) << run.messages.join(u'\n').toStdString();

    DesignCase main{};
    main.in.L = run.n.Lreq;
    main.in.Inom = kSqrt2 * run.c.Pout / (run.c.eff / 100.0 * run.c.Vac_min);
    main.in.Imin = 0.1 * main.in.Inom;
    main.in.Uimp = 24;
    main.in.Udc = 12;
    main.in.F = run.c.F;
    main.in.j = run.c.j;
    main.in.dprov = 1;
    const DesignNumbers numbers = ComputeDesignNumbers(main, *run.material, run.core);
    EXPECT_EQ(run.n.turns.N, numbers.turns.N);
    EXPECT_EQ(run.n.L_crest, numbers.rated.Lnom);
    EXPECT_EQ(run.n.L0, numbers.rated.L0);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, PfcTurns,
    ::testing::Values(TurnsCase{"Default", "60u Kool Mu Magnetics", "3", "300"},
                      TurnsCase{"DeepBias", "26u Kool Mu Magnetics", "2", "500"},
                      TurnsCase{"MicroMetals", "-52 зеленый-голубой MicroMetals", "1", "150"},
                      TurnsCase{"Russian", "МП60 Россия", "3", "100"}),
    [](const auto& info) { return std::string(info.param.name); });

// A line whose crest reaches the output voltage cannot be boosted to it.
TEST(PfcInputs, OutputVoltageMustExceedTheHighLinesCrest)
{
    PfcDesign d;
    PfcCase c = ReadPfcCase(d);
    const double crest = std::sqrt(2.0) * c.Vac_max;
    c.Vout = crest;
    const auto at = FindRejectedPfcInput(c);
    ASSERT_TRUE(at.has_value());
    EXPECT_TRUE(at->contains(QStringLiteral("«Выходное напряжение»"))) << at->toStdString();
    EXPECT_TRUE(at->contains(QStringLiteral("374.8 В"))) << at->toStdString();
    c.Vout = std::nextafter(crest, 0.0);
    EXPECT_TRUE(FindRejectedPfcInput(c).has_value());
    c.Vout = std::nextafter(crest, 1000.0);
    EXPECT_FALSE(FindRejectedPfcInput(c).has_value());
}

struct RefusedCase {
    const char* name;
    const char* key;
    const char* value;
    const char* caption;  // empty: accepted
};

class PfcRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PfcRefused, NamesTheInput)
{
    PfcDesign d;
    d.use_D = 1;
    ASSERT_TRUE(SetPfcInput(d, QString::fromUtf8(GetParam().key), QString::fromUtf8(GetParam().value)));
    const std::optional<QString> message = FindRejectedPfcInput(ReadPfcCase(d));
    const QString caption = QString::fromUtf8(GetParam().caption);
    if (caption.isEmpty()) {
        EXPECT_FALSE(message.has_value()) << message->toStdString();
        return;
    }
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->startsWith(QStringLiteral("Расчеты прерваны.\nВ поле «") + caption + u'»'))
        << message->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PfcRefused,
    ::testing::Values(
        RefusedCase{"VacMinZero", "Vac_min", "0", "Напряжение сети, минимальное"},
        RefusedCase{"VacMaxNegative", "Vac_max", "-1", "Напряжение сети, максимальное"},
        RefusedCase{"VacMinAboveVacMax", "Vac_min", "266", "Напряжение сети, минимальное"},
        RefusedCase{"VacMinEqualVacMax", "Vac_min", "265", ""},
        RefusedCase{"FlineEmpty", "Fline", "", "Частота сети"},
        RefusedCase{"VoutText", "Vout", "abc", "Выходное напряжение"},
        RefusedCase{"VoutBelowCrest", "Vout", "374.7", "Выходное напряжение"},
        RefusedCase{"VoutAboveCrest", "Vout", "374.8", ""},
        RefusedCase{"PoutZero", "Pout", "0", "Выходная мощность"},
        RefusedCase{"PoutInfinite", "Pout", "1e999", "Выходная мощность"},
        RefusedCase{"EffZero", "eff", "0", "КПД"},
        RefusedCase{"EffAbove100", "eff", "100.01", "КПД"},
        RefusedCase{"Eff100", "eff", "100", ""},
        RefusedCase{"FrequencyZero", "F", "0", "Частота преобразования"},
        RefusedCase{"RippleNegative", "ripple", "-30", "Размах пульсации тока"},
        RefusedCase{"DensityZero", "j", "0", "Плотность тока"},
        RefusedCase{"WantedDiameterZero", "dprov", "0", "Диаметр провода"},
        RefusedCase{"StackZero", "stek", "0", "Число колец в пакете"},
        RefusedCase{"StackFour", "stek", "4", "Число колец в пакете"},
        RefusedCase{"StackThree", "stek", "3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PfcInputs, UnusedWireDiameterIsNotChecked)
{
    PfcDesign d;
    d.dprov = QStringLiteral("0");
    EXPECT_FALSE(FindRejectedPfcInput(ReadPfcCase(d)).has_value());
}

TEST(PfcInputs, CommasBecomePointsInTheTexts)
{
    PfcDesign d;
    d.Vac_min = QStringLiteral("85,5");
    d.eff = QStringLiteral("95,0");
    const PfcCase c = ReadPfcCase(d);
    EXPECT_EQ(c.Vac_min, 85.5);
    EXPECT_EQ(d.Vac_min, u"85.5");
    EXPECT_EQ(d.eff, u"95.0");
}

TEST(PfcRun, DefaultDesignCompletesOnTheShippedRing)
{
    PfcDesign d;
    const CalculatedPfc run = RunPfcCalculation(d, std::optional<CoreEntry>(D2769Ring()));
    EXPECT_TRUE(run.Completed()) << run.messages.join(u'\n').toStdString();
    EXPECT_EQ(run.core.stackCount, 3);
    EXPECT_NEAR(run.core.AeStack, 3 * 65.4, 1e-12);
    // Ipk(85 V) = √2 · 300 / (0.95 · 85); Lreq = 120.208 · (1 − 120.208 / 400) · 10 / (0.3 · Ipk).
    const double Ipk = kSqrt2 * 300.0 / (0.95 * 85.0);
    EXPECT_NEAR(run.n.low.Ipk, Ipk, 1e-12);
    const double vpk = kSqrt2 * 85.0;
    EXPECT_NEAR(run.n.Lreq, vpk * (1 - vpk / 400.0) * 10.0 / (0.3 * Ipk), 1e-9);
}

TEST(PfcRun, StopsWithTheMainWindowsMessages)
{
    // 2 kW on one ring of 125u: the bias field runs beyond the material's curve.
    PfcDesign field;
    field.Pout = QStringLiteral("2000");
    field.stek = QStringLiteral("1");
    field.mater = QStringLiteral("125u Kool Mu Magnetics");
    const CalculatedPfc fieldRun = RunPfc(field, D2769Ring());
    EXPECT_EQ(fieldRun.outcome, RunOutcome::StoppedByField);
    EXPECT_EQ(fieldRun.messages, QStringList{kFieldTooHighMessage});

    // A thick ring with a narrow window: the field stays on the curve, the winding does not fit.
    const CoreEntry small{QStringLiteral("Narrow"), QStringLiteral("30"), QStringLiteral("6"), QStringLiteral("20"),
                          QStringLiteral("240"), QStringLiteral("50")};
    PfcDesign window;
    window.mater = QStringLiteral("-8 желтый-красный MicroMetals");
    window.Pout = QStringLiteral("100");
    window.stek = QStringLiteral("1");
    const CalculatedPfc windowRun = RunPfc(window, small);
    EXPECT_EQ(windowRun.outcome, RunOutcome::StoppedByWindow);
    EXPECT_EQ(windowRun.messages, QStringList{kWindowTooSmallMessage});
    EXPECT_TRUE(windowRun.HasNumbers());

    PfcDesign unknown;
    unknown.mater = QStringLiteral("феррит");
    const CalculatedPfc materialRun = RunPfc(unknown, D2769Ring());
    EXPECT_EQ(materialRun.outcome, RunOutcome::StoppedByMaterial);
    ASSERT_EQ(materialRun.messages.size(), 1);
    EXPECT_TRUE(materialRun.messages[0].contains(QStringLiteral("«феррит»")));

    PfcDesign noCore;
    const CalculatedPfc coreRun = RunPfcCalculation(noCore, std::optional<CoreEntry>());
    EXPECT_EQ(coreRun.outcome, RunOutcome::StoppedByInput);
    ASSERT_EQ(coreRun.messages.size(), 1);
    EXPECT_TRUE(coreRun.messages[0].contains(QStringLiteral("«D 27,69»")));
}

TEST(PfcRun, WantedDiameterIsReplacedWithItsNoticeBeforeTheFillWarning)
{
    PfcDesign d;
    d.use_D = 1;
    d.dprov = QStringLiteral("0,65");
    // Strands of 0.67 mm for the low line's currents at 4 A/mm² fill more than 0.4 of the window.
    d.j = QStringLiteral("4");
    const CalculatedPfc run = RunPfc(d, D2769Ring());
    ASSERT_EQ(run.outcome, RunOutcome::CompletedWithFillWarning) << run.messages.join(u'\n').toStdString();
    EXPECT_EQ(run.messages, (QStringList{WireReplacedMessage(0.65, 0.67), kFillWarningMessage}));
    EXPECT_EQ(run.design.dprov, u"0.67");
    EXPECT_EQ(run.n.wire.dw, 0.67);
    EXPECT_NEAR(run.n.copper.Kfill,
                run.n.wire.strands * 0.352565 * run.n.turns.N / (3.141592653589793 * 14.1 * 14.1 / 4), 1e-12);
}

}  // namespace
