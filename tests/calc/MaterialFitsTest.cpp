#include "calc/CalculationRun.h"
#include "calc/MagneticDesign.h"
#include "calc/MaterialFits.h"
#include "calc/MaterialLibrary.h"
#include "calc/Messages.h"
#include "calc/Permeability.h"

#include "Designs.h"
#include "RunRecorder.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Material& Named(const char* name)
{
    const std::shared_ptr<const Material> m = FindMaterial(QString::fromUtf8(name));
    EXPECT_TRUE(m && m->name == QString::fromUtf8(name)) << name;
    return *m;  // the library keeps it
}

// The fields of one CSV line; a field in double quotes may hold commas.
QStringList CsvFields(const QString& line)
{
    QStringList fields{QString()};
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields << QString();
        else
            fields.back() += c;
    }
    return fields;
}

double NumberOrZero(const QString& text) { return text.isEmpty() ? 0.0 : text.toDouble(); }

// The program's fit materials are the rows of the shipped CSV, field by field, in its order.
TEST(MaterialFits, BuiltInDataEqualsTheCsv)
{
    QFile file(QStringLiteral(KALVEX_SHARED_DATA_DIR "/material-fits.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList heading = CsvFields(lines.takeFirst());
    const auto column = [&](const QStringList& fields, const char* name) {
        return fields[heading.indexOf(QString::fromLatin1(name))];
    };
    const std::span<const Material> fits = MaterialLibrary().subspan(kTableMaterials);
    ASSERT_EQ(fits.size(), std::size_t(lines.size()));
    ASSERT_EQ(MaterialFitRows().size(), std::size_t(lines.size()));
    const QStringList temperatureForms{QString(), QStringLiteral("poly4"), QStringLiteral("ratio2"), QStringLiteral("ppm")};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList f = CsvFields(lines[i]);
        ASSERT_EQ(f.size(), heading.size()) << i;
        const Material& m = fits[std::size_t(i)];
        SCOPED_TRACE(m.name.toStdString());
        EXPECT_EQ(m.name, column(f, "name"));
        EXPECT_EQ(m.maker, column(f, "maker"));
        EXPECT_EQ(m.family, column(f, "family"));
        EXPECT_EQ(m.mui, column(f, "mu_i").toDouble());
        EXPECT_EQ(m.bias.a, column(f, "bias_a").toDouble());
        EXPECT_EQ(m.bias.b, column(f, "bias_b").toDouble());
        EXPECT_EQ(m.bias.c, column(f, "bias_c").toDouble());
        EXPECT_EQ(m.lossKind, column(f, "loss_form") == u"power" ? LossKind::PowerLaw : LossKind::FourTermGaussHertz);
        EXPECT_TRUE(column(f, "loss_form") == u"power" || column(f, "loss_form") == u"four-term");
        EXPECT_EQ(m.lossCoef, (std::array<double, 4>{NumberOrZero(column(f, "loss_a")), NumberOrZero(column(f, "loss_b")),
                                                     NumberOrZero(column(f, "loss_c")), NumberOrZero(column(f, "loss_d"))}));
        EXPECT_EQ(m.Bsat_T, column(f, "Bsat_T").isEmpty() ? std::nullopt : std::optional(column(f, "Bsat_T").toDouble()));
        EXPECT_EQ(m.curie_C, column(f, "curie_C").isEmpty() ? std::nullopt : std::optional(column(f, "curie_C").toDouble()));
        EXPECT_EQ(int(m.temperature.form), temperatureForms.indexOf(column(f, "temp_form")));
        EXPECT_EQ(m.temperature.coef,
                  (std::array<double, 5>{NumberOrZero(column(f, "temp_a")), NumberOrZero(column(f, "temp_b")),
                                         NumberOrZero(column(f, "temp_c")), NumberOrZero(column(f, "temp_d")),
                                         NumberOrZero(column(f, "temp_e"))}));
        EXPECT_EQ(m.source, column(f, "source"));
        EXPECT_EQ(m.model, MaterialModel::Fit);
        EXPECT_TRUE(m.fragment.isEmpty());
    }
}

struct FractionCase {
    const char* name;
    const char* material;
    double H_Apm;
    double fraction;  // worked by hand from the CSV's coefficients
    double tolerance;
};

class FitFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FitFraction, MatchesHandWorkedPoints)
{
    const FractionCase& c = GetParam();
    const auto f = PermeabilityFraction(Named(c.material), c.H_Apm);
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(*f, c.fraction, c.tolerance);
}

