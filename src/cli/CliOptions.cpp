#include "cli/CliOptions.h"

#include "calc/Constants.h"

#include "cores/CoreCatalogue.h"
#include "files/DesignFile.h"
#include "pfc/PfcDesign.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

QString TableOption(TableFormat format) { return format == TableFormat::Csv ? QStringLiteral("--csv") : QStringLiteral("--tsv"); }

bool IsWholeNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    return pattern.match(text).hasMatch();
}

// The box of a range key ("Uimp_min"), if it is one.
std::optional<RangeBox> RangeBoxOfKey(const QString& key)
{
    for (std::size_t i = 0; i < kRangeBoxes; ++i)
        if (InfoOf(RangeBox(i)).key == key) return RangeBox(i);
    return std::nullopt;
}

QStringList RangeKeys()
{
    QStringList keys;
    for (std::size_t i = 0; i < kRangeBoxes; ++i) keys << InfoOf(RangeBox(i)).key;
    return keys;
}

// Checks one --set argument and adds it to the options; an error text when it is not valid.
QString AddSet(CliOptions& options, const QString& argument)
{
    const qsizetype equals = argument.indexOf(u'=');
    if (equals <= 0) return QCoreApplication::translate("CliOptions", "--set ожидает KEY=VALUE, получено «%1»").arg(argument);
    const QString key = argument.left(equals);
    const QString value = argument.mid(equals + 1);
    if (const std::optional<RangeBox> box = RangeBoxOfKey(key)) {
        TextOf(options.rangeTexts, *box) = value;
        if (options.firstRangeKey.isEmpty()) options.firstRangeKey = key;
        return {};
    }
    options.sets.emplace_back(key, value);
    return {};
}

// What a --set value must hold: the design's own texts hold anything, its decimal inputs a number
// by the decimal-text rule, a flag 0 or 1 and the stack a count of rings.
enum class SetValueKind { Text, Decimal, Flag, Stack };

SetValueKind ValueKindOfKey(const CliOptions& options, const QString& key)
{
    if (key == QStringLiteral("core") || key == QStringLiteral("mater")) return SetValueKind::Text;
    if (key == QStringLiteral("stek")) return SetValueKind::Stack;
    const bool flag = options.pfc ? key == QStringLiteral("use_D") : IsDesignFlagKey(key);
    return flag ? SetValueKind::Flag : SetValueKind::Decimal;
}

// A refused value names the key as the user typed it: the calculation would name the window's box,
// which the command line does not show.
QString CheckSetValue(const CliOptions& options, const QString& key, const QString& value)
{
    switch (ValueKindOfKey(options, key)) {
    case SetValueKind::Text:
        return {};
    case SetValueKind::Decimal:
        if (BeginsWithDecimalNumber(value)) return {};
        return QCoreApplication::translate("CliOptions", "значение ключа %1 должно быть числом, получено «%2»").arg(key, value);
    case SetValueKind::Flag:
        // A flag is a check box: any other number would be stored and written back as it stands.
        if (value == QStringLiteral("0") || value == QStringLiteral("1")) return {};
        return QCoreApplication::translate("CliOptions", "значение ключа %1 должно быть 0 или 1, получено «%2»").arg(key, value);
    case SetValueKind::Stack:
        // A stack holds one to three rings: the window's list offers no other count, and the
        // calculation would take only the count before a point.
        if (IsWholeNumber(value) && value.toInt() >= 1 && value.toInt() <= kMaxStackRings) return {};
        return QCoreApplication::translate("CliOptions", "значение ключа stek должно быть целым числом от 1 до %1, получено «%2»")
            .arg(kMaxStackRings)
            .arg(value);
    }
    return {};
}

// The keys of --set belong to the design asked for: the main window's or, with --pfc, the PFC choke's.
QString CheckSets(const CliOptions& options)
{
    const QStringList& keys = options.pfc ? PfcKeys() : DesignFileKeys();
    for (const auto& [key, value] : options.sets) {
        if (!keys.contains(key)) {
            if (options.pfc)
                return QCoreApplication::translate("CliOptions", "неизвестный ключ «%1»; допустимы: %2").arg(key, keys.join(QStringLiteral(", ")));
            return QCoreApplication::translate("CliOptions", "неизвестный ключ «%1»; допустимы: %2, а с --range также %3")
                .arg(key, keys.join(QStringLiteral(", ")), RangeKeys().join(QStringLiteral(", ")));
        }
        if (QString error = CheckSetValue(options, key, value); !error.isEmpty()) return error;
    }
    return {};
}

