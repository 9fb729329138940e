#pragma once

// The 42 designs calculated by an independent implementation of the same rules (test data).

#include "calc/ChokeDesign.h"
#include "cores/CoreEntry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Empty when the file cannot be read (the test program copied and run where the sources are out of
// reach): then every design fails, while the tests that need no data still run.
inline QJsonArray ReferenceDesigns()
{
    static const QJsonArray designs = [] {
        QFile file(QStringLiteral(KALVEX_TEST_DATA_DIR "/reference-designs.json"));
        if (!file.open(QIODevice::ReadOnly)) return QJsonArray{};
        return QJsonDocument::fromJson(file.readAll()).object().value(u"designs").toArray();
    }();
    return designs;
}

inline QJsonObject ReferenceDesign(int index) { return ReferenceDesigns().at(index).toObject(); }

// A reference design's inputs with its core's values, as the window holds them before "Рассчитать!".
inline ChokeDesign DesignFromJson(const QJsonObject& inputs, const QJsonObject& core)
{
    ChokeDesign d;
    d.core = inputs[u"core"].toString();
    d.mater = inputs[u"mater"].toString();
    d.L = inputs[u"L"].toString();
    d.Uimp = inputs[u"Uimp"].toString();
    d.Udc = inputs[u"Udc"].toString();
    d.Inom = inputs[u"Inom"].toString();
    d.Imin = inputs[u"Imin"].toString();
    d.F = inputs[u"F"].toString();
    d.j = inputs[u"j"].toString();
    d.dprov = inputs[u"dprov"].toString();
    d.stek = inputs[u"stek"].toString();
    d.use_D = inputs[u"use_D"].toInt();
    d.us_Imin = inputs[u"us_Imin"].toInt();
    d.another = inputs[u"another"].toInt();
    TakeCoreValues(d, {d.core, core[u"OD"].toString(), core[u"ID"].toString(), core[u"H"].toString(),
                       core[u"Ae"].toString(), core[u"le"].toString()});
    return d;
}

inline ChokeDesign DesignFromReference(const QJsonObject& ref)
{
    return DesignFromJson(ref[u"inputs"].toObject(), ref[u"core"].toObject());
}
