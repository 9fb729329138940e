#pragma once

#include "calc/NumberFormat.h"

#include <QString>

// The caption of every message box of the program but the Help window's.
inline const QString kWarningCaption = QStringLiteral("Внимание!");

// The captions of the two voltage boxes, by application kind: the pulse before an output choke and
// the DC after it, or the voltage across any other choke with the switch on and off.
inline const QString kOutputChokePulseCaption = QStringLiteral("Амплитуда импульса перед дросселем");
inline const QString kOutputChokeDcCaption = QStringLiteral("Постоянное напряжение после дросселя");
inline const QString kOtherSwitchOnCaption = QStringLiteral("Напряжение на дросселе, ключ включен");
inline const QString kOtherSwitchOffCaption = QStringLiteral("Напряжение на дросселе, ключ выключен");

// The field strength runs beyond the material's bias curve.
inline const QString kFieldTooHighMessage = QStringLiteral(
    "Напряженность магнитного поля получается слишком велика.\nРасчеты прерваны.\n"
    "Выберите сердечник с меньшей проницаемостью\nили выберите сердечник большего размера.");

// The winding does not fit into the window of the ring.
inline const QString kWindowTooSmallMessage = QStringLiteral(
    "Расчеты прерваны.\nНевозможно разместить такое количество провода в окне магнитопровода.\n"
    "   1. Выберите сердечник большего размера.\n   2. Увеличьте число магнитопроводов в пакете.");

// The winding fills more than 0.4 of the window.
inline const QString kFillWarningMessage = QStringLiteral(
    "Коэффициент заполнения окна больше 0,4.\n"
    "Просчитайте размещаемость обмотки или выберите сердечник большего размера.");

// The wanted wire diameter was not a standard size; both diameters with two decimals.
inline QString WireReplacedMessage(double wanted_mm, double standard_mm)
{
    return QStringLiteral("Указанный желаемый диаметр первичной обмотки %1 заменен на ближайший стандартный диаметр %2")
        .arg(FormatFixed(wanted_mm, 2), FormatFixed(standard_mm, 2));
}
