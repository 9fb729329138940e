// The SPICE model of a design run in ngspice: the voltage across the two pins must be that of the
// calculated L(I) and winding resistance.
#include "analysis/InductanceCurve.h"
#include "analysis/SpiceModel.h"
#include "calc/MaterialLibrary.h"

#include "SpiceTestDesigns.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One line of a wrdata file: pairs of scale and value, every value as written.
using Row = std::vector<double>;

// Runs ngspice in batch mode on a netlist that includes the model as "choke.lib" and writes its
// vectors with wrdata to "out.txt". ngspice reports a batch run with a .control block as failed even
// when it succeeded, so the run is judged by the rows it wrote.
std::vector<Row> RunNgspice(const QString& model, const QString& netlist)
{
    const QString ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
    if (ngspice.isEmpty()) {
        ADD_FAILURE() << "ngspice is not installed (scripts/install-deps.sh installs it)";
        return {};
    }
    QTemporaryDir folder;
    QFile lib(folder.filePath(QStringLiteral("choke.lib")));
    QFile cir(folder.filePath(QStringLiteral("run.cir")));
    if (!lib.open(QIODevice::WriteOnly) || !cir.open(QIODevice::WriteOnly)) return {};
    lib.write(model.toUtf8());
    cir.write(netlist.toUtf8());
    lib.close();
    cir.close();

    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(ngspice, {QStringLiteral("-b"), QStringLiteral("run.cir")});
    process.waitForFinished(60000);
    const QByteArray log = process.readAllStandardOutput() + process.readAllStandardError();

    QFile out(folder.filePath(QStringLiteral("out.txt")));
    if (!out.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "ngspice wrote no output:\n" << log.toStdString();
        return {};
    }
    std::vector<Row> rows;
    for (const QByteArray& line : out.readAll().split('\n')) {
        Row row;
        for (const QByteArray& field : line.simplified().split(' '))
            if (!field.isEmpty()) row.push_back(field.toDouble());
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// The current-inductance pairs of the model's pwl() table, in amperes and henries.
std::vector<CurvePoint> PwlPairs(const QString& model)
{
    const qsizetype start = model.indexOf(QStringLiteral("pwl(abs(i(L1)),"));
    const qsizetype end = model.indexOf(QStringLiteral(")'"), start);
    EXPECT_TRUE(start >= 0 && end > start) << model.toStdString();
    QString list = model.mid(start + 15, end - start - 15);
    list.replace(QStringLiteral("\n+"), QStringLiteral(" "));
    std::vector<double> numbers;
    for (const QString& field : list.split(u',')) numbers.push_back(field.trimmed().toDouble());
    std::vector<CurvePoint> pairs;
    for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) pairs.push_back({numbers[k], numbers[k + 1]});
    return pairs;
}

// The voltage at a current on one leg of a ramp, interpolated between the rows that bracket it.
// Rows are: time, voltage, time, current.
std::optional<double> VoltageAt(const std::vector<Row>& rows, double tFrom, double tTo, double I)
{
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const Row& a = rows[k - 1];
        const Row& b = rows[k];
        if (a[0] <= tFrom || b[0] >= tTo) continue;
        if ((a[3] - I) * (b[3] - I) > 0 || a[3] == b[3]) continue;
        const double t = (I - a[3]) / (b[3] - a[3]);
        return a[1] + t * (b[1] - a[1]);
    }
    return std::nullopt;
}

class SpiceSimulation : public ::testing::TestWithParam<ModelCase> {};

