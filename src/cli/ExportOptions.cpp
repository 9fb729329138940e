/*
 * Reads the SPICE export options from the command line, checks that they fit together and supplies
 * their help text. TakeExportOption is called at one argument position at a time. It sets taken
 * only for --spice or --dialect, so the caller can try its other options on any other argument.
 * ExportOptionsConflict judges the finished ExportOptions as a whole, so its answer is complete
 * only once every argument has been taken.
 */
#include "cli/ExportOptions.h"

#include <QCoreApplication>

namespace {

const QString kSpice = QStringLiteral("--spice");
const QString kDialect = QStringLiteral("--dialect");

// Matches the bare name or the name followed by "=", so an argument such as "--spicex" is not
// taken.
bool IsOption(const QString& arg, const QString& name) { return arg == name || arg.startsWith(name + u'='); }

// The value of "--name VALUE" or "--name=VALUE"; false when the value is missing.
bool TakeValue(const QStringList& arguments, qsizetype& i, const QString& name, QString& value)
{
    const QString& arg = arguments[i];
    // The "=" form: the value is the text after "name=". Example: "--dialect=ltspice" gives
    // mid(10), which is "ltspice". "--spice=" yields an empty value and so false.
    if (arg != name) {
        value = arg.mid(name.size() + 1);
        return !value.isEmpty();
    }
    // The separate form: when the name is the last argument, i stays put and the value is missing.
    // Otherwise i is moved onto the value so the caller does not read it as an option.
    if (i + 1 >= arguments.size()) return false;
    value = arguments[++i];
    return !value.isEmpty();
}

}  // namespace

ExportOptionTaken TakeExportOption(const QStringList& arguments, qsizetype& i, ExportOptions& exports)
{
    ExportOptionTaken result;
    const QString& arg = arguments[i];
    if (IsOption(arg, kSpice)) {
        result.taken = true;
        if (!TakeValue(arguments, i, kSpice, exports.spiceFile))
            result.error = QCoreApplication::translate("Cli", "после --spice нужно имя файла модели");
    } else if (IsOption(arg, kDialect)) {
        result.taken = true;
        QString name;
        // SpiceDialectNamed is asked even when no value was given. The error then quotes whatever
        // text there is, which is empty when the value was missing.
        const bool given = TakeValue(arguments, i, kDialect, name);
        const auto dialect = SpiceDialectNamed(name);
        if (!given || !dialect) {
            result.error = QCoreApplication::translate("Cli", "после --dialect нужно ngspice или ltspice, получено «%1»").arg(name);
        } else {
            // dialectGiven is set even for ngspice, the default, so that ExportOptionsConflict can
            // refuse --dialect without --spice.
            exports.dialect = *dialect;
            exports.dialectGiven = true;
        }
    }
    return result;
}

QString ExportOptionsConflict(const ExportOptions& exports, bool rank)
{
    // The checks run in order and only the first conflict is returned. With --rank, --spice and a
    // lone --dialect, only the --rank message is reported.
    if (rank && !exports.spiceFile.isEmpty())
        return QCoreApplication::translate("Cli", "--spice пишет модель одного дросселя и не сочетается с --rank");
    if (exports.dialectGiven && exports.spiceFile.isEmpty())
        return QCoreApplication::translate("Cli", "--dialect задается только вместе с --spice");
    return {};
}

// The --csv and --tsv lines belong to the same help block, although this file does not parse those
// options.
QString ExportOptionsHelp()
{
    return QCoreApplication::translate("CliHelp", "  --csv              вывести таблицу CSV (RFC 4180): строка заголовка, затем строка на\n"
        "                     каждое исходное данное и результат, как их копирует окно программы для\n"
        "                     электронной таблицы (столбцы quantity, value, unit: название, значение,\n"
        "                     единица), а с --rank - на каждый рассчитанный вариант; поля через\n"
        "                     запятую, поле с запятой, кавычкой или переводом строки - в кавычках\n"
        "                     (кавычки внутри удвоены), строки кончаются CR LF; сообщения расчета -\n"
        "                     в поток ошибок\n"
        "  --tsv              та же таблица с табуляцией между полями, без кавычек (табуляция или\n"
        "                     перевод строки внутри текста заменяется пробелом), строки кончаются LF\n"
        "  --spice FILE       после выполненного расчета записать в FILE модель дросселя для SPICE:\n"
        "                     подсхему с двумя выводами, нелинейную индуктивность L(I) последовательно\n"
        "                     с сопротивлением обмотки; если расчет прерван, файл не записывается\n"
        "  --dialect NAME     ngspice (по умолчанию) или ltspice (индуктивность в форме Flux=)\n");
}
