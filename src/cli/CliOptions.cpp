/*
 * Reads kalvex-cli's arguments into CliOptions and checks that together they make one consistent
 * request. ParseCliArguments walks the arguments once. Export options go first to
 * TakeExportOption, known flags set fields, options that take a value accept "--name VALUE" or
 * "--name=VALUE", and any argument not starting with a dash is collected as a file. An error found
 * during the walk ends parsing at once. The checks between options run afterwards, in a fixed
 * order, because --pfc, --rank or --range may come after the options they affect; each check runs
 * only while no earlier one has failed. The file also holds the help texts as translated strings.
 */
#include "cli/CliOptions.h"

#include "calc/Constants.h"

#include "cores/CoreCatalogue.h"
#include "files/DesignFile.h"
#include "pfc/PfcDesign.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Gives the option name of a table format for use in error messages; any format other than Csv is
// named --tsv.
QString TableOption(TableFormat format) { return format == TableFormat::Csv ? QStringLiteral("--csv") : QStringLiteral("--tsv"); }

// Accepts an optional sign followed by at least one digit and nothing else: "+1" and "-3" pass,
// while "1.0", " 1" and the empty text do not.
bool IsWholeNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    return pattern.match(text).hasMatch();
}

// The box of a range key ("Uimp_min"), if it is one.
std::optional<RangeBox> RangeBoxOfKey(const QString& key)
{
    // Searches linearly over the box indices 0 to kRangeBoxes−1, converting each to a RangeBox and
    // comparing its key exactly, case included.
    for (std::size_t i = 0; i < kRangeBoxes; ++i)
        if (InfoOf(RangeBox(i)).key == key) return RangeBox(i);
    return std::nullopt;
}

// Lists the range keys in box order; in this file they appear only in the unknown-key message of
// CheckSets.
QStringList RangeKeys()
{
    QStringList keys;
    for (std::size_t i = 0; i < kRangeBoxes; ++i) keys << InfoOf(RangeBox(i)).key;
    return keys;
}

// Checks one --set argument and adds it to the options; an error text when it is not valid.
QString AddSet(CliOptions& options, const QString& argument)
{
    // equals <= 0 covers both a missing '=' (−1) and an empty key ("=5" gives 0). Only the first
    // '=' splits the text, so "a=b=c" sets key a to "b=c", and "a=" sets it to the empty text.
    const qsizetype equals = argument.indexOf(u'=');
    if (equals <= 0) return QCoreApplication::translate("CliOptions", "--set ожидает KEY=VALUE, получено «%1»").arg(argument);
    const QString key = argument.left(equals);
    const QString value = argument.mid(equals + 1);
    // Range keys never join options.sets: their text goes to the range box, and a repeated key
    // overwrites the earlier one. The first range key is remembered only so that
    // CheckAnalysisOptions can name it when --range is missing.
    if (const std::optional<RangeBox> box = RangeBoxOfKey(key)) {
        TextOf(options.rangeTexts, *box) = value;
        if (options.firstRangeKey.isEmpty()) options.firstRangeKey = key;
        return {};
    }
    // Other keys are only collected here, in order and with duplicates. Whether they are known is
    // decided in CheckSets after every argument is read, because the allowed list depends on
    // --pfc, which may come later on the line.
    options.sets.emplace_back(key, value);
    return {};
}

// The keys of --set belong to the design asked for: the main window's or, with --pfc, the PFC choke's.
QString CheckSets(const CliOptions& options)
{
    // The allowed list depends on --pfc, and the first unknown key ends the check. For the main
    // design, the message also lists the range keys, since those are accepted too.
    const QStringList& keys = options.pfc ? PfcKeys() : DesignFileKeys();
    for (const auto& [key, value] : options.sets) {
        if (!keys.contains(key)) {
            if (options.pfc)
                return QCoreApplication::translate("CliOptions", "неизвестный ключ «%1»; допустимы: %2").arg(key, keys.join(QStringLiteral(", ")));
            return QCoreApplication::translate("CliOptions", "неизвестный ключ «%1»; допустимы: %2, а с --range также %3")
                .arg(key, keys.join(QStringLiteral(", ")), RangeKeys().join(QStringLiteral(", ")));
        }
        // A flag's value must be a whole number. For the PFC choke that applies only to use_D; for
        // the main design, to whatever IsDesignFlagKey accepts. For example, "use_D=yes" is
        // refused.
        const bool flag = options.pfc ? key == QStringLiteral("use_D") : IsDesignFlagKey(key);
        if (flag && !IsWholeNumber(value))
            return QCoreApplication::translate("CliOptions", "значение ключа %1 должно быть целым числом, получено «%2»").arg(key, value);
        // A stack holds one to three rings: the window's list offers no other count, and the
        // calculation would take only the count before a point.
        if (key == QStringLiteral("stek") && (!IsWholeNumber(value) || value.toInt() < 1 || value.toInt() > kMaxStackRings))
            return QCoreApplication::translate("CliOptions", "значение ключа stek должно быть целым числом от 1 до %1, получено «%2»")
                .arg(kMaxStackRings)
                .arg(value);
    }
    return {};
}

