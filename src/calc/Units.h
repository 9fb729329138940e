#pragma once

#include <QCoreApplication>
#include <QString>

// Every unit the program writes beside a number outside the main window's own labels, as the Russian
// source of its translation (context "Units"). DisplayedUnit() gives it in the program's language;
// files and the texts of the main window keep the source.
namespace unit {
inline const QString kMillihenry = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мГн"));
inline const QString kMicrohenry = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мкГн"));
inline const QString kOhm = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "Ом"));
inline const QString kMilliohm = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мОм"));
inline const QString kMicroohm = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мкОм"));
inline const QString kAmpere = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "А"));
inline const QString kVolt = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "В"));
inline const QString kHertz = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "Гц"));
inline const QString kKilohertz = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "кГц"));
inline const QString kMillisecond = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мс"));
inline const QString kCurrentDensity = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "А/мм²"));
inline const QString kFieldStrength = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "А/м"));
inline const QString kOersted = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "Э"));
inline const QString kMillimetre = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мм"));
inline const QString kSquareMillimetre = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мм²"));
inline const QString kCubicCentimetre = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "см³"));
inline const QString kMetre = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "м"));
inline const QString kInductanceFactor = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "нГн/виток²"));
inline const QString kTesla = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "Тл"));
inline const QString kWatt = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "Вт"));
inline const QString kLossDensity = QString::fromUtf8(QT_TRANSLATE_NOOP("Units", "мВт/см³"));
// Temperatures and temperature rises alike, in both languages.
inline const QString kDegreeCelsius = QStringLiteral("°C");
inline const QString kPercent = QStringLiteral("%");
}  // namespace unit

// A unit above as the user reads it, in the program's language.
QString DisplayedUnit(const QString& unit);
