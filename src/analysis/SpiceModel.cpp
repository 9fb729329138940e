#include "analysis/SpiceModel.h"

#include "analysis/DesignTable.h"
#include "analysis/InductanceTable.h"
#include "calc/NumberFormat.h"
#include "calc/Permeability.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The lines between table points stay within 0.01 % of L(I). A flux-linkage table also keeps each
// step of L below 0.5 %: the simulator takes the chord of the flux as the inductance of a step.
constexpr TableTolerance kInductanceTolerance{1e-4, 0.0};
constexpr TableTolerance kFluxTolerance{1e-4, 5e-3};

constexpr int kPairsPerLine = 4;

// A number as both simulators read it: a point, an exponent, ten significant digits.
QString Number(double value) { return QString::number(value, 'g', 10); }

// A text inside a comment line: a line break would end the comment and turn the rest into circuit.
QString CommentText(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85)) c = u' ';
    return text;
}

struct ModelParts {
    const SpiceChoke& choke;
    InductanceTable table;
    double Rw_Ohm = 0;
};

QString Header(const ModelParts& m, SpiceDialect dialect, const QString& name)
{
    const CurvePoint& last = m.table.points.back();
    const auto [Lend, LendUnit] = InductanceText(last.y);
    const auto [Rw, RwUnit] = ResistanceText(m.Rw_Ohm);
    const QString dialectName = dialect == SpiceDialect::Ngspice ? QStringLiteral("ngspice") : QStringLiteral("LTspice");

    QStringList lines;
    lines << QCoreApplication::translate("Spice", "Дроссель Kalvex, модель для %1: подсхема %2 с двумя выводами").arg(dialectName, name)
          << QCoreApplication::translate("Spice", "Подключение: X1 <вывод 1> <вывод 2> %1").arg(name)
          << QCoreApplication::translate("Spice", "Индуктивность L(I) по кривой материала (витков: %1, колец в пакете: %2), одинаковая")
                 .arg(m.choke.N)
                 .arg(m.choke.stackCount)
          << QCoreApplication::translate("Spice", "  при токе любого знака; таблица от 0 до %1 А (конец кривой материала), при большем "
                            "токе L = %2 %3")
                 .arg(FormatFixed(last.x, 3), Lend, DisplayedUnit(LendUnit))
          << QCoreApplication::translate("Spice", "Последовательно с ней сопротивление обмотки при расчетном перегреве: %1 %2").arg(Rw, DisplayedUnit(RwUnit))
          << QString()
          << QCoreApplication::translate("Spice", "Исходные данные и результаты расчета:");

    for (const DesignTableLine& line : m.choke.table)
        lines << QStringLiteral("  ") + line.caption + QStringLiteral(": ") + line.value +
                     (line.unit.isEmpty() ? QString() : u' ' + line.unit);

    QString text;
    for (const QString& line : lines)
        text += line.isEmpty() ? QStringLiteral("*\n") : QStringLiteral("* ") + CommentText(line) + u'\n';
    return text;
}

// "x0, y0, x1, y1, …" in lines of a few pairs, each line continued with "+".
QString PairLines(const std::vector<CurvePoint>& pairs)
{
    QString text;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        text += k % kPairsPerLine == 0 ? QStringLiteral("\n+ ") : QStringLiteral(" ");
        text += Number(pairs[k].x) + QStringLiteral(", ") + Number(pairs[k].y);
        if (k + 1 < pairs.size()) text += u',';
    }
    return text;
}

// ngspice takes an inductance written as a function of its own current as the incremental
// inductance: V = L(i)·di/dt. pwl() runs on with its last slope beyond the table, so a last flat
// step makes the inductance stay at its final value.
QString NgspiceInductor(const InductanceTable& table)
{
    std::vector<CurvePoint> pairs;
    pairs.reserve(table.points.size() + 1);
    for (const CurvePoint& p : table.points) pairs.push_back({p.x, p.y * 1e-6});
    pairs.push_back({2.0 * table.points.back().x, pairs.back().y});
    return QStringLiteral("L1 3 2 L='pwl(abs(i(L1)),") + PairLines(pairs) + QStringLiteral(")'\n");
}