// 100 Oe: Kool Mu 60u 1 / (0.01 + 2.14172e-6 · 100^1.85528) = 47.62 %; MPP 60u with 1.16527e-7 and
// 2.43596, 53.54 %. At 0 every fit keeps all of mui (a = 0.01); a negative field as its positive.
INSTANTIATE_TEST_SUITE_P(
    Points, FitFraction,
    ::testing::Values(FractionCase{"KoolMu60At100Oe", "Kool Mu 60u Magnetics", 7957.74715459, 0.4762, 5e-5},
                      FractionCase{"Mpp60At100Oe", "MPP 60u Magnetics", 7957.74715459, 0.5354, 5e-5},
                      FractionCase{"KoolMu60AtNoField", "Kool Mu 60u Magnetics", 0.0, 1.0, 0.0},
                      FractionCase{"KoolMu60AtMinus100Oe", "Kool Mu 60u Magnetics", -7957.74715459, 0.4762, 5e-5}),
    [](const auto& info) { return std::string(info.param.name); });

// Mix -26 at 1000 G and 100 kHz: 1e5 / (1e9/1e9 + 1.1e8/1000^2.3 + 1.9e6/1000^1.65) + 1.9e-13 · 1000² · 1e5²
// = 1e5 / (1 + 13.848 + 21.318) + 1900 = 2765.0 + 1900 mW/cm³.
TEST(FitLoss, FourTermInGaussAndHertzMatchesTheWorkedFigure)
{
    EXPECT_NEAR(CoreLossDensity(Named("Mix -26 Micrometals"), 0.1, 100), 4665.0, 0.5);
    EXPECT_EQ(CoreLossDensity(Named("Mix -26 Micrometals"), 0.0, 100), 0.0);
    // Kool Mu 60u by its power law: 44.3 · 0.1^1.988 · 100^1.541 = 44.3 · 0.010280 · 1207.8 = 550.05 mW/cm³.
    EXPECT_NEAR(CoreLossDensity(Named("Kool Mu 60u Magnetics"), 0.1, 100), 550.05, 0.01);
}

// The table's -26 holds the same four terms converted to tesla and kilohertz, its coefficients
// rounded: both give the same loss to that rounding over the whole working range.
TEST(FitLoss, TableMinus26AgreesWithMix26ToRounding)
{
    const Material& table = MaterialLibrary()[2];
    const Material& fit = Named("Mix -26 Micrometals");
    ASSERT_EQ(table.name, QStringLiteral("-26 желтый-белый MicroMetals"));
    for (double B : {0.005, 0.02, 0.1, 0.3})
        for (double F : {10.0, 100.0, 500.0}) {
            const double a = CoreLossDensity(table, B, F), b = CoreLossDensity(fit, B, F);
            EXPECT_NEAR(a / b, 1.0, 2e-4) << B << " T, " << F << " kHz";
        }
}

