#pragma once

#include "files/ProgramLanguage.h"

class QApplication;
class QCoreApplication;

// Loads the toolkit's own Russian texts, so that its standard buttons read "ОК" and "Отмена".
// Loading them again while they are in place changes nothing.
bool InstallRussianTexts(QCoreApplication& application);

// The language the program starts in: the one chosen in its menu and kept, else the system's.
Language StartLanguage();
// Makes the program and the toolkit's own dialogs speak the language; every open window receives
// QEvent::LanguageChange and rewrites its texts. False when a translation could not be loaded.
bool SwitchLanguage(QCoreApplication& application, Language language);

// The program: shows the main window and ends when it closes.
class CKalvexApp {
public:
    // Loads the toolkit's Russian texts, then runs the main dialog modally to its end.
    // Returns false, as nothing runs after the dialog.
    bool InitInstance(QApplication& application);
};