// The PFC choke has no curves, worst case, operating range or one-design table.
QString CheckPfcOptions(const CliOptions& options, bool toleranceGiven)
{
    // Without --pfc there is nothing to check. With it, each option the PFC choke does not take is
    // tested in turn, and the first one found decides the message.
    if (!options.pfc) return {};
    if (options.curves) return QCoreApplication::translate("CliOptions", "--curves не действует с --pfc");
    if (options.range) return QCoreApplication::translate("CliOptions", "--range не действует с --pfc");
    if (toleranceGiven) return QCoreApplication::translate("CliOptions", "--tolerance не действует с --pfc");
    // With --pfc, a table output needs --rank: "--pfc --csv" is refused, while "--pfc --rank
    // --csv" passes.
    if (options.table && !options.rank)
        return QCoreApplication::translate("CliOptions", "с --pfc вывод %1 бывает только вместе с --rank").arg(TableOption(*options.table));
    return {};
}

// Takes the value of --tolerance: percent from 0 to the widest tolerance, with a point or a comma.
QString SetTolerance(CliOptions& options, QString value)
{
    // Matches digits with an optional decimal part, or a decimal part alone. "8", "8.", ".5" and
    // "7.5" match; "-1", "1e2" and the empty text do not.
    static const QRegularExpression pattern(QStringLiteral("^(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)$"));
    const double percent = value.replace(u',', u'.').toDouble();
    if (!pattern.match(value).hasMatch() || !IsToleranceInRange(percent))
        return QCoreApplication::translate("CliOptions", "после --tolerance нужно число процентов от 0 до %1, получено «%2»")
            .arg(kMaxTolerance_pct)
            .arg(value);
    // The range check is done by IsToleranceInRange and the message quotes kMaxTolerance_pct, so
    // the limit lives in one place.
    options.tolerance_pct = percent;
    return {};
}

// The analysis options only add to the JSON report of one calculation; the range also ranks.
QString CheckAnalysisOptions(const CliOptions& options, bool toleranceGiven)
{
    // A range key given without --range is an error that names the first such key given.
    if (!options.firstRangeKey.isEmpty() && !options.range)
        return QCoreApplication::translate("CliOptions", "ключ %1 действует только вместе с --range").arg(options.firstRangeKey);
    // The range feeds either the JSON report or the ranking, so --range alone, or with a table
    // output, is refused.
    if (options.range && !options.rank && !options.json) return QCoreApplication::translate("CliOptions", "--range действует только вместе с --json или --rank");
    // The keyed forms choose a ranking order, so without --rank they are refused even when --json
    // is present.
    if (options.rangeKeyGiven && !options.rank) return QCoreApplication::translate("CliOptions", "--range=Ptot и --range=dT действуют только с --rank");
    // From here on only --curves and --tolerance are checked. When both are given, the message
    // names --curves.
    if (!options.curves && !toleranceGiven) return {};
    const QString option = options.curves ? QStringLiteral("--curves") : QStringLiteral("--tolerance");
    // With --rank, --curves is always refused, and --tolerance passes only with --range: "--rank
    // --range --tolerance 10" passes, while "--rank --tolerance 10" fails.
    if (options.rank && (options.curves || !options.range)) return QCoreApplication::translate("CliOptions", "%1 не действует с --rank").arg(option);
    // Without --rank, both options only add to the JSON report, so they need --json.
    if (!options.rank && !options.json) return QCoreApplication::translate("CliOptions", "%1 действует только вместе с --json").arg(option);
    return {};
}

