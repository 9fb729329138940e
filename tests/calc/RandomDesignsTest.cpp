// Thousands of designs drawn over wide ranges, sensible and absurd: every run must end either with
// every result text finite and well formed, or with one clear stop message and empty results.
#include "calc/CalculationRun.h"
#include "calc/MaterialLibrary.h"
#include "calc/Messages.h"
#include "cores/CoreEntry.h"

#include "RunRecorder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

namespace {

// Draws random choke designs from one seeded generator, so the same seed always replays the same
// sequence. Each Next call consumes a varying number of random values, so changing or adding any
// draw shifts every design after it.
class DesignDraw {
public:
    explicit DesignDraw(std::uint64_t seed) : rng_(seed) {}

    // Fills each numeric text input with a Decimal draw over its own range. The stack count comes
    // from a fixed list that includes empty, negative, non-numeric and overflowing entries. The
    // ring comes from Core and is copied in through TakeCoreValues.
    ChokeDesign Next()
    {
        ChokeDesign d;
        d.L = Decimal(1, 5000);
        d.Inom = Decimal(0.1, 100);
        d.Imin = Decimal(0.01, 20);
        d.Uimp = Decimal(1, 400);
        d.Udc = Decimal(0.5, 200);
        d.F = Decimal(1, 1000);
        d.j = Decimal(1, 15);
        d.dprov = Decimal(0.03, 3);
        d.stek = Pick({u"", u"0", u"1", u"2", u"3", u"5", u"-1", u"abc", u"99999999999"});
        const auto library = MaterialLibrary();
        // In 5% of draws the material is a fixed name rather than a library entry; otherwise every
        // library entry is equally likely.
        d.mater = Chance(0.05) ? QStringLiteral("Феррит") : library[Uniform(0, int(library.size()) - 1)].name;
        // Mostly 0 or 1, but 5% of draws fall anywhere in -1..5 to reach values beyond the two
        // usual ones.
        d.another = Chance(0.05) ? Uniform(-1, 5) : Uniform(0, 1);
        d.use_D = Uniform(0, 1);
        d.us_Imin = Uniform(0, 1);
        TakeCoreValues(d, Core());
        return d;
    }

private:
    // Both bounds are inclusive, as std::uniform_int_distribution defines them.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    // Uniform in log space, so small values are as likely as large ones per decade. For lo=1,
    // hi=5000 a draw falls below 10 in about 27% of cases (ln 10 / ln 5000); a plain uniform draw
    // would fall there in about 0.18%.
    double LogUniform(double lo, double hi)
    {
        return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng_));
    }
    QString Pick(std::initializer_list<const char16_t*> texts)
    {
        return QString::fromUtf16(texts.begin()[Uniform(0, int(texts.size()) - 1)]);
    }

    // Mostly a sensible value, sometimes an edge: zero, negative, huge, tiny, comma, garbage.
    QString Decimal(double lo, double hi)
    {
        // Five of the twenty equally likely branches give edge values, 5% each. The remaining 75%
        // are sensible values with five significant digits.
        switch (Uniform(0, 19)) {
        case 0: return Pick({u"0", u"", u"abc", u"-0"});
        case 1: return QString::number(-LogUniform(lo, hi), 'g', 6);
        // 1e999 and -1e999 lie beyond the largest double, so parsing them overflows.
        case 2: return Pick({u"1e6", u"1e30", u"1e300", u"1e999", u"-1e999"});
        // 4.9e-324 is the smallest positive subnormal double.
        case 3: return Pick({u"1e-6", u"1e-30", u"1e-300", u"4.9e-324"});
        // Three decimals with the point replaced by a comma, so 12.345 becomes 12,345.
        case 4: return QString::number(LogUniform(lo, hi), 'f', 3).replace(u'.', u',');
        default: return QString::number(LogUniform(lo, hi), 'g', 5);
        }
    }

    CoreEntry Core()
    {
        // 80% of rings are plausible. ID is 30–70% of OD, Ae is the ring's rectangular section
        // times 0.85, and le is the mean circumference. For example, OD 30, ID 15, H 10 gives Ae =
        // 7.5·10·0.85 = 63.75 and le ≈ 70.69.
        if (Chance(0.8)) {
            const double OD = LogUniform(5, 150);
            const double ID = OD * std::uniform_real_distribution<double>(0.3, 0.7)(rng_);
            const double H = LogUniform(2, 40);
            const double Ae = (OD - ID) / 2 * H * 0.85;
            const double le = 3.14159 * (OD + ID) / 2;
            return {QStringLiteral("R"), QString::number(OD), QString::number(ID), QString::number(H),
                    QString::number(Ae), QString::number(le)};
        }
        // Absurd rings: zeros, inverted diameters, giant and microscopic sizes, text that is no number.
        const auto value = [this] { return Pick({u"0", u"-5", u"1e-6", u"1e6", u"1e300", u"12,5", u"x", u"30"}); };
        // Each of the five values is drawn on its own, so ID may exceed OD, or any size may be
        // zero or text.
        return {QStringLiteral("X"), value(), value(), value(), value(), value()};
    }

    std::mt19937_64 rng_;
};

