/*
 * Answers the help and version requests before any window exists. The arguments are parsed into a
 * CommandLineRequest by a parser that knows only -h/--help and -v/--version. Only those two
 * requests create a core application, switch its language and write text to standard output.
 * ReadCommandLine and the printed usage both take their options from DescribeOptions, so the usage
 * lists exactly the options that are recognised.
 */
#include "ui/CommandLine.h"

#include "ui/KalvexApp.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Builds the short and long names that ReadCommandLine tests by the long name "help".
QCommandLineOption HelpOption()
{
    return {{QStringLiteral("h"), QStringLiteral("help")},
            QCoreApplication::translate("CommandLine", "Показать эту справку и выйти.")};
}

// Builds the short and long names that ReadCommandLine tests by the long name "version".
QCommandLineOption VersionOption()
{
    return {{QStringLiteral("v"), QStringLiteral("version")},
            QCoreApplication::translate("CommandLine", "Показать версию программы и выйти.")};
}

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Kalvex: расчет дросселей на кольцевых сердечниках из порошковых материалов.\n"
        "Программа хранит базу сердечников, справку, настройки и проекты в текущей папке;\n"
        "из меню рабочего стола ее запускает kalvex-launcher в папке пользователя."));
    parser.addOption(HelpOption());
    parser.addOption(VersionOption());
}

} // namespace

// Uses parse rather than process, so an unknown option or a bad value only records an error and
// parsing returns. Help is tested first, so an argument list with both -h and -v prints the usage.
CommandLineRequest ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Unknown options are the toolkit's or nobody's; neither is an error that stops the program.
    parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help")))
        return CommandLineRequest::PrintHelp;
    if (parser.isSet(QStringLiteral("version")))
        return CommandLineRequest::PrintVersion;
    return CommandLineRequest::OpenWindow;
}

QString CommandLineHelpText()
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    return parser.helpText();
}

QString CommandLineVersionText()
{
    return QStringLiteral("kalvex " KALVEX_VERSION "\n");
}

std::optional<int> AnswerCommandLine(int& argc, char** argv)
{
    QStringList arguments;
    // Each argv entry is decoded from the local 8-bit encoding, the program's name included,
    // because the parser expects the name first.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineRequest request = ReadCommandLine(arguments);
    if (request == CommandLineRequest::OpenWindow)
        return std::nullopt;

    // The usage names the program as it was called and is worded in the language the window would
    // speak, the toolkit's own texts included.
    QCoreApplication application(argc, argv);
    // The language is switched on a core application, which needs no display; the application
    // lives until the return, so the translations stay installed while the text is built.
    SwitchLanguage(application, StartLanguage());
    const QString text = request == CommandLineRequest::PrintHelp ? CommandLineHelpText() : CommandLineVersionText();
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // The exit status is 0 only when standard output flushes; a failing flush gives 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