// --compare takes design files, the catalogue, the language and one output; nothing else.
QString CheckCompareOptions(const CliOptions& options, const QStringList& arguments)
{
    // --compare takes one output too. --tsv is not among the names accepted in the scan below, so
    // "--compare --tsv" fails there.
    if (options.json && options.table)
        return QCoreApplication::translate("CliOptions", "%1 и %2 вместе не бывают: выберите один вывод")
            .arg(QStringLiteral("--json"), TableOption(*options.table));
    // Scans the raw arguments again and takes the first refused name. Arguments not starting with
    // "--" are skipped; this covers design files, option values and -h/-v. A "--name=value"
    // argument is judged by its name alone, so "--lang=en" passes and "--set=L=5" is refused as
    // --set.
    for (const QString& arg : arguments) {
        const QString name = arg.section(u'=', 0, 0);
        if (!arg.startsWith(QStringLiteral("--")) || name == QStringLiteral("--compare") || name == QStringLiteral("--json") ||
            name == QStringLiteral("--help") || name == QStringLiteral("--version") ||
            name == QStringLiteral("--csv") || name == QStringLiteral("--catalogue") || name == QStringLiteral("--lang"))
            continue;
        return QCoreApplication::translate("CliOptions", "%1 не действует с --compare").arg(name);
    }
    // Comparing needs at least two design files; one file alone is refused.
    if (options.compareFiles.size() < 2)
        return QCoreApplication::translate("CliOptions", "--compare сравнивает файлы проектов: укажите не меньше двух");
    return {};
}

// The set of materials a ranking sweeps, by its name on the command line.
std::optional<MaterialSet> MaterialSetOfName(const QString& name)
{
    // The names are exact and case-sensitive: "All" is not a set name, and in ParseCliArguments it
    // would leave --materials in its list form.
    if (name == QStringLiteral("all")) return MaterialSet::All;
    if (name == QStringLiteral("tables")) return MaterialSet::Tables;
    if (name == QStringLiteral("fits")) return MaterialSet::Fits;
    return std::nullopt;
}

// --materials alone lists the library; with a set it chooses what a ranking sweeps.
QString CheckMaterialOptions(const CliOptions& options)
{
    // materialsGiven is set only for the set form, so the list form is not caught by this check.
    if (options.materialsGiven && !options.rank)
        return QCoreApplication::translate("CliOptions", "--materials tables|fits|all действует только вместе с --rank");
    // The list form must stand alone, and anything that asks for a design or a ranking makes it an
    // error. --json is not tested here, so "--materials --json" passes.
    if (options.listMaterials && (options.rank || options.pfc || options.table || !options.designFile.isEmpty() ||
                                  !options.sets.empty() || options.range || options.curves))
        return QCoreApplication::translate("CliOptions", "список материалов --materials выводится только сам по себе (можно с --json)");
    return {};
}

// The strands table adds to the JSON report of one design; the order is the main adviser's.
QString CheckAcOptions(const CliOptions& options, bool orderGiven)
{
    // --strands needs --json and a single design: it is refused with --rank or --pfc.
    if (options.strands && (options.rank || options.pfc || !options.json))
        return QCoreApplication::translate("CliOptions", "--strands действует только вместе с --json для одного расчета");
    // orderGiven is tested rather than options.orderByAc, so an explicit "--order Ptot" is refused
    // in the same cases as "--order ac".
    if (orderGiven && (!options.rank || options.pfc))
        return QCoreApplication::translate("CliOptions", "--order действует только вместе с --rank");
    // --range with --rank sets its own ranking order, so an explicit --order alongside it is
    // refused.
    if (orderGiven && options.range)
        return QCoreApplication::translate("CliOptions", "--order и --range вместе не бывают: выберите один порядок");
    return {};
}

}  // namespace

