#include "ui/KalvexApp.h"

#include "ui/shared/DialogUnits.h"
#include "ui/main/KalvexDlg.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The toolkit's Russian translation leaves the OK button in Latin letters; a Russian dialog
// writes it in Cyrillic.
class CyrillicOk : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "OK") == 0)
            return QStringLiteral("ОК");
        return {};
    }
};

// The toolkit's Russian texts while they are installed; the application owns them.
QPointer<QTranslator> g_toolkitRussian;
QPointer<QTranslator> g_cyrillicOk;

// The toolkit speaks English without a translation of its own.
void RemoveRussianTexts(QCoreApplication& application)
{
    if (g_cyrillicOk) application.removeTranslator(g_cyrillicOk);
    if (g_toolkitRussian) application.removeTranslator(g_toolkitRussian);
    delete g_cyrillicOk;
    delete g_toolkitRussian;
}

} // namespace

bool InstallRussianTexts(QCoreApplication& application)
{
    if (g_toolkitRussian && g_toolkitRussian->parent() == &application)
        return true;
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    auto* cyrillicOk = new CyrillicOk(&application);
    g_toolkitRussian = translator;
    g_cyrillicOk = cyrillicOk;
    // The last translator installed is asked first.
    return application.installTranslator(translator) && application.installTranslator(cyrillicOk);
}

Language StartLanguage() { return ReadKeptLanguage().value_or(SystemLanguage()); }

bool SwitchLanguage(QCoreApplication& application, Language language)
{
    bool switched = false;
    if (language == Language::English) {
        RemoveRussianTexts(application);
        switched = SetProgramLanguage(application, Language::English);
    } else {
        const bool program = SetProgramLanguage(application, Language::Russian);
        switched = InstallRussianTexts(application) && program;
    }
    // The windows are told through posted events; they speak the new language before the command
    // that switched it ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return switched;
}

bool CKalvexApp::InitInstance(QApplication& application)
{
    SwitchLanguage(application, StartLanguage());
    application.setFont(DialogFont());
    // The dialog sets the icon as it prepares itself; every other window is its child and shows it too.
    CKalvexDlg dialog;
    dialog.RunUntilExit();
    return false;
}
