#pragma once

#include "calc/CalculationRun.h"

#include <QString>
#include <QStringList>

#include "QtPrinters.h"

// Records what a calculation run asks of its front end, in order: "message: <text>" and "refresh".
class RunRecorder : public CalculationListener {
public:
    void ShowMessage(const QString& text) override
    {
        messages << text;
        events << QStringLiteral("message: ") + text;
    }
    void Refresh() override { events << QStringLiteral("refresh"); }

    QStringList messages;
    QStringList events;
};