// LTspice's flux form: the flux linkage (V·s) as an odd function of the current x, the integral of
// L(I) from the table; beyond the table's end it grows with the last inductance. The winding's
// resistance is R1 alone: LTspice would otherwise give the inductor a series resistance of its own.
QString LTspiceInductor(const InductanceTable& table)
{
    const std::vector<double> psi_uWb = FluxLinkage(table.points);
    std::vector<CurvePoint> pairs;
    pairs.reserve(table.points.size());
    for (std::size_t k = 0; k < psi_uWb.size(); ++k) pairs.push_back({table.points[k].x, psi_uWb[k] * 1e-6});
    const QString end = Number(table.points.back().x);
    const QString Lend = Number(table.points.back().y * 1e-6);
    return QStringLiteral("L1 3 2 Flux={sgn(x)*(%1*max(abs(x)-%2,0)+table(min(abs(x),%2),").arg(Lend, end) +
           PairLines(pairs) + QStringLiteral("\n+ ))} Rser=0\n");
}

}  // namespace

std::optional<SpiceDialect> SpiceDialectNamed(const QString& name)
{
    if (name.compare(QStringLiteral("ngspice"), Qt::CaseInsensitive) == 0) return SpiceDialect::Ngspice;
    if (name.compare(QStringLiteral("ltspice"), Qt::CaseInsensitive) == 0) return SpiceDialect::LTspice;
    return std::nullopt;
}

SpiceModelText BuildSpiceModel(const CalculatedDesign& run, SpiceDialect dialect, const QString& subcircuitName)
{
    if (!run.Completed()) return NoSpiceModel(run.messages);
    const SpiceChoke choke{run.material.get(), {run.core.AeStack, run.core.le}, run.n.turns.N, run.core.stackCount,
                           {run.c.in.Inom, run.n.rated.Ipk}, run.n.losses.Rw, DesignTable(run)};
    return BuildSpiceModel(choke, dialect, subcircuitName);
}

SpiceModelText NoSpiceModel(const QStringList& messages)
{
    SpiceModelText result;
    result.error = QCoreApplication::translate("Spice", "Модель SPICE не построена.\n") +
                   (messages.isEmpty() ? QCoreApplication::translate("Spice", "Расчет не выполнен.") : messages.last());
    return result;
}

SpiceModelText BuildSpiceModel(const SpiceChoke& choke, SpiceDialect dialect, const QString& subcircuitName)
{
    SpiceModelText result;
    ModelParts m{choke, {}, choke.Rw_Ohm};
    // A current whose field lies beyond every material's curve: the table runs to the curve's end.
    const double beyondCurve_A = 2.0 * kLongestCurveField_Apm * choke.core.le_mm / 1000.0 / choke.N;
    m.table = TabulateInductance(*choke.material, choke.core, choke.N, beyondCurve_A, choke.exactAt_A,
                                 dialect == SpiceDialect::Ngspice ? kInductanceTolerance : kFluxTolerance);
    const auto& points = m.table.points;
    const bool usable = points.size() >= 2 && points.back().x > 0 && std::isfinite(m.Rw_Ohm) && m.Rw_Ohm >= 0 &&
                        std::all_of(points.begin(), points.end(), [](const CurvePoint& p) { return p.y > 0; });
    if (!usable) {
        result.error = QCoreApplication::translate("Spice", "Модель SPICE не построена: кривая L(I) этого дросселя пуста.");
        return result;
    }

    const QString name = subcircuitName.isEmpty() ? QStringLiteral("choke") : subcircuitName;
    result.text = Header(m, dialect, name) + QStringLiteral(".subckt %1 1 2\n").arg(name) +
                  QStringLiteral("R1 1 3 %1\n").arg(Number(m.Rw_Ohm)) +
                  (dialect == SpiceDialect::Ngspice ? NgspiceInductor(m.table) : LTspiceInductor(m.table)) +
                  QStringLiteral(".ends %1\n").arg(name);
    return result;
}

QString SubcircuitNameForFile(const QString& fileName)
{
    QString name;
    bool gap = false;
    for (const QChar c : QFileInfo(fileName).completeBaseName()) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_')) {
            gap = true;
            continue;
        }
        if (gap && !name.isEmpty()) name += u'_';
        name += c;
        gap = false;
    }
    if (name.isEmpty()) return QStringLiteral("choke");
    // A name starting with a digit could be read as a number.
    if (name.front().isDigit()) name.prepend(QStringLiteral("choke_"));
    return name;
}

FileWriteResult WriteSpiceModel(const QString& fileName, const QString& text)
{
    FileWriteResult result = ReplaceFileContents(fileName, text.toUtf8());
    if (!result.written)
        result.error = QCoreApplication::translate("Spice", "Модель SPICE не записана в файл «%1»: %2.").arg(fileName, result.error);
    return result;
}