CliParseResult ParseCliArguments(const QStringList& arguments)
{
    CliParseResult result;
    CliOptions& options = result.options;
    // toleranceGiven and orderGiven record that the option appeared at all, which the checks after
    // the loop need to know apart from the stored values.
    bool toleranceGiven = false;
    QStringList files;  // the arguments that are no option, in order
    bool orderGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The value of an option given as "--name VALUE" or "--name=VALUE".
        const auto valueOf = [&](const QString& name, QString& value) {
            if (arg == name) {
                if (i + 1 >= arguments.size()) return false;
                value = arguments[++i];
                return true;
            }
            value = arg.mid(name.size() + 1);
            return true;
        };
        // Matches "--set" and "--set=..." but not "--settings", so longer names that share a start
        // fall through to the unknown-option branch.
        const auto is = [&arg](const QString& name) { return arg == name || arg.startsWith(name + u'='); };

        // Export options are offered first, with the whole list and i. When TakeExportOption
        // reports the argument as taken, the loop moves on, or stops with the error it returned.
        if (const ExportOptionTaken taken = TakeExportOption(arguments, i, options.exports); taken.taken) {
            if (!taken.error.isEmpty()) {
                result.error = taken.error;
                return result;
            }
            continue;
        }
        // Help and version only set flags and parsing goes on, so errors later on the line are
        // still reported.
        if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h")) {
            options.help = true;
        } else if (arg == QStringLiteral("--version") || arg == QStringLiteral("-v")) {
            options.version = true;
        } else if (arg == QStringLiteral("--json")) {
            options.json = true;
        } else if (arg == QStringLiteral("--rank")) {
            options.rank = true;
        } else if (arg == QStringLiteral("--pfc")) {
            options.pfc = true;
        } else if (arg == QStringLiteral("--compare")) {
            options.compare = true;
        } else if (arg == QStringLiteral("--csv") || arg == QStringLiteral("--tsv")) {
            const TableFormat format = arg == QStringLiteral("--csv") ? TableFormat::Csv : TableFormat::Tsv;
            if (options.table && *options.table != format) {
                result.error = QCoreApplication::translate("CliOptions", "%1 и %2 вместе не бывают: выберите один вывод")
                                   .arg(TableOption(*options.table), arg);
                return result;
            }
            options.table = format;
        } else if (is(QStringLiteral("--materials"))) {
            // A set of materials follows, or nothing: then the library is listed.
            const bool alone = arg == QStringLiteral("--materials") &&
                               (i + 1 >= arguments.size() || !MaterialSetOfName(arguments[i + 1]));
            // The list form applies when --materials is written without '=' and the next argument
            // is missing or is not a set name. That next argument is then left for the loop, so
            // "--materials --json" lists the library as JSON.
            if (alone) {
                options.listMaterials = true;
                continue;
            }
            // Here the argument is either "--materials=X" or "--materials X" with X a known set
            // name, and valueOf moves past X in the second form. It cannot return false here,
            // because the spaced form already has a next argument.
            QString value;
            valueOf(QStringLiteral("--materials"), value);
            const std::optional<MaterialSet> set = MaterialSetOfName(value);
            if (!set) {
                result.error = QCoreApplication::translate("CliOptions", "после --materials= нужно tables, fits или all, получено «%1»").arg(value);
                return result;
            }
            options.materials = *set;
            options.materialsGiven = true;
        } else if (is(QStringLiteral("--lang"))) {
            QString value;
            // An unknown code and a missing value give the same message. LanguageOfCode is called
            // once to test the code and once to store the result.
            if (!valueOf(QStringLiteral("--lang"), value) || !LanguageOfCode(value)) {
                result.error = QCoreApplication::translate("CliOptions", "после --lang нужно ru или en");
                return result;
            }
            options.language = LanguageOfCode(value);
        } else if (is(QStringLiteral("--catalogue"))) {
            // valueOf writes straight into options.catalogue, so "--catalogue=" gives an empty
            // name, which is refused.
            if (!valueOf(QStringLiteral("--catalogue"), options.catalogue) || options.catalogue.isEmpty()) {
                result.error = QCoreApplication::translate("CliOptions", "после --catalogue нужно имя файла");
                return result;
            }
        } else if (is(QStringLiteral("--set"))) {
            QString value;
            if (!valueOf(QStringLiteral("--set"), value)) {
                result.error = QCoreApplication::translate("CliOptions", "после --set нужно KEY=VALUE");
                return result;
            }
            // AddSet splits and stores the value; any error text it returns ends parsing.
            if (QString error = AddSet(options, value); !error.isEmpty()) {
                result.error = error;
                return result;
            }
        } else if (arg == QStringLiteral("--curves")) {
            options.curves = true;
        } else if (arg == QStringLiteral("--strands")) {
            options.strands = true;
        } else if (is(QStringLiteral("--order"))) {
            QString value;
            if (!valueOf(QStringLiteral("--order"), value) ||
                (value != QStringLiteral("ac") && value != QStringLiteral("Ptot"))) {
                result.error = QCoreApplication::translate("CliOptions", "после --order нужно Ptot или ac");
                return result;
            }
            // "Ptot" leaves orderByAc false, and either value marks orderGiven.
            options.orderByAc = value == QStringLiteral("ac");
            orderGiven = true;
        } else if (is(QStringLiteral("--range"))) {
            options.range = true;
            // The bare form only turns the range on. "--range=Ptot" or "--range=dT" also picks the
            // ranking key and marks it as given for CheckAnalysisOptions. The key is read only
            // from the '=' form, so "--range Ptot" leaves Ptot to be collected as a file.
            if (arg != QStringLiteral("--range")) {
                const QString key = arg.mid(QStringLiteral("--range=").size());
                options.rangeKeyGiven = true;
                if (key == QStringLiteral("Ptot")) {
                    options.rangeKey = RankKey::WorstCornerPtot;
                } else if (key == QStringLiteral("dT")) {
                    options.rangeKey = RankKey::HottestCornerRise;
                } else {
                    result.error = QCoreApplication::translate("CliOptions", "после --range= нужно Ptot или dT, получено «%1»").arg(key);
                    return result;
                }
            }
        } else if (is(QStringLiteral("--tolerance"))) {
            QString value;
            valueOf(QStringLiteral("--tolerance"), value);  // none: the empty text is refused below
            // The flag is set before the value is checked, although a bad value ends parsing here
            // anyway.
            toleranceGiven = true;
            if (QString error = SetTolerance(options, value); !error.isEmpty()) {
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
    // With --compare, every file argument is a design to compare and only CheckCompareOptions
    // runs; the single-design checks below are skipped.
    if (options.compare) {
        options.compareFiles = files;
        result.error = CheckCompareOptions(options, arguments);
        return result;
    }
    // Without --compare at most one design file is allowed, and the first extra one is named in
    // the error.
    if (files.size() > 1) {
        result.error = QCoreApplication::translate("CliOptions", "можно указать только один файл проекта, лишний: «%1»").arg(files[1]);
        return result;
    }
    if (!files.isEmpty()) options.designFile = files.front();
    // This conflict does not return at once, but the checks below run only while the error text is
    // empty, so it still ends the chain.
    if (options.json && options.table)
        result.error = QCoreApplication::translate("CliOptions", "%1 и %2 вместе не бывают: выберите один вывод")
                           .arg(QStringLiteral("--json"), TableOption(*options.table));
    // The checks run in this order and the first error wins. For example, an unknown --set key is
    // reported before a --curves clash given on the same line.
    if (result.error.isEmpty()) result.error = CheckSets(options);
    if (result.error.isEmpty()) result.error = CheckMaterialOptions(options);
    if (result.error.isEmpty()) result.error = CheckPfcOptions(options, toleranceGiven);
    if (result.error.isEmpty()) result.error = CheckAnalysisOptions(options, toleranceGiven);
    if (result.error.isEmpty()) result.error = CheckAcOptions(options, orderGiven);
    if (result.error.isEmpty()) result.error = ExportOptionsConflict(options.exports, options.rank);
    return result;
}

namespace {

// Gives the --pfc help section as a translated message in the "CliHelp" context. Its Russian
// source text is the translation key, so editing it leaves the translated text unmatched until the
// translations are updated.
QString PfcHelpText()
{
    // The quoted names are the JSON keys documented for --pfc --json, including line_cycle rows of
    // [theta_deg, i_A, L_uH, dI_A, loss_mW_cm3].
    return QCoreApplication::translate("CliHelp", "  --pfc              повышающий дроссель корректора коэффициента мощности (ККМ) за полупериод\n"
        "                     сети при минимальном и максимальном напряжении сети; PFC_FILE - файл\n"
        "                     дросселя ККМ (*.pfc); ключи --set: core, mater, Vac_min, Vac_max (В),\n"
        "                     Fline (Гц), Vout (В), Pout (Вт), eff (%), F (кГц), ripple (% от амплитуды\n"
        "                     тока при минимальном напряжении), j (А/мм²), dprov (мм), stek (1..3),\n"
        "                     use_D (1 - желаемый диаметр провода); по умолчанию 85-265 В, 50 Гц,\n"
        "                     400 В, 300 Вт, 95 %, 100 кГц, 30 %, 7 А/мм², кольцо «D 27,69», материал\n"
        "                     «60u Kool Mu Magnetics», 3 кольца. Вывод: строки «KEY = TEXT»; с --json\n"
        "                     {\"outcome\", \"stop\", \"inputs\", \"results\": {\"Lreq\", \"N\", \"L0\",\n"
        "                     \"L_crest\", \"dw\", \"strands\", \"Kfill\", \"lw\", \"Rw\", \"low\": {\"Ipk\",\n"
        "                     \"Irms\", \"dI_max\", \"I_peak\", \"Bmax\", \"Pcore\", \"Pwind\", \"Ptot\", \"dT\"},\n"
        "                     \"high\": {...}, \"governing\": \"low\" | \"high\"}, \"line_cycle\": {\"low\":\n"
        "                     [[theta_deg, i_A, L_uH, dI_A, loss_mW_cm3], ...], \"high\": [...]},\n"
        "                     \"messages\"} (мкГн, А, мм, м, Ом, Тл, Вт, °C); с --rank - подбор сердечника\n"
        "                     для дросселя ККМ по полным потерям на определяющем напряжении сети\n");
}

// Gives the help for --compare: one column per design, a star where a value differs from the first
// design, the CSV header with its differs column, the JSON shape, and exit code 1 when any design
// was not calculated.
QString CompareHelpText()
{
    return QCoreApplication::translate("CliHelp", "  --compare          сравнить проекты: каждый файл проекта рассчитать, как после «Загрузить», и\n"
        "                     вывести таблицу исходных данных и результатов, по столбцу на проект;\n"
        "                     «*» - значение отличается от первого проекта. С --csv - CSV по RFC 4180\n"
        "                     с заголовком key,caption,unit,<проекты>,differs (differs = 1, если\n"
        "                     хотя бы одно значение строки отличается от первого); с --json -\n"
        "                     {\"designs\": [{\"name\", \"outcome\", \"messages\"}], \"rows\": [{\"key\",\n"
        "                     \"caption\", \"unit\", \"values\", \"differs\"}]}; код 1, если какой-либо\n"
        "                     проект не рассчитан\n");
}

// Describes --materials in both forms, the ranking set (tables, fits or all) and the library
// listing, as the parser tells them apart.
QString MaterialsHelpText()
{
    return QCoreApplication::translate("CliHelp", "  --rank --materials tables|fits|all  (и с --pfc --rank) какие материалы подбирать: 14 табличных,\n"
        "                     аппроксимации производителей или все (по умолчанию all)\n"
        "  --materials [--json]  вывести библиотеку материалов по порядку списка: name, maker, family,\n"
        "                     mu_i, model (table - таблица, fit - аппроксимация производителя), Bsat_T\n"
        "                     (Тл, если известна) и source (источник аппроксимации, у таблиц пусто);\n"
        "                     с --json {\"materials\": [{...}, ...]}\n");
}

// Describes --strands, --order ac and the "ac_winding" object, with the same key names that
// StrandsJson and AcWindingJson write.
QString AcWindingHelpText()
{
    return QCoreApplication::translate("CliHelp", "  --strands          (с --json) добавить таблицу жил: провод расчета и каждый тоньше с числом\n"
        "                     жил по правилу желаемого диаметра, \"strands\": {\"rows\": [{\"d\", \"strands\",\n"
        "                     \"Scu\" (медь жил, мм2), \"Kfill\" (заполнение окна), \"fits\", \"layers\", \"Fr1\",\n"
        "                     \"Pwind_ac\", \"Ptot_ac\", \"dT_ac\"}, ...], \"lowest\"}\n"
        "  --rank --order ac  упорядочить варианты по полным потерям с сопротивлением обмотки на частоте\n"
        "                     (\"ac_winding\": {\"Ptot_ac\"} у рассчитанных, в --csv столбец Ptot_ac_W);\n"
        "                     --order Ptot - по полным потерям расчета (по умолчанию)\n"
        "  После выполненного расчета --json дает также \"ac_winding\": {\"layers\", \"Fr1\", \"Pwind_ac\",\n"
        "                     \"Ptot_ac\", \"dT_ac\"} (Вт, К): обмотка с сопротивлением на частоте F и ее\n"
        "                     гармониках до 100-й (Dowell, треугольная пульсация); так же в каждом\n"
        "                     рассчитанном режиме --range и в results.low и results.high с --pfc --json\n");
}

}  // namespace

// Joins the main block with the materials, PFC, AC-winding, compare and export sections, then the
// closing block on help, output and exit codes. The sections appear in the help in this order.
QString CliHelpText()
{
    // The core choice, the defaults and the exit codes are stated here only as text, so they must
    // be kept in step with the code that implements them.
    return QCoreApplication::translate("CliHelp", "Использование: kalvex-cli [--catalogue FILE] [--set KEY=VALUE]...\n"
        "                          [--json [--curves] [--tolerance PERCENT] [--range] | --csv | --tsv]\n"
        "                          [--spice FILE [--dialect ngspice|ltspice]] [DESIGN_FILE]\n"
        "               kalvex-cli --rank [--range[=Ptot|dT] [--tolerance PERCENT]] [--json | --csv | --tsv]\n"
        "                          [--catalogue FILE] [--set KEY=VALUE]... [DESIGN_FILE]\n"
        "               kalvex-cli --pfc [--json] [--catalogue FILE] [--set KEY=VALUE]...\n"
        "                          [--spice FILE [--dialect ngspice|ltspice]] [PFC_FILE]\n"
        "               kalvex-cli --pfc --rank [--json | --csv | --tsv] [--catalogue FILE]\n"
        "                          [--set KEY=VALUE]... [PFC_FILE]\n"
        "               kalvex-cli --compare [--json | --csv] [--catalogue FILE] DESIGN_FILE DESIGN_FILE...\n"
        "\n"
        "Расчет дросселя на кольце из распыленного материала без окна программы, так же, как\n"
        "кнопка «Рассчитать!»: для сценариев и машин без дисплея.\n"
        "\n"
        "Порядок работы:\n"
        "  1. Исходные данные по умолчанию (кольцо «D 27,69», материал «125u Kool Mu Magnetics»,\n"
        "     L 20 мкГн, 24 В и 12 В, токи 10 А и 1 А, 100 кГц, 7 А/мм², провод 1 мм, 1 кольцо).\n"
        "  2. DESIGN_FILE, если указан: файл проекта (*.sav или Kalvex.ini) в кодировке Windows-1251.\n"
        "  3. Каждый --set KEY=VALUE по порядку, после файла проекта.\n"
        "  4. База сердечников (по умолчанию BaseRingCores.txt в текущей папке); выбирается первый\n"
        "     сердечник списка, название которого начинается с core (регистр букв не важен), иначе\n"
        "     седьмой сердечник списка; если в списке шесть сердечников или меньше, сердечник не выбран.\n"
        "  5. Размеры сердечника берутся из базы (запятые заменяются точками), выполняется один расчет.\n"
        "\n"
        "Параметры:\n"
        "  --catalogue FILE   файл базы сердечников вместо ./BaseRingCores.txt\n"
        "  --lang ru|en       язык сообщений, справки, заголовков и единиц вместо языка системы;\n"
        "                     ключи и числа JSON и CSV от языка не зависят\n"
        "  --set KEY=VALUE    задать исходное данное; ключи как в файле проекта:\n"
        "                     core (название сердечника), mater (материал), L (мкГн), Uimp (В),\n"
        "                     Udc (В), Inom (А), Imin (А), F (кГц), j (А/мм²), dprov (мм),\n"
        "                     stek (число колец 1..3), флаги целыми числами: use_D (1 - желаемый\n"
        "                     диаметр провода), us_Imin (1 - индуктивность по минимальному току),\n"
        "                     another (0 - выходной дроссель, 1 - дроссель другого применения)\n"
        "  --json             вывести один объект JSON вместо строк текста\n"
        "  --curves           (с --json) добавить кривые L(I), µ(H), B(H) с отметками и слои обмотки\n"
        "  --tolerance PERCENT  (с --json) допуск проницаемости сердечника для наихудшего случая,\n"
        "                     от 0 до 30 %, по умолчанию 8\n"
        "  --range            (с --json) добавить режимы работы: та же обмотка при амплитуде импульса\n"
        "                     от Uimp_min до Uimp_max, токе нагрузки от I_min до I_max и проницаемости,\n"
        "                     умноженной на (1 - t), 1 и (1 + t), в воздухе при температуре Ta; задаются\n"
        "                     --set Uimp_min=В, Uimp_max=В, I_min=А, I_max=А (по умолчанию Uimp и Inom\n"
        "                     расчета), Ta=°C (температура среды от -40 до 85, по умолчанию 25),\n"
        "                     T_wire=°C (допустимая температура провода от 100 до 250, по умолчанию 155)\n"
        "  --rank             подбор сердечника: рассчитать каждый сердечник базы с каждым материалом\n"
        "                     и пакетом из 1, 2 и 3 колец при тех же электрических данных (core, mater\n"
        "                     и stek не важны) и вывести рассчитанные варианты по возрастанию полных\n"
        "                     потерь, затем объема; «*» - фронт Парето (нет варианта с меньшими и\n"
        "                     потерями, и объемом)\n"
        "  --rank --range[=Ptot|dT]  упорядочить по режимам работы (см. --range; ключи Uimp_min, Uimp_max,\n"
        "                     I_min, I_max, Ta, T_wire и --tolerance): по полным потерям худшего режима\n"
        "                     (Ptot, по умолчанию) или по перегреву самого горячего режима (dT); варианты,\n"
        "                     у которых поле в каком-либо режиме выходит за кривую материала, - после\n"
        "                     остальных; фронт Парето - по-прежнему по полным потерям расчета и объему\n") +
           MaterialsHelpText() + PfcHelpText() + AcWindingHelpText() + CompareHelpText() + ExportOptionsHelp() +
           QCoreApplication::translate("CliHelp", "  -h, --help         эта справка\n"
        "  -v, --version      версия программы\n"
        "\n"
        "Вывод (UTF-8):\n"
        "  текст: строки «KEY = TEXT» для 14 исходных данных после расчета (с его исправлениями,\n"
        "         например запятые заменены точками), для 7 данных сердечника OD, ID, H, Ae, An, le, Ve,\n"
        "         для всех результатов и единиц LnomUnit, L0Unit, RwUnit; затем каждое сообщение\n"
        "         строкой «message: TEXT», переводы строк в нем записаны как \\n.\n"
        "  --rank --json: {\"candidates\": [{\"core\", \"mater\", \"stek\", \"outcome\", \"stop\",\n"
        "         \"fill_warning\", \"pareto\", \"results\": {...}, \"core_figures\": {\"An\", \"Ve\", \"OD\",\n"
        "         \"ID\", \"H\"}}, ...]}: все варианты, сначала рассчитанные; stop - \"field\", \"window\",\n"
        "         \"input\", \"range\" или \"material\".\n"
        "         С --range у рассчитанных также \"range\": {\"Ptot_worst\", \"dT_hottest\",\n"
        "         \"corner_stopped\"}; в --csv и --tsv столбцы Ptot_worst_W, dT_hottest_C, corner_stopped.\n"
        "  --json: {\"outcome\": \"completed\" | \"stopped\" | \"no-core\", \"design\": {...},\n"
        "         \"core\": {...}, \"results\": {...}, \"messages\": [...]}; флаги в design - числа.\n"
        "         После выполненного расчета также \"worst_case\": {\"tolerance\": 8, \"low\": {...},\n"
        "         \"high\": {...}, \"guaranteed\": true | false, \"turns_for_guarantee\": N}: та же\n"
        "         обмотка при проницаемости, умноженной на (1 - t) и (1 + t); low и high - тексты Lnom,\n"
        "         L0, dI, Ipk, Bmax, Pcore, Pwind, Ptot, dT или {\"stop\": \"field\"}, если поле при\n"
        "         пиковом токе выходит за кривую материала; turns_for_guarantee - число витков для\n"
        "         гарантированной индуктивности при (1 - t) (или {\"stop\": ...}, если их нет), только\n"
        "         если guaranteed = false.\n"
        "         С --curves: \"curves\": {\"inductance\" (А, мкГн), \"permeability\" (А/м, % от\n"
        "         начальной), \"flux_density\" (А/м, Тл)}, каждая {\"points\": [[x, y], ...],\n"
        "         \"markers\": [{\"name\", \"x\", \"y\"}, ...]}, и \"winding\": {\"layers\":\n"
        "         [{\"passes\", \"capacity\"}, ...]} от края окна к центру.\n"
        "         Также \"Pcore_duty\": потери в сердечнике (Вт) при треугольной индукции, нарастающей\n"
        "         долю D периода (iGSE), рядом с Pcore по формуле материала (синусоидальная индукция).\n"
        "         С --range: \"range\": {\"inputs\": {\"Uimp_min\", \"Uimp_max\", \"I_min\", \"I_max\",\n"
        "         \"Ta\", \"T_wire\", \"tolerance\"}, \"nominal\": {...}, \"corners\": [{\"Uimp\", \"I\",\n"
        "         \"mu_scale\", \"stop\"?, \"duty\", \"L_uH\", \"L_required_uH\", \"dI\", \"Ipk\", \"Bmax\",\n"
        "         \"H_peak_pct\", \"Pcore\", \"Pcore_duty\", \"Pwind\", \"Ptot\", \"dT\", \"T_winding\"}, ...],\n"
        "         \"governing\": {\"field\", \"ripple\", \"inductance\", \"temperature\"}, \"overheated\":\n"
        "         true | false, \"warning\"?}: 12 режимов в порядке Uimp (Uimp_min, Uimp_max) × I (I_min,\n"
        "         I_max) × µ (1 - t, 1, 1 + t), числа в Вт, А, мкГн, Тл и °C; governing - номера\n"
        "         режимов с 0 (наибольшее поле при пиковом токе, пульсация, нагрев и наименьшая\n"
        "         индуктивность относительно требуемой); warning - если обмотка горячее T_wire.\n"
        "\n"
        "Код завершения:\n"
        "  0  расчет выполнен (в том числе с предупреждениями); с --rank: рассчитан хотя бы один вариант\n"
        "  1  расчет прерван или сердечник не выбран; с --rank: не рассчитан ни один вариант\n"
        "  2  ошибка в командной строке, файл не удалось прочитать или модель SPICE не удалось записать\n");
}
