/*
 * Works out the program's language from the environment, keeps a choice made in the menu in a
 * small Windows-1251 settings file, and switches the translation while the program runs. A single
 * translator is made and loaded on the first switch to English and is kept for later switches.
 * g_language records the language now installed, so asking again for the same language does
 * nothing.
 */
#include "files/ProgramLanguage.h"

#include "files/Cp1251Codec.h"
#include "files/KeyValueText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <cstdlib>

namespace {

const QString kSection = QStringLiteral("[LANGUAGE]");
const QString kLanguageKey = QStringLiteral("language");

// A locale name as the system writes it ("ru_RU.UTF-8", "en_GB", "C.UTF-8", "POSIX") names Russian
// or no language, or another one.
Language LanguageOfLocaleName(const QString& name)
{
    // For "en_GB.UTF-8@euro" the three sections leave "en_GB" and then "en", which gives English.
    // For "C.UTF-8" they leave "c", which gives Russian.
    const QString language = name.section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0).toLower();
    if (language.isEmpty() || language == u"c" || language == u"posix" || language == u"ru") return Language::Russian;
    return Language::English;
}

QTranslator* g_translator = nullptr;
Language g_language = Language::Russian;

}  // namespace

Language LanguageFromEnvironment(const EnvironmentLookup& variable)
{
    // Only the first non-blank entry of LANGUAGE counts, even when a later entry names another
    // language. Once LANGUAGE gives an entry, LC_ALL, LC_MESSAGES and LANG are not read.
    for (const QString& entry : variable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        if (!entry.trimmed().isEmpty()) return LanguageOfLocaleName(entry.trimmed());
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString value = variable(name).trimmed(); !value.isEmpty()) return LanguageOfLocaleName(value);
    return Language::Russian;
}

Language SystemLanguage()
{
    return LanguageFromEnvironment([](const char* name) { return QString::fromLocal8Bit(std::getenv(name)); });
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> LanguageOfCode(const QString& code)
{
    if (code == u"ru") return Language::Russian;
    if (code == u"en") return Language::English;
    return std::nullopt;
}

std::optional<Language> ReadKeptLanguage(const QString& fileName)
{
    const FileReadResult read = ReadWholeFile(fileName);
    if (read.status != FileReadStatus::Read) return std::nullopt;
    // Only the first "language" line of the file counts. After trimming, any code other than "ru"
    // or "en" gives nothing.
    const std::optional<QString> code = FirstKeyValue(DecodeCp1251(TextBeforeZero(read.bytes)), kLanguageKey);
    return code ? LanguageOfCode(code->trimmed()) : std::nullopt;
}

FileWriteResult WriteKeptLanguage(Language language, const QString& fileName)
{
    const QString text = kSection + QStringLiteral("\r\n") + kLanguageKey + u'=' + LanguageCode(language) +
                         QStringLiteral("\r\n");
    return ReplaceFileContents(fileName, EncodeCp1251(text));
}

bool SetProgramLanguage(QCoreApplication& application, Language language)
{
    if (language == g_language) return true;
    if (language == Language::Russian) {
        application.removeTranslator(g_translator);
        g_language = language;
        return true;
    }
    if (!g_translator) {
        g_translator = new QTranslator(&application);
        if (!g_translator->load(QStringLiteral(":/i18n/kalvex_en.qm"))) {
            delete g_translator;
            g_translator = nullptr;
            return false;
        }
    }
    if (!application.installTranslator(g_translator)) return false;
    g_language = language;
    return true;
}

Language ProgramLanguage() { return g_language; }
