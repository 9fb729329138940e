// What kalvex does before its window opens: the usage and the version on the command line, and
// the launcher's failure shown in a message box.

#include "ui/CommandLine.h"
#include "ui/LauncherFailure.h"

#include <QMessageBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// One command-line case: the suffix of the generated test name, the arguments with the program
// name first, and the request expected back.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    CommandLineRequest expected;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersOnlyHelpAndVersion)
{
    EXPECT_EQ(ReadCommandLine(GetParam().arguments), GetParam().expected);
}

using R = CommandLineRequest;
// Stands for the program name that leads every argument list.
const QString kProgram = QStringLiteral("kalvex");
// Help and version are recognised in long and short forms, and help wins even when it comes after
// version. Toolkit options, unknown options and file names all still open the window, and after
// "--" a "--help" is no longer an option.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        CommandLineCase{"None", {kProgram}, R::OpenWindow},
        CommandLineCase{"LongHelp", {kProgram, QStringLiteral("--help")}, R::PrintHelp},
        CommandLineCase{"ShortHelp", {kProgram, QStringLiteral("-h")}, R::PrintHelp},
        CommandLineCase{"LongVersion", {kProgram, QStringLiteral("--version")}, R::PrintVersion},
        CommandLineCase{"ShortVersion", {kProgram, QStringLiteral("-v")}, R::PrintVersion},
        CommandLineCase{"HelpBeforeVersion", {kProgram, QStringLiteral("--version"), QStringLiteral("--help")}, R::PrintHelp},
        CommandLineCase{"ToolkitOption", {kProgram, QStringLiteral("-platform"), QStringLiteral("offscreen")}, R::OpenWindow},
        CommandLineCase{"UnknownOption", {kProgram, QStringLiteral("--verbose")}, R::OpenWindow},
        CommandLineCase{"FileName", {kProgram, QStringLiteral("choke.sav")}, R::OpenWindow},
        CommandLineCase{"HelpAfterDoubleDash", {kProgram, QStringLiteral("--"), QStringLiteral("--help")}, R::OpenWindow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTexts, UsageNamesBothOptionsAndWhatTheProgramDoes)
{
    const QString usage = CommandLineHelpText();
    // The usage names both options and what the program is for.
    EXPECT_TRUE(usage.contains(QStringLiteral("-h, --help"))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(QStringLiteral("-v, --version"))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(QStringLiteral("расчет дросселей на кольцевых сердечниках"))) << usage.toStdString();
}

TEST(CommandLineTexts, VersionIsOneLineWithTheProgramName)
{
    // Anchored at both ends: the program name, three dot-separated numbers, one newline, and
    // nothing else.
    const QRegularExpression versionLine(QStringLiteral("\\Akalvex \\d+\\.\\d+\\.\\d+\\n\\z"));
    EXPECT_TRUE(versionLine.match(CommandLineVersionText()).hasMatch()) << CommandLineVersionText().toStdString();
}

TEST(LauncherFailure, ReasonComesFromTheLauncherVariable)
{
    // With the variable unset the reason is empty.
    qunsetenv("KALVEX_LAUNCHER_FAILURE");
    EXPECT_EQ(LauncherFailureReason(), QString());
    qputenv("KALVEX_LAUNCHER_FAILURE", QStringLiteral("не удалось создать папку /home/ю/kalvex\n").toUtf8());
    // The trailing newline of the variable's value is dropped.
    EXPECT_EQ(LauncherFailureReason(), QStringLiteral("не удалось создать папку /home/ю/kalvex"));
    // Unset again so that other tests do not see the value.
    qunsetenv("KALVEX_LAUNCHER_FAILURE");
}

// A folder name with markup in it is shown as it stands, the tool's own words on their own line;
// the launcher's reason starts a sentence of its own.
TEST(LauncherFailure, BoxShowsTheReasonAsPlainText)
{
    // Markup and a second line, to show neither is interpreted.
    const QString reason = QStringLiteral("не удалось создать папку /home/<b>user</b>/kalvex\nmkdir: Permission denied");
    const std::unique_ptr<QMessageBox> box = LauncherFailureBox(reason);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Ошибка!"));
    // A fixed opening line, a blank line, then the reason with its first letter capitalised and
    // its markup kept as it stands.
    EXPECT_EQ(box->text(), QStringLiteral("Не удалось запустить Kalvex.\n\n"
                                          "Не удалось создать папку /home/<b>user</b>/kalvex\nmkdir: Permission denied"));
    // Plain text makes the box show the <b> tags literally instead of rendering them.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    // The box carries a window icon of its own.
    EXPECT_FALSE(box->windowIcon().isNull());
}

} // namespace
