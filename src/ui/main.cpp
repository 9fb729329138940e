/*
 * Answers the command line without a GUI when it can; otherwise starts the Qt application, reports
 * a launcher failure if there is one, and runs the program.
 */
#include "ui/CommandLine.h"
#include "ui/KalvexApp.h"
#include "ui/LauncherFailure.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;
    QApplication application(argc, argv);
    if (const QString failure = LauncherFailureReason(); !failure.isEmpty())
        return ShowLauncherFailure(application, failure);
    CKalvexApp program;
    program.InitInstance(application);
    return 0;
}
