#include "cli/ExportOptions.h"

#include <QCoreApplication>

namespace {

const QString kSpice = QStringLiteral("--spice");
const QString kDialect = QStringLiteral("--dialect");

bool IsOption(const QString& arg, const QString& name) { return arg == name || arg.startsWith(name + u'='); }

// The value of "--name VALUE" or "--name=VALUE"; false when the value is missing.
bool TakeValue(const QStringList& arguments, qsizetype& i, const QString& name, QString& value)
{
    const QString& arg = arguments[i];
    if (arg != name) {
        value = arg.mid(name.size() + 1);
        return !value.isEmpty();
    }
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
        const bool given = TakeValue(arguments, i, kDialect, name);
        const auto dialect = SpiceDialectNamed(name);
        if (!given || !dialect) {
            result.error = QCoreApplication::translate("Cli", "после --dialect нужно ngspice или ltspice, получено «%1»").arg(name);
        } else {
            exports.dialect = *dialect;
            exports.dialectGiven = true;
        }
    }
    return result;
}

QString ExportOptionsConflict(const ExportOptions& exports, bool rank)
{
    if (rank && !exports.spiceFile.isEmpty())
        return QCoreApplication::translate("Cli", "--spice пишет модель одного дросселя и не сочетается с --rank");
    if (exports.dialectGiven && exports.spiceFile.isEmpty())
        return QCoreApplication::translate("Cli", "--dialect задается только вместе с --spice");
    return {};
}

QString ExportOptionsHelp()
{
    return QCoreApplication::translate("CliHelp", "  --csv              вывести исходные данные и результаты строками\n"
        "                     «название<TAB>значение<TAB>единица», как их копирует окно программы\n"
        "                     для электронной таблицы; сообщения расчета - в поток ошибок;\n"
        "                     с --rank: строка заголовка и строка на каждый рассчитанный вариант\n"
        "  --spice FILE       после выполненного расчета записать в FILE модель дросселя для SPICE:\n"
        "                     подсхему с двумя выводами, нелинейную индуктивность L(I) последовательно\n"
        "                     с сопротивлением обмотки; если расчет прерван, файл не записывается\n"
        "  --dialect NAME     ngspice (по умолчанию) или ltspice (индуктивность в форме Flux=)\n");
}