// A current ramp up to half as much again as the table's end and down to as far negative: on both
// legs the voltage less I·R, over di/dt, is L(|I|) of the calculation, and beyond the table's end
// the inductance stays at its last value.
TEST_P(SpiceSimulation, RampFollowsTheInductanceCurve)
{
    const CalculatedDesign d = CalculatedCase(GetParam());
    const SpiceModelText model = BuildSpiceModel(d, SpiceDialect::Ngspice, QStringLiteral("choke"));
    ASSERT_TRUE(model.error.isEmpty()) << model.error.toStdString();

    const Material& material = *d.material;
    const int N = d.n.turns.N;
    const auto L = [&](double I) { return InductanceAtCurrent(material, CoreOf(d), N, std::fabs(I)); };
    const double R = d.n.losses.Rw;
    const double Ipk = d.n.rated.Ipk;

    // The table ends with a flat step to twice its last current; the last point before it is its end.
    const std::vector<CurvePoint> pairs = PwlPairs(model.text);
    ASSERT_GE(pairs.size(), 3u);
    const double end = pairs[pairs.size() - 2].x;
    EXPECT_EQ(pairs.back().y, pairs[pairs.size() - 2].y);
    EXPECT_GT(end, Ipk);
    // The table runs to the last current the material's curve covers, and not beyond.
    EXPECT_FALSE(L(end * 1.001).has_value()) << end << " A";
    // The end as written, to ten digits, may lie a hair beyond the curve's last current.
    const auto Lend = L(end * (1 - 1e-9));
    ASSERT_TRUE(Lend);

    const double T = 10e-6, Imax = 1.5 * end;
    const QString netlist = QStringLiteral(
        "* ramp\n.include choke.lib\nI1 0 1 PWL(0 0 %1 %2 %3 %4)\nX1 1 2 choke\nVs 2 0 0\n"
        ".control\ntran %5 %3 0 %5\nwrdata out.txt v(1) i(Vs)\n.endc\n.end\n")
        .arg(T).arg(Imax).arg(3 * T).arg(-Imax).arg(T / 4000);
    const std::vector<Row> rows = RunNgspice(model.text, netlist);
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows.back()[0], 3 * T, 1e-9 * T) << "the run stopped before the ramp's end";
    for (const Row& row : rows)
        for (double value : row) ASSERT_TRUE(std::isfinite(value));

    const double didt = Imax / T;
    const auto measured = [&](bool up, double I) -> double {
        const auto v = up ? VoltageAt(rows, 0, T, I) : VoltageAt(rows, T, 3 * T, I);
        EXPECT_TRUE(v) << "no rows at " << I << " A";
        return v ? (*v - R * I) / (up ? didt : -didt) : 0.0;
    };
    for (const bool up : {true, false}) {
        for (int k = 1; k <= 8; ++k) {
            const double I = Ipk * k / 8;
            EXPECT_NEAR(measured(up, I), *L(I) * 1e-6, 1e-3 * *L(I) * 1e-6) << (up ? "up " : "down ") << I << " A";
        }
        for (const double I : {Ipk + 0.3 * (end - Ipk), Ipk + 0.7 * (end - Ipk)})
            EXPECT_NEAR(measured(up, I), *L(I) * 1e-6, 1e-3 * *L(I) * 1e-6) << (up ? "up " : "down ") << I << " A";
        for (const double I : {1.1 * end, 1.3 * end, 1.45 * end})
            EXPECT_NEAR(measured(up, I), *Lend * 1e-6, 1e-3 * *Lend * 1e-6) << (up ? "up " : "down ") << I << " A";
    }
    // The same inductance for a negative current, on the falling leg.
    for (const double I : {-0.25 * Ipk, -Ipk, -1.3 * end}) {
        const double expected = (-I < end ? *L(I) : *Lend) * 1e-6;
        EXPECT_NEAR(measured(false, I), expected, 1e-3 * expected) << I << " A";
    }
}

// A direct current of either sign sees only the winding's resistance.
TEST_P(SpiceSimulation, DirectCurrentSeesTheWindingResistance)
{
    const CalculatedDesign d = CalculatedCase(GetParam());
    const SpiceModelText model = BuildSpiceModel(d, SpiceDialect::Ngspice, QStringLiteral("choke"));
    const double R = d.n.losses.Rw;
    const double I = d.c.in.Inom;
    const QString netlist = QStringLiteral(
        "* dc\n.include choke.lib\nI1 0 1 DC %1\nX1 1 0 choke\nI2 0 2 DC %2\nX2 2 0 choke\n"
        ".control\nop\nwrdata out.txt v(1) v(2)\n.endc\n.end\n")
        .arg(I).arg(-I);
    const std::vector<Row> rows = RunNgspice(model.text, netlist);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 4u);
    EXPECT_NEAR(rows[0][1], I * R, 1e-3 * I * R);
    EXPECT_NEAR(rows[0][3], -I * R, 1e-3 * I * R);
}

INSTANTIATE_TEST_SUITE_P(Designs, SpiceSimulation, ::testing::ValuesIn(ModelCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The inductance the simulator sees at 0 A and at the rated current is what the window shows:
// L0 35.041 µH and Lnom 21.295 µH for the worked example, Rw 10.351 mΩ.
TEST(SpiceSimulation, WorkedExampleShowsItsInductancesWithoutAndWithCurrent)
{
    const CalculatedDesign d = CalculatedCase(ModelCases().front());
    const SpiceModelText model = BuildSpiceModel(d, SpiceDialect::Ngspice, QStringLiteral("choke"));
    const double T = 10e-6, Imax = 20.0, R = 10.351e-3;
    // Up to 20 A and down again: 0 A and 10 A fall inside the falling leg.
    const QString netlist = QStringLiteral(
        "* worked\n.include choke.lib\nI1 0 1 PWL(0 0 %1 %2 %3 -1)\nX1 1 2 choke\nVs 2 0 0\n"
        ".control\ntran %4 %3 0 %4\nwrdata out.txt v(1) i(Vs)\n.endc\n.end\n")
        .arg(T).arg(Imax).arg(T + T * 21 / 20).arg(T / 4000);
    const std::vector<Row> rows = RunNgspice(model.text, netlist);
    ASSERT_FALSE(rows.empty());
    const double didt = -Imax / T;
    const auto L_uH = [&](double I) {
        const auto v = VoltageAt(rows, T, 3 * T, I);
        EXPECT_TRUE(v);
        return v ? (*v - R * I) / didt * 1e6 : 0.0;
    };
    EXPECT_NEAR(L_uH(0.0), 35.041, 35.041 * 1e-3);
    EXPECT_NEAR(L_uH(10.0), 21.295, 21.295 * 1e-3);
}

}  // namespace
