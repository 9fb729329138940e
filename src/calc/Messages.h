#pragma once

#include "calc/NumberFormat.h"

#include <QCoreApplication>
#include <QString>

// The texts below are the Russian sources of their translation, context "Messages"; the user reads
// them through Translated(), in the program's language. Tests and files see the sources.
inline QString Translated(const char* context, const QString& source)
{
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

// The caption of every message box of the program but the Help window's.
inline const QString kWarningCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages","Внимание!"));

// The captions of the two voltage boxes, by application kind: the pulse before an output choke and
// the DC after it, or the voltage across any other choke with the switch on and off.
inline const QString kOutputChokePulseCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages","Амплитуда импульса перед дросселем"));
inline const QString kOutputChokeDcCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages","Постоянное напряжение после дросселя"));
inline const QString kOtherSwitchOnCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages","Напряжение на дросселе, ключ включен"));
inline const QString kOtherSwitchOffCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages","Напряжение на дросселе, ключ выключен"));

// The field strength runs beyond the material's bias curve.
inline const QString kFieldTooHighMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages",
    "Напряженность магнитного поля получается слишком велика.\nРасчеты прерваны.\n"
    "Выберите сердечник с меньшей проницаемостью\nили выберите сердечник большего размера."));

// The winding does not fit into the window of the ring.
inline const QString kWindowTooSmallMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages",
    "Расчеты прерваны.\nНевозможно разместить такое количество провода в окне магнитопровода.\n"
    "   1. Выберите сердечник большего размера.\n   2. Увеличьте число магнитопроводов в пакете."));

// The winding fills more than 0.4 of the window.
inline const QString kFillWarningMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages",
    "Коэффициент заполнения окна больше 0,4.\n"
    "Просчитайте размещаемость обмотки или выберите сердечник большего размера."));

// The wanted wire diameter was not a standard size; both diameters with two decimals.
inline QString WireReplacedMessage(double wanted_mm, double standard_mm)
{
    return QCoreApplication::translate("Messages", "Указанный желаемый диаметр первичной обмотки %1 заменен на ближайший стандартный диаметр %2")
        .arg(FormatFixed(wanted_mm, 2), FormatFixed(standard_mm, 2));
}
