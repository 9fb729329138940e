#include "ui/LauncherFailure.h"

#include "ui/KalvexApp.h"
#include "ui/shared/ProgramIcon.h"
#include "ui/shared/UiTexts.h"

#include <QApplication>
#include <QMessageBox>

QString LauncherFailureReason()
{
    // The launcher is a shell script: its texts are UTF-8, whatever the locale.
    return QString::fromUtf8(qgetenv("KALVEX_LAUNCHER_FAILURE")).trimmed();
}

std::unique_ptr<QMessageBox> LauncherFailureBox(const QString& reason)
{
    // The launcher words its reason as the tail of an error line; in the box it starts a sentence.
    QString sentence = reason;
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, MainWindowText(kErrorCaption),
                                             QCoreApplication::translate("LauncherFailure", "Не удалось запустить Kalvex.\n\n") + sentence,
                                             QMessageBox::Ok);
    // A folder name is shown as it is, whatever characters it holds.
    box->setTextFormat(Qt::PlainText);
    box->setWindowIcon(ProgramIcon());
    return box;
}

int ShowLauncherFailure(QApplication& application, const QString& reason)
{
    SwitchLanguage(application, StartLanguage());
    LauncherFailureBox(reason)->exec();
    return 1;
}
