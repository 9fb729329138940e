#include "ui/KalvexApp.h"

#include "ui/DialogUnits.h"
#include "ui/KalvexDlg.h"
#include "ui/ProgramIcon.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Standard buttons and dialogs of the toolkit speak Russian, like the rest of the program.
void InstallRussianTexts(QApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translator);
    else
        delete translator;
}

} // namespace

bool CKalvexApp::InitInstance(QApplication& application)
{
    InstallRussianTexts(application);
    application.setFont(DialogFont());
    application.setWindowIcon(ProgramIcon());
    CKalvexDlg dialog;
    dialog.DoModal();
    return false;
}
