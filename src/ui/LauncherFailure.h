#pragma once

#include <QString>

#include <memory>

class QApplication;
class QMessageBox;

// kalvex-launcher hands over in KALVEX_LAUNCHER_FAILURE why it could not prepare the user's folder.
// Started from the menu, nobody would read its error output: the program shows the reason instead
// of the main window. Empty when the launcher handed nothing over.
QString LauncherFailureReason();

// The message box that tells why Kalvex did not start.
std::unique_ptr<QMessageBox> LauncherFailureBox(const QString& reason);

// Shows the box and returns the program's exit status.
int ShowLauncherFailure(QApplication& application, const QString& reason);