// The PFC choke has no curves, worst case, operating range or one-design table.
QString CheckPfcOptions(const CliOptions& options, bool toleranceGiven)
{
    if (!options.pfc) return {};
    if (options.curves) return QCoreApplication::translate("CliOptions", "--curves не действует с --pfc");
    if (options.range) return QCoreApplication::translate("CliOptions", "--range не действует с --pfc");
    if (toleranceGiven) return QCoreApplication::translate("CliOptions", "--tolerance не действует с --pfc");
    if (options.table && !options.rank)
        return QCoreApplication::translate("CliOptions", "с --pfc вывод %1 бывает только вместе с --rank").arg(TableOption(*options.table));
    return {};
}

// Takes the value of --max-od or --max-height: millimetres above 0, with a point or a comma.
QString SetSpaceLimit(std::optional<double>& limit, const QString& option, QString value)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)$"));
    const double mm = QString(value).replace(u',', u'.').toDouble();
    if (!pattern.match(value).hasMatch() || !(mm > 0) || !std::isfinite(mm))
        return QCoreApplication::translate("CliOptions", "после %1 нужен размер в мм больше 0, получено «%2»").arg(option, value);
    limit = mm;
    return {};
}

// Takes the value of --tolerance: percent from 0 to the widest tolerance, with a point or a comma.
QString SetTolerance(CliOptions& options, QString value)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)$"));
    const double percent = value.replace(u',', u'.').toDouble();
    if (!pattern.match(value).hasMatch() || !IsToleranceInRange(percent))
        return QCoreApplication::translate("CliOptions", "после --tolerance нужно число процентов от 0 до %1, получено «%2»")
            .arg(kMaxTolerance_pct)
            .arg(value);
    options.tolerance_pct = percent;
    return {};
}

// The analysis options only add to the JSON report of one calculation; the range also ranks.
QString CheckAnalysisOptions(const CliOptions& options, bool toleranceGiven)
{
    if (!options.firstRangeKey.isEmpty() && !options.range)
        return QCoreApplication::translate("CliOptions", "ключ %1 действует только вместе с --range").arg(options.firstRangeKey);
    if (options.range && !options.rank && !options.json) return QCoreApplication::translate("CliOptions", "--range действует только вместе с --json или --rank");
    if (options.rangeKeyGiven && !options.rank) return QCoreApplication::translate("CliOptions", "--range=Ptot и --range=dT действуют только с --rank");
    if (!options.curves && !toleranceGiven) return {};
    const QString option = options.curves ? QStringLiteral("--curves") : QStringLiteral("--tolerance");
    if (options.rank && (options.curves || !options.range)) return QCoreApplication::translate("CliOptions", "%1 не действует с --rank").arg(option);
    if (!options.rank && !options.json) return QCoreApplication::translate("CliOptions", "%1 действует только вместе с --json").arg(option);
    return {};
}

// --compare takes design files, the catalogue, the language and one output; nothing else.
QString CheckCompareOptions(const CliOptions& options, const QStringList& arguments)
{
    if (options.json && options.table)
        return QCoreApplication::translate("CliOptions", "%1 и %2 вместе не бывают: выберите один вывод")
            .arg(QStringLiteral("--json"), TableOption(*options.table));
    for (const QString& arg : arguments) {
        const QString name = arg.section(u'=', 0, 0);
        if (!arg.startsWith(QStringLiteral("--")) || name == QStringLiteral("--compare") || name == QStringLiteral("--json") ||
            name == QStringLiteral("--help") || name == QStringLiteral("--version") ||
            name == QStringLiteral("--csv") || name == QStringLiteral("--catalogue") || name == QStringLiteral("--lang"))
            continue;
        return QCoreApplication::translate("CliOptions", "%1 не действует с --compare").arg(name);
    }
    if (options.compareFiles.size() < 2)
        return QCoreApplication::translate("CliOptions", "--compare сравнивает файлы проектов: укажите не меньше двух");
    return {};
}

// The set of materials a ranking sweeps, by its name on the command line.
std::optional<MaterialSet> MaterialSetOfName(const QString& name)
{
    if (name == QStringLiteral("all")) return MaterialSet::All;
    if (name == QStringLiteral("tables")) return MaterialSet::Tables;
    if (name == QStringLiteral("fits")) return MaterialSet::Fits;
    return std::nullopt;
}

// --materials alone lists the library; with a set it chooses what a ranking sweeps.
QString CheckMaterialOptions(const CliOptions& options)
{
    if (options.materialsGiven && !options.rank)
        return QCoreApplication::translate("CliOptions", "--materials tables|fits|all действует только вместе с --rank");
    if (options.space.Any() && !options.rank)
        return QCoreApplication::translate("CliOptions", "--max-od и --max-height действуют только вместе с --rank");
    if (options.listMaterials && (options.rank || options.pfc || options.table || !options.designFile.isEmpty() ||
                                  !options.sets.empty() || options.range || options.curves))
        return QCoreApplication::translate("CliOptions", "список материалов --materials выводится только сам по себе (можно с --json)");
    return {};
}

