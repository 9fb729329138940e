#pragma once

#include "files/FileAccess.h"

#include <QString>

#include <functional>
#include <optional>

class QCoreApplication;

// The languages the program speaks. Russian is the program itself: its texts are the source of
// every translation and need no translator.
enum class Language { Russian, English };

// The value of an environment variable by name; empty when unset.
using EnvironmentLookup = std::function<QString(const char* name)>;

// The language the system names, asked in Qt's order: the first entry of LANGUAGE, else the first
// of LC_ALL, LC_MESSAGES and LANG that is set. Russian where that names Russian or no language at
// all (unset, "C", "C.UTF-8", "POSIX"), so that scripts and build machines see the program as it
// always was; English for any other language.
Language LanguageFromEnvironment(const EnvironmentLookup& variable);
// The same for the process's own environment.
Language SystemLanguage();

// "ru" or "en", as the settings file and kalvex-cli --lang write it; nothing for any other text.
QString LanguageCode(Language language);
std::optional<Language> LanguageOfCode(const QString& code);

// The language chosen in the window's menu, kept in a file of its own beside Kalvex.ini (whose
// format is fixed): "[LANGUAGE]", then "language=ru" or "language=en", CR LF.
inline const QString kLanguageSettingsFileName = QStringLiteral("KalvexLanguage.ini");
// The kept choice; nothing for a missing file or a value that names no language of the program.
std::optional<Language> ReadKeptLanguage(const QString& fileName = kLanguageSettingsFileName);
// Replaces the file safely; on a failure the old file stays and the result says why.
FileWriteResult WriteKeptLanguage(Language language, const QString& fileName = kLanguageSettingsFileName);

// Makes every later translated text of the program speak the language: installs the English
// translation built into the program, or removes it for Russian. Installing or removing sends
// every window QEvent::LanguageChange. False when the translation cannot be loaded.
bool SetProgramLanguage(QCoreApplication& application, Language language);
// The language the program speaks now.
Language ProgramLanguage();
