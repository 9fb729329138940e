#pragma once

#include "calc/DesignNumbers.h"
#include "calc/NumberFormat.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <QString>

#include <functional>
#include <map>

// The numbers under "values" of a JSON output, in the units the README names for each key, put back
// into the main window's results and formatted by the window's own rule (FormatResultTexts): each
// must give the text under "results" for its key, its unit label too. With `everyKey`, every result
// text has its value and every value its text.
inline void ExpectValuesGiveTheTexts(const QJsonObject& values, const QJsonObject& texts, bool everyKey)
{
    using Set = std::function<void(ResultNumbers&, double)>;
    static const std::map<QString, Set> kUnits = {
        {QStringLiteral("Lnom"), [](ResultNumbers& r, double x) { r.Lnom = x; }},    // µH
        {QStringLiteral("L0"), [](ResultNumbers& r, double x) { r.L0 = x; }},        // µH
        {QStringLiteral("N"), [](ResultNumbers& r, double x) { r.N = int(x); }},
        {QStringLiteral("dw"), [](ResultNumbers& r, double x) { r.dw = x; }},        // mm
        {QStringLiteral("strands"), [](ResultNumbers& r, double x) { r.strands = int(x); }},
        {QStringLiteral("Kfill"), [](ResultNumbers& r, double x) { r.Kfill = x; }},
        {QStringLiteral("Jmax"), [](ResultNumbers& r, double x) { r.Jmax = x; }},    // A/mm²
        {QStringLiteral("lw"), [](ResultNumbers& r, double x) { r.lw = x; }},        // m
        {QStringLiteral("Rw"), [](ResultNumbers& r, double x) { r.Rw = x / 1000.0; }},  // mΩ
        {QStringLiteral("AL"), [](ResultNumbers& r, double x) { r.AL = x / 1000.0; }},  // nH per turn²
        {QStringLiteral("mue"), [](ResultNumbers& r, double x) { r.mue = x; }},
        {QStringLiteral("Bmax"), [](ResultNumbers& r, double x) { r.Bmax = x; }},    // T
        {QStringLiteral("Pcore"), [](ResultNumbers& r, double x) { r.Pcore = x; }},  // W
        {QStringLiteral("Pwind"), [](ResultNumbers& r, double x) { r.Pwind = x; }},  // W
        {QStringLiteral("Ptot"), [](ResultNumbers& r, double x) { r.Ptot = x; }},    // W
        {QStringLiteral("dT"), [](ResultNumbers& r, double x) { r.dT = x; }},        // K
        {QStringLiteral("Ipk"), [](ResultNumbers& r, double x) { r.Ipk = x; }},      // A
        {QStringLiteral("dI"), [](ResultNumbers& r, double x) { r.dI = x; }},        // A
    };
    ASSERT_FALSE(values.isEmpty());
    ResultNumbers numbers{};
    for (auto it = values.begin(); it != values.end(); ++it) {
        const auto unit = kUnits.find(it.key());
        ASSERT_NE(unit, kUnits.end()) << "no result of that name: " << it.key().toStdString();
        ASSERT_TRUE(it.value().isDouble()) << it.key().toStdString();
        unit->second(numbers, it.value().toDouble());
    }
    const ResultTexts formatted = FormatResultTexts(numbers);
    QSet<QString> textKeys;
    for (const auto& [name, text] : formatted.Named()) {
        const QString key = name.toString();
        const bool isUnit = key.endsWith(u"Unit");
        if (texts.contains(key) && !isUnit) textKeys.insert(key);
        const QString valueKey = isUnit ? key.chopped(4) : key;
        if (!values.contains(valueKey)) continue;
        EXPECT_EQ(texts.value(key).toString(), isUnit ? DisplayedUnit(*text) : *text) << key.toStdString();
    }
    const QStringList valueKeys = values.keys();
    if (everyKey) {
        EXPECT_EQ(textKeys, QSet<QString>(valueKeys.begin(), valueKeys.end()));
    }
}