// The strands table adds to the JSON report of one design; the order is the main adviser's.
QString CheckAcOptions(const CliOptions& options, bool orderGiven)
{
    if (options.strands && (options.rank || options.pfc || !options.json))
        return QCoreApplication::translate("CliOptions", "--strands действует только вместе с --json для одного расчета");
    if (orderGiven && (!options.rank || options.pfc))
        return QCoreApplication::translate("CliOptions", "--order действует только вместе с --rank");
    if (orderGiven && options.range)
        return QCoreApplication::translate("CliOptions", "--order и --range вместе не бывают: выберите один порядок");
    return {};
}

// What the options of one command line have given so far, beyond the options themselves.
struct ParseState {
    const QStringList& arguments;
    qsizetype& index;  // the argument being read; an option that takes the next one moves it on
    CliOptions& options;
    bool toleranceGiven = false;
    bool orderGiven = false;
};

// How an option takes its value: none ("--json"), the next argument or after "=" ("--set K=V",
// "--set=K=V"), or only after "=" ("--range", "--range=dT").
enum class Takes { Nothing, NextOrEquals, EqualsOnly };

// One option of the command line. `apply` gets the value (none when it was not given) and returns
// a usage error, or nothing.
struct OptionRow {
    const char* name;
    const char* shortName;  // "-h", or nullptr
    Takes takes;
    QString (*apply)(ParseState& state, const std::optional<QString>& value);
};

QString SetTableFormat(ParseState& state, TableFormat format)
{
    CliOptions& options = state.options;
    if (options.table && *options.table != format)
        return QCoreApplication::translate("CliOptions", "%1 и %2 вместе не бывают: выберите один вывод")
            .arg(TableOption(*options.table), TableOption(format));
    options.table = format;
    return {};
}

// --materials alone lists the library, unless a set of materials follows; --materials=SET chooses it.
QString TakeMaterials(ParseState& state, const std::optional<QString>& value)
{
    CliOptions& options = state.options;
    const QStringList& arguments = state.arguments;
    std::optional<MaterialSet> set;
    if (value) {
        set = MaterialSetOfName(*value);
        if (!set) return QCoreApplication::translate("CliOptions", "после --materials= нужно tables, fits или all, получено «%1»").arg(*value);
    } else if (state.index + 1 < arguments.size()) {
        set = MaterialSetOfName(arguments[state.index + 1]);
        if (set) ++state.index;
    }
    if (!set) {
        options.listMaterials = true;
        return {};
    }
    options.materials = *set;
    options.materialsGiven = true;
    return {};
}

QString TakeRange(ParseState& state, const std::optional<QString>& value)
{
    CliOptions& options = state.options;
    options.range = true;
    if (!value) return {};
    options.rangeKeyGiven = true;
    if (*value == QStringLiteral("Ptot")) {
        options.rangeKey = RankKey::WorstCornerPtot;
    } else if (*value == QStringLiteral("dT")) {
        options.rangeKey = RankKey::HottestCornerRise;
    } else {
        return QCoreApplication::translate("CliOptions", "после --range= нужно Ptot или dT, получено «%1»").arg(*value);
    }
    return {};
}