// A fit is used up to 25,600 A/m inclusive; the first field beyond it stops as a table's curve end does.
TEST(FitFieldStop, At25600AndOnBothSides)
{
    const Material& m = Named("Kool Mu 60u Magnetics");
    EXPECT_TRUE(PermeabilityFraction(m, 25600.0).has_value());
    EXPECT_TRUE(PermeabilityFraction(m, std::nextafter(25600.0, 0.0)).has_value());
    EXPECT_FALSE(PermeabilityFraction(m, std::nextafter(25600.0, 1e9)).has_value());
    EXPECT_FALSE(PermeabilityFraction(m, std::nan("")).has_value());
    EXPECT_EQ(CurveEndField(m), 25600.0);

    // 256 turns at 100 A on a 1 m path: exactly 25,600 A/m.
    const MagneticCore core{100.0, 1000.0};
    ASSERT_EQ(FieldStrength(256, 100.0, core), 25600.0);
    ASSERT_GT(FieldStrength(256, std::nextafter(100.0, 1e9), core), 25600.0);
    EXPECT_TRUE(TurnsAt(256, m, core, 100.0).has_value());
    EXPECT_TRUE(TurnsAt(256, m, core, std::nextafter(100.0, 0.0)).has_value());
    EXPECT_FALSE(TurnsAt(256, m, core, std::nextafter(100.0, 1e9)).has_value());

    // A whole run far beyond the curve shows the field message, as with a table material.
    ChokeDesign d = WorkedExampleDesign();
    d.mater = m.name;
    d.Inom = QStringLiteral("1000");
    RunRecorder recorder;
    EXPECT_EQ(RunCalculation(d, recorder).outcome, RunOutcome::StoppedByField);
    EXPECT_EQ(recorder.messages, QStringList{kFieldTooHighMessage});
}

// B(H) of a fit: 257 entries every 100 A/m, the trapezoids of mu0·mui·f(H), filled to 25,600 A/m.
TEST(FitFieldStop, BHTableIsFilledToItsLastEntry)
{
    const Material& m = Named("Kool Mu 60u Magnetics");
    const BHTable& t = *MaterialBHTable(m);
    EXPECT_EQ(t.kmax, 256);
    EXPECT_EQ(t.B_T[0], 0.0);
    const auto y = [&](double H) { return kMu0_uHpm * 60 * *PermeabilityFraction(m, H); };
    EXPECT_NEAR(t.B_T[1], (y(0) + y(100)) / 2 * 1e-4, 1e-15);
    EXPECT_NEAR(t.B_T[256] - t.B_T[255], (y(25500) + y(25600)) / 2 * 1e-4, 1e-15);
    // About 100 Oe the fraction is near 47.6 %: the step from 7900 to 8000 A/m is the mean of
    // mu0·60·f at both ends, 35.94168 µT per A/m (worked apart from the program).
    EXPECT_NEAR((t.B_T[80] - t.B_T[79]) / 100e-6, 35.94168, 1e-5);
}

struct FitDesignCase {
    const char* name;
    const char* material;
    const char* N;
    double Lnom_uH, Bmax_T, Pcore_W, dT_K;
};

class FitDesign : public ::testing::TestWithParam<FitDesignCase> {};

// The worked example's inputs on fit materials, against tests/calc/fit_design_reference.py: the
// same documented rules written anew in Python.
TEST_P(FitDesign, AgreesWithAnIndependentCalculation)
{
    const FitDesignCase& c = GetParam();
    ChokeDesign d = WorkedExampleDesign();
    d.mater = QString::fromUtf8(c.material);
    RunRecorder recorder;
    const CalculatedDesign run = RunCalculation(d, recorder);
    ASSERT_EQ(run.outcome, RunOutcome::Completed);
    EXPECT_EQ(run.material->name, d.mater);
    EXPECT_EQ(d.result.N, QString::fromUtf8(c.N));
    EXPECT_NEAR(run.n.rated.Lnom, c.Lnom_uH, 1e-8);
    EXPECT_NEAR(run.n.rated.Bmax, c.Bmax_T, 1e-8);
    EXPECT_NEAR(run.n.losses.Pcore, c.Pcore_W, 1e-8);
    EXPECT_NEAR(run.n.losses.dT, c.dT_K, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Materials, FitDesign,
    ::testing::Values(FitDesignCase{"KoolMuMax60PowerLaw", "Kool Mu MAX 60u Magnetics", "17", 21.033452979, 0.220152876,
                                    0.15159682, 22.419607756},
                      FitDesignCase{"Mix26FourTerms", "Mix -26 Micrometals", "18", 21.647393209, 0.254921267, 1.222111407,
                                    42.445826067}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
