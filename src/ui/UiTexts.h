#pragma once

#include <QString>

// Texts of the window side that the user reads.

inline constexpr const char16_t* kErrorCaption = u"Ошибка!";
inline constexpr const char16_t* kHelpFileName = u"ReadMe.txt";
inline constexpr const char16_t* kHelpMissing = u"В папке с программой отсутствует файл \"ReadMe.txt\".\nПомощь не загружена";

// One sentence: what failed, why, and what the user will see for it.
inline QString SettingsNotWrittenMessage(const QString& reason)
{
    const QString why = reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
    return QStringLiteral("Не удалось записать файл настроек «Kalvex.ini»%1, поэтому при следующем запуске будут "
                          "показаны прежние данные.")
        .arg(why);
}

inline constexpr const char16_t* kMissingCoreName = u" Вы забыли перед добавлением ввести название сердечника";
inline constexpr const char16_t* kMissingCoreValues = u" Вы забыли перед добавлением ввести все размеры и данные";
inline constexpr const char16_t* kDeleteCoreQuestion = u"Вы уверены в удалении этого сердечника из базы?";
