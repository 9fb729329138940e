#pragma once

#include <QCoreApplication>
#include <QString>

// Texts of the window side that the user reads.

inline constexpr const char* kErrorCaption = QT_TRANSLATE_NOOP("MainWindow", "Ошибка!");
inline constexpr const char16_t* kHelpFileName = u"ReadMe.txt";
inline const QString kEnglishHelpFileName = QStringLiteral("ReadMe-en.txt");
inline constexpr const char* kHelpMissing =
    QT_TRANSLATE_NOOP("MainWindow", "В папке с программой отсутствует файл \"ReadMe.txt\".\nПомощь не загружена");

// One sentence: what failed, why, and what the user will see for it.
inline QString SettingsNotWrittenMessage(const QString& reason)
{
    const QString why = reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
    return QCoreApplication::translate("MainWindow",
                                       "Не удалось записать файл настроек «Kalvex.ini»%1, поэтому при следующем "
                                       "запуске будут показаны прежние данные.")
        .arg(why);
}

inline constexpr const char* kMissingCoreName = QT_TRANSLATE_NOOP("MainWindow", " Вы забыли перед добавлением ввести название сердечника");
inline constexpr const char* kMissingCoreValues = QT_TRANSLATE_NOOP("MainWindow", " Вы забыли перед добавлением ввести все размеры и данные");
inline constexpr const char* kDeleteCoreQuestion = QT_TRANSLATE_NOOP("MainWindow", "Вы уверены в удалении этого сердечника из базы?");

// A text of this file in the program's language.
inline QString MainWindowText(const char* source) { return QCoreApplication::translate("MainWindow", source); }
