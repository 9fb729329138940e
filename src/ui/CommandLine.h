#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line of kalvex asks for. Only the usage and the version are answered; any
// other argument leaves the window as it is (the toolkit reads its own, such as -platform).
enum class CommandLineRequest { OpenWindow, PrintHelp, PrintVersion };

// Reads the arguments, the program's name first.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

// The usage printed by --help, in the toolkit's Russian texts where they are installed.
QString CommandLineHelpText();

// The line printed by --version: the program's name and version.
QString CommandLineVersionText();

// Prints the usage or the version when asked and returns the exit status; returns nothing when the
// window is to open. Neither needs a display: no window toolkit starts for them.
std::optional<int> AnswerCommandLine(int& argc, char** argv);