// The options in the order of the help; a new option is one row.
const OptionRow kOptionRows[] = {
    {"--help", "-h", Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { s.options.help = true; return QString(); }},
    {"--version", "-v", Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { s.options.version = true; return QString(); }},
    {"--json", nullptr, Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { s.options.json = true; return QString(); }},
    {"--rank", nullptr, Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { s.options.rank = true; return QString(); }},
    {"--pfc", nullptr, Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { s.options.pfc = true; return QString(); }},
    {"--compare", nullptr, Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { s.options.compare = true; return QString(); }},
    {"--csv", nullptr, Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { return SetTableFormat(s, TableFormat::Csv); }},
    {"--tsv", nullptr, Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { return SetTableFormat(s, TableFormat::Tsv); }},
    {"--materials", nullptr, Takes::EqualsOnly, TakeMaterials},
    {"--lang", nullptr, Takes::NextOrEquals,
     [](ParseState& s, const std::optional<QString>& value) {
         s.options.language = value ? LanguageOfCode(*value) : std::nullopt;
         return s.options.language ? QString() : QCoreApplication::translate("CliOptions", "после --lang нужно ru или en");
     }},
    {"--catalogue", nullptr, Takes::NextOrEquals,
     [](ParseState& s, const std::optional<QString>& value) {
         s.options.catalogue = value.value_or(QString());
         return s.options.catalogue.isEmpty() ? QCoreApplication::translate("CliOptions", "после --catalogue нужно имя файла") : QString();
     }},
    {"--set", nullptr, Takes::NextOrEquals,
     [](ParseState& s, const std::optional<QString>& value) {
         return value ? AddSet(s.options, *value) : QCoreApplication::translate("CliOptions", "после --set нужно KEY=VALUE");
     }},
    {"--curves", nullptr, Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { s.options.curves = true; return QString(); }},
    {"--strands", nullptr, Takes::Nothing, [](ParseState& s, const std::optional<QString>&) { s.options.strands = true; return QString(); }},
    {"--order", nullptr, Takes::NextOrEquals,
     [](ParseState& s, const std::optional<QString>& value) {
         if (!value || (*value != QStringLiteral("ac") && *value != QStringLiteral("Ptot"))) return QCoreApplication::translate("CliOptions", "после --order нужно Ptot или ac");
         s.options.orderByAc = *value == QStringLiteral("ac");
         s.orderGiven = true;
         return QString();
     }},
    {"--range", nullptr, Takes::EqualsOnly, TakeRange},
    {"--max-od", nullptr, Takes::NextOrEquals,
     [](ParseState& s, const std::optional<QString>& value) {
         return SetSpaceLimit(s.options.space.largestOD_mm, QStringLiteral("--max-od"), value.value_or(QString()));
     }},
    {"--max-height", nullptr, Takes::NextOrEquals,
     [](ParseState& s, const std::optional<QString>& value) {
         return SetSpaceLimit(s.options.space.largestHeight_mm, QStringLiteral("--max-height"), value.value_or(QString()));
     }},
    {"--tolerance", nullptr, Takes::NextOrEquals,
     [](ParseState& s, const std::optional<QString>& value) {
         s.toleranceGiven = true;
         return SetTolerance(s.options, value.value_or(QString()));  // none: the empty text is refused
     }},
};

// The row an argument names and the value written after its "=", if any.
std::optional<std::pair<const OptionRow*, std::optional<QString>>> RowOfArgument(const QString& arg)
{
    for (const OptionRow& row : kOptionRows) {
        const QString name = QLatin1String(row.name);
        if (arg == name || (row.shortName && arg == QLatin1String(row.shortName))) return std::pair{&row, std::optional<QString>()};
        if (row.takes != Takes::Nothing && arg.startsWith(name + u'=')) return std::pair{&row, std::optional(arg.mid(name.size() + 1))};
    }
    return std::nullopt;
}

}  // namespace

CliParseResult ParseCliArguments(const QStringList& arguments)
{
    CliParseResult result;
    CliOptions& options = result.options;
    QStringList files;  // the arguments that are no option, in order
    qsizetype i = 0;
    ParseState state{arguments, i, options};
    for (; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (const ExportOptionTaken taken = TakeExportOption(arguments, i, options.exports); taken.taken) {
            if (!taken.error.isEmpty()) {
                result.error = taken.error;
                return result;
            }
            continue;
        }
        if (const auto named = RowOfArgument(arg)) {
            const auto& [row, written] = *named;
            std::optional<QString> value = written;
            if (!value && row->takes == Takes::NextOrEquals && arg == QLatin1String(row->name) && i + 1 < arguments.size())
                value = arguments[++i];
            if (QString error = row->apply(state, value); !error.isEmpty()) {
                result.error = error;
                return result;
            }
        } else if (arg.startsWith(u'-') && arg != QStringLiteral("-")) {
            result.error = QCoreApplication::translate("CliOptions", "неизвестный параметр «%1»").arg(arg);
            return result;
        } else {
            files << arg;
        }
    }
    const bool toleranceGiven = state.toleranceGiven;
    const bool orderGiven = state.orderGiven;
    if (options.compare) {
        options.compareFiles = files;
        result.error = CheckCompareOptions(options, arguments);
        return result;
    }
    if (files.size() > 1) {
        result.error = QCoreApplication::translate("CliOptions", "можно указать только один файл проекта, лишний: «%1»").arg(files[1]);
        return result;
    }
    if (!files.isEmpty()) options.designFile = files.front();
    if (options.json && options.table)
        result.error = QCoreApplication::translate("CliOptions", "%1 и %2 вместе не бывают: выберите один вывод")
                           .arg(QStringLiteral("--json"), TableOption(*options.table));
    if (result.error.isEmpty()) result.error = CheckSets(options);
    if (result.error.isEmpty()) result.error = CheckMaterialOptions(options);
    if (result.error.isEmpty()) result.error = CheckPfcOptions(options, toleranceGiven);
    if (result.error.isEmpty()) result.error = CheckAnalysisOptions(options, toleranceGiven);
    if (result.error.isEmpty()) result.error = CheckAcOptions(options, orderGiven);
    if (result.error.isEmpty()) result.error = ExportOptionsConflict(options.exports, options.rank);
    return result;
}
