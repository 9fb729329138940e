#pragma once

class QApplication;
class QCoreApplication;

// Loads the toolkit's own Russian texts, so that its standard buttons read "ОК" and "Отмена".
bool InstallRussianTexts(QCoreApplication& application);

// The program: shows the main window and ends when it closes.
class CKalvexApp {
public:
    // Loads the toolkit's Russian texts, then runs the main dialog modally to its end.
    // Returns false, as nothing runs after the dialog.
    bool InitInstance(QApplication& application);
};
