#include "ui/KalvexApp.h"

#include "ui/DialogUnits.h"
#include "ui/KalvexDlg.h"

#include <QApplication>
#include <QLibraryInfo>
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

} // namespace

bool InstallRussianTexts(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // The last translator installed is asked first.
    return application.installTranslator(translator) && application.installTranslator(new CyrillicOk(&application));
}

bool CKalvexApp::InitInstance(QApplication& application)
{
    InstallRussianTexts(application);
    application.setFont(DialogFont());
    // The dialog sets the icon as it prepares itself; every other window is its child and shows it too.
    CKalvexDlg dialog;
    dialog.RunUntilExit();
    return false;
}
