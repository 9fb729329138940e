// The text of the SPICE model: LTspice's flux form read back and evaluated, the header, the names.
#include "analysis/InductanceCurve.h"
#include "analysis/SpiceModel.h"
#include "calc/MaterialLibrary.h"

#include "SpiceTestDesigns.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Evaluates an LTspice expression of x with + - * /, parentheses, numbers and the functions
// sgn, abs, min, max and table (linear between its pairs, the end values outside them).
class Expression {
public:
    Expression(QString text, double x) : m_text(std::move(text)), m_x(x) {}

    double Evaluate()
    {
        const double value = Sum();
        if (m_at != m_text.size()) Fail("text after the expression");
        return value;
    }

    bool failed = false;

private:
    void Fail(const char* what)
    {
        if (!failed) ADD_FAILURE() << what << " at " << m_at << " in " << m_text.left(200).toStdString();
        failed = true;
        m_at = m_text.size();
    }
    bool Take(QChar c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    double Sum()
    {
        double value = Product();
        while (!failed) {
            if (Take(u'+'))
                value += Product();
            else if (Take(u'-'))
                value -= Product();
            else
                break;
        }
        return value;
    }
    double Product()
    {
        double value = Factor();
        while (!failed) {
            if (Take(u'*'))
                value *= Factor();
            else if (Take(u'/'))
                value /= Factor();
            else
                break;
        }
        return value;
    }
    std::vector<double> Arguments()
    {
        std::vector<double> args;
        if (!Take(u'(')) Fail("no '('");
        do args.push_back(Sum());
        while (!failed && Take(u','));
        if (!Take(u')')) Fail("no ')'");
        return args;
    }
    double Factor()
    {
        if (Take(u'-')) return -Factor();
        if (Take(u'+')) return Factor();
        if (Take(u'(')) {
            const double value = Sum();
            if (!Take(u')')) Fail("no ')'");
            return value;
        }
        static const QRegularExpression number(QStringLiteral("^[0-9]*\\.?[0-9]+(e[+-]?[0-9]+)?"));
        static const QRegularExpression name(QStringLiteral("^[a-z]+"));
        if (const auto m = number.match(QStringView(m_text).mid(m_at)); m.hasMatch()) {
            m_at += m.capturedLength();
            return m.captured().toDouble();
        }
        const auto m = name.match(QStringView(m_text).mid(m_at));
        if (!m.hasMatch()) {
            Fail("no operand");
            return 0;
        }
        m_at += m.capturedLength();
        const QString f = m.captured();
        if (f == u"x") return m_x;
        const std::vector<double> a = Arguments();
        if (failed) return 0;
        if (f == u"sgn" && a.size() == 1) return a[0] > 0 ? 1.0 : a[0] < 0 ? -1.0 : 0.0;
        if (f == u"abs" && a.size() == 1) return std::fabs(a[0]);
        if (f == u"min" && a.size() == 2) return std::min(a[0], a[1]);
        if (f == u"max" && a.size() == 2) return std::max(a[0], a[1]);
        if (f == u"table" && a.size() >= 5 && a.size() % 2 == 1) return Table(a);
        Fail("unknown function or argument count");
        return 0;
    }
    static double Table(const std::vector<double>& a)
    {
        const double x = a[0];
        const std::size_t pairs = (a.size() - 1) / 2;
        if (x <= a[1]) return a[2];
        for (std::size_t k = 1; k < pairs; ++k) {
            const double x0 = a[2 * k - 1], y0 = a[2 * k], x1 = a[2 * k + 1], y1 = a[2 * k + 2];
            if (!(x1 > x0)) ADD_FAILURE() << "table currents do not rise at " << x0;
            if (x <= x1) return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        }
        return a.back();
    }

    QString m_text;
    double m_x;
    qsizetype m_at = 0;
};

// The expression in Flux={…} of the inductor line, continuation lines joined, blanks dropped.
QString FluxExpression(const QString& model)
{
    QString joined = model;
    joined.replace(QStringLiteral("\n+"), QStringLiteral(" "));
    static const QRegularExpression line(QStringLiteral("^L1 3 2 Flux=\\{(.*)\\} Rser=0$"),
                                         QRegularExpression::MultilineOption);
    const auto m = line.match(joined);
    EXPECT_TRUE(m.hasMatch()) << model.right(300).toStdString();
    return m.captured(1).remove(u' ');
}

// The integral of L(I) from 0 A, V·s: Simpson's rule over the calculation's own L(I), which stays at
// its value at `end` beyond it.
double FluxByIntegration(const std::function<double(double)>& L_uH, double I, double end)
{
    const int steps = 20000;
    const double h = I / steps;
    double sum = L_uH(0) + L_uH(std::min(I, end));
    for (int k = 1; k < steps; ++k) sum += (k % 2 ? 4 : 2) * L_uH(std::min(k * h, end));
    return sum * h / 3 * 1e-6;
}

class LTspiceFlux : public ::testing::TestWithParam<ModelCase> {};

// The flux form read back: odd in the current, the integral of L(I) up to the table's end and
// growing with the last inductance beyond it; its slope is L(I) within the table's half step.
TEST_P(LTspiceFlux, IsTheIntegralOfTheInductance)
{
    const CalculatedDesign d = CalculatedCase(GetParam());
    const SpiceModelText model = BuildSpiceModel(d, SpiceDialect::LTspice, QStringLiteral("choke"));
    ASSERT_TRUE(model.error.isEmpty()) << model.error.toStdString();
    const QString expression = FluxExpression(model.text);
    const auto flux = [&](double I) {
        Expression e(expression, I);
        return e.Evaluate();
    };

    const Material& material = *d.material;
    const int N = d.n.turns.N;
    const auto L_uH = [&](double I) { return InductanceAtCurrent(material, CoreOf(d), N, I).value_or(NAN); };
    const double Ipk = d.n.rated.Ipk;
    // Where the table of the other dialect ends; both dialects tabulate the same span.
    const QString ngspice = BuildSpiceModel(d, SpiceDialect::Ngspice, QStringLiteral("choke")).text;
    const QStringList lastPairs = ngspice.section(QStringLiteral(")'"), 0, 0).split(u',');
    // The end as written, to ten digits, may lie a hair beyond the curve's last current.
    const double end = lastPairs[lastPairs.size() - 4].trimmed().toDouble() * (1 - 1e-9);
    ASSERT_GT(end, Ipk);
    ASSERT_FALSE(std::isnan(L_uH(end)));

    EXPECT_EQ(flux(0.0), 0.0);
    for (const double I : {0.25 * Ipk, 0.5 * Ipk, Ipk, 0.5 * (Ipk + end), end, 1.3 * end, 3 * end}) {
        const double expected = FluxByIntegration(L_uH, I, end);
        EXPECT_NEAR(flux(I), expected, 1e-3 * expected) << I << " A";
        EXPECT_EQ(flux(-I), -flux(I)) << I << " A";
    }
    // The slope is the chord of a table step, which changes L by 0.5 % at most.
    for (const double I : {0.01 * Ipk, 0.5 * Ipk, Ipk, 0.5 * (Ipk + end), 1.3 * end}) {
        const double h = 1e-5 * end;
        const double slope_uH = (flux(I + h) - flux(I - h)) / (2 * h) * 1e6;
        const double expected = L_uH(std::min(I, end));
        EXPECT_NEAR(slope_uH, expected, 3e-3 * expected) << I << " A";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, LTspiceFlux, ::testing::ValuesIn(ModelCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Both dialects: a comment header with the design's inputs and results, then the subcircuit with its
// two pins and the winding's resistance; a line break in a design text stays inside the comment.
TEST(SpiceModelText, HeaderHoldsTheDesignAndNothingLeaksFromIt)
{
    CalculatedDesign d = CalculatedCase(ModelCases().front());
    d.design.core = QStringLiteral("Ring\nR1 1 2 0\r\n.end\tx");
    for (const SpiceDialect dialect : {SpiceDialect::Ngspice, SpiceDialect::LTspice}) {
        const QString text = BuildSpiceModel(d, dialect, QStringLiteral("L_out")).text;
        const QStringList lines = text.split(u'\n');
        const qsizetype subckt = lines.indexOf(QStringLiteral(".subckt L_out 1 2"));
        ASSERT_GT(subckt, 0) << text.toStdString();
        for (qsizetype k = 0; k < subckt; ++k) EXPECT_TRUE(lines[k].startsWith(u'*')) << lines[k].toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("*   Магнитопровод: Ring R1 1 2 0  .end x")));
        // The captions are spelt right, not copied from the main window's labels.
        EXPECT_TRUE(lines.contains(QStringLiteral("*   Индуктивность дросселя: 20 мкГн")));
        EXPECT_TRUE(lines.contains(QStringLiteral("*   Индуктивность дросселя: 21.295 мкГн")));
        EXPECT_TRUE(lines.contains(QStringLiteral("*   Внутренний диаметр: 14.1 мм")));
        EXPECT_FALSE(text.contains(QStringLiteral("Внутрнний")) || text.contains(QStringLiteral("диамтр")));
        EXPECT_TRUE(lines.contains(QStringLiteral("*   Примерное сопротивление провода: 10.351 мОм")));
        EXPECT_TRUE(lines.contains(QStringLiteral("*   Ожидаемая температура перегрева: 41 °C")));
        ASSERT_TRUE(lines[subckt + 1].startsWith(QStringLiteral("R1 1 3 0.01035")));
        EXPECT_NEAR(lines[subckt + 1].mid(7).toDouble(), 10.351e-3, 0.0005e-3);
        EXPECT_TRUE(lines[subckt + 2].startsWith(QStringLiteral("L1 3 2 ")));
        EXPECT_TRUE(text.endsWith(QStringLiteral(".ends L_out\n")));
    }
}

// No model of a run that stopped, with the run's reason.
TEST(SpiceModelText, NoModelOfAStoppedRun)
{
    ChokeDesign design = WorkedExampleDesign();
    design.L = QStringLiteral("1e9");  // the field runs beyond the material's curve
    RunRecorder recorder;
    const CalculatedDesign stopped = RunCalculation(design, recorder);
    ASSERT_EQ(stopped.outcome, RunOutcome::StoppedByField);
    const SpiceModelText model = BuildSpiceModel(stopped, SpiceDialect::Ngspice, QStringLiteral("choke"));
    EXPECT_TRUE(model.text.isEmpty());
    EXPECT_TRUE(model.error.startsWith(QStringLiteral("Модель SPICE не построена.\n"))) << model.error.toStdString();
    EXPECT_TRUE(BuildSpiceModel(stopped, SpiceDialect::LTspice, {}).error.contains(QStringLiteral("Напряженность")));
}

TEST(SpiceModelText, DialectNames)
{
    EXPECT_EQ(SpiceDialectNamed(QStringLiteral("ngspice")), SpiceDialect::Ngspice);
    EXPECT_EQ(SpiceDialectNamed(QStringLiteral("LTspice")), SpiceDialect::LTspice);
    EXPECT_EQ(SpiceDialectNamed(QStringLiteral("pspice")), std::nullopt);
    EXPECT_EQ(SpiceDialectNamed(QString()), std::nullopt);
}

struct NameCase {
    const char* name;
    const char* file;
    const char* subcircuit;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class SubcircuitName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SubcircuitName, FromTheFileName)
{
    EXPECT_EQ(SubcircuitNameForFile(QString::fromUtf8(GetParam().file)), QString::fromUtf8(GetParam().subcircuit));
}

INSTANTIATE_TEST_SUITE_P(Files, SubcircuitName,
                         ::testing::Values(NameCase{"Plain", "Lout.lib", "Lout"},
                                           NameCase{"InAFolder", "models/out.choke.cir", "out_choke"},
                                           NameCase{"Punctuation", "L1-out (2).lib", "L1_out_2"},
                                           NameCase{"OwnUnderscores", "_l__1_.lib", "_l__1_"},
                                           NameCase{"Cyrillic", "дроссель.lib", "choke"},
                                           NameCase{"CyrillicThenDigit", "дроссель 2.lib", "choke_2"},
                                           NameCase{"LeadingDigit", "2x.cir", "choke_2x"},
                                           NameCase{"NoBaseName", ".lib", "choke"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