// Each pattern is anchored at both ends and allows digits only. A minus sign, exponent, comma,
// "nan" or "inf" therefore fails every one of them.
const QRegularExpression kThreeDecimals(QStringLiteral("^\\d+\\.\\d{3}$"));
const QRegularExpression kTwoDecimals(QStringLiteral("^\\d+\\.\\d{2}$"));
const QRegularExpression kOneDecimal(QStringLiteral("^\\d+\\.\\d$"));
const QRegularExpression kWhole(QStringLiteral("^\\d+$"));
// Unlike kWhole, this rejects zero and leading zeros, so N and strands must be at least 1.
const QRegularExpression kCount(QStringLiteral("^[1-9]\\d*$"));

void ExpectWellFormed(const ResultTexts& r, const QString& context)
{
    const auto expectMatch = [&](const QString& text, const QRegularExpression& form, const char* field) {
        EXPECT_TRUE(form.match(text).hasMatch()) << field << " = \"" << text.toStdString() << "\" in "
                                                 << context.toStdString();
    };
    // The twelve three-decimal fields are walked through pointers, so one loop covers them, each
    // with its own name for the failure text.
    for (const auto& [text, field] : {std::pair{&r.Lnom, "Lnom"}, {&r.L0, "L0"}, {&r.Bmax, "Bmax"}, {&r.Ipk, "Ipk"},
                                      {&r.dI, "dI"}, {&r.Jmax, "Jmax"}, {&r.Kfill, "Kfill"}, {&r.Pcore, "Pcore"},
                                      {&r.Pwind, "Pwind"}, {&r.Ptot, "Ptot"}, {&r.lw, "lw"}, {&r.Rw, "Rw"}})
        expectMatch(*text, kThreeDecimals, field);
    expectMatch(r.dw, kTwoDecimals, "dw");
    expectMatch(r.mue, kOneDecimal, "mue");
    expectMatch(r.AL, kOneDecimal, "AL");
    expectMatch(r.dT, kWhole, "dT");
    expectMatch(r.N, kCount, "N");
    expectMatch(r.strands, kCount, "strands");
    EXPECT_TRUE(r.LnomUnit == u"мкГн" || r.LnomUnit == u"мГн") << context.toStdString();
    EXPECT_TRUE(r.L0Unit == u"мкГн" || r.L0Unit == u"мГн") << context.toStdString();
    EXPECT_TRUE(r.RwUnit == u"Ом" || r.RwUnit == u"мОм" || r.RwUnit == u"мкОм") << context.toStdString();
}

// Builds a one-line text of every input and the five core texts, so a failing draw can be
// reproduced by hand.
QString Describe(const ChokeDesign& d)
{
    // The multi-string arg overload takes at most nine arguments. The later calls each fill the
    // lowest remaining marker, %10 through %18.
    return QStringLiteral("L=%1 Inom=%2 Imin=%3 Uimp=%4 Udc=%5 F=%6 j=%7 dprov=%8 stek=%9 mater=%10 another=%11 "
                          "use_D=%12 us_Imin=%13 core=%14/%15/%16/%17/%18")
        .arg(d.L, d.Inom, d.Imin, d.Uimp, d.Udc, d.F, d.j, d.dprov, d.stek)
        .arg(d.mater)
        .arg(d.another)
        .arg(d.use_D)
        .arg(d.us_Imin)
        .arg(d.coreText.OD, d.coreText.ID, d.coreText.H, d.coreText.Ae, d.coreText.le);
}

TEST(RandomDesigns, EveryRunEndsCompletedOrWithOneClearStop)
{
    // The fixed seed makes every run draw the same 20,000 designs.
    DesignDraw draw(20261216);
    int completed = 0;
    // The loop ends at the first failed expectation, so one bad draw does not repeat its failure
    // across thousands of designs.
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        ChokeDesign d = draw.Next();
        const QString context = Describe(d);
        RunRecorder recorder;
        const RunOutcome outcome = RunCalculation(d, recorder).outcome;
        // Every run, completed or stopped, must refresh exactly once.
        EXPECT_EQ(recorder.events.count(QStringLiteral("refresh")), 1) << context.toStdString();
        QStringList stops = recorder.messages;
        // Notices that a wanted wire diameter was replaced are removed before counting stops,
        // since they accompany runs that still complete.
        stops.removeIf([](const QString& m) { return m.startsWith(u"Указанный желаемый диаметр"); });
        if (IsCompleted(outcome)) {
            ++completed;
            ExpectWellFormed(d.result, context);
            // IsCompleted accepts more outcomes than plain Completed. Those other completing
            // outcomes must leave exactly one remaining message; plain Completed must leave none.
            EXPECT_EQ(stops.size(), outcome == RunOutcome::Completed ? 0 : 1) << context.toStdString();
        } else {
            EXPECT_EQ(stops.size(), 1) << context.toStdString();
            EXPECT_TRUE(d.result.empty()) << context.toStdString();
        }
        for (const QString& m : recorder.messages) {
            // Checks every message, including the removed notices, for unformatted non-finite
            // numbers.
            EXPECT_FALSE(m.contains(u"nan") || m.contains(u"inf")) << m.toStdString() << " in " << context.toStdString();
            EXPECT_FALSE(m.isEmpty());
        }
    }
    // The draw must reach the calculation often, not only its refusals.
    EXPECT_GT(completed, 2000);
}

}  // namespace
