/*
 * Lists the material library, in library order, either as a JSON array or as aligned text columns.
 * Both forms take the same seven fields from each material: name, maker, family, initial
 * permeability, model name, saturation flux density and source. They share ModelName, and both
 * leave an absent saturation value empty. The text form measures every column over the heading and
 * all rows before it writes a line.
 */
#include "cli/MaterialsReport.h"

#include "calc/MaterialLibrary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace {

QString ModelName(MaterialModel model)
{
    // Fit and User return their own names. Table breaks out of the switch and falls to the return
    // below, as does any other value.
    switch (model) {
    case MaterialModel::Fit: return QStringLiteral("fit");
    case MaterialModel::User: return QStringLiteral("user");
    case MaterialModel::Table: break;
    }
    return QStringLiteral("table");
}

QJsonObject MaterialJson(const Material& m)
{
    return {{QStringLiteral("name"), m.name},
            {QStringLiteral("maker"), m.maker},
            {QStringLiteral("family"), m.family},
            {QStringLiteral("mu_i"), m.mui},
            {QStringLiteral("model"), ModelName(m.model)},
            {QStringLiteral("Bsat_T"), m.Bsat_T ? QJsonValue(*m.Bsat_T) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("source"), m.source}};
}

// The columns of the text, each headed by its JSON key.
constexpr int kColumns = 7;
using Row = std::array<QString, kColumns>;

Row MaterialRow(const Material& m)
{
    return {m.name, m.maker, m.family, QString::number(m.mui), ModelName(m.model),
            m.Bsat_T ? QString::number(*m.Bsat_T) : QString(), m.source};
}

}  // namespace

QByteArray MaterialsOutput(bool json)
{
    if (json) {
        QJsonArray materials;
        for (const Material& m : MaterialLibrary()) materials.append(MaterialJson(m));
        return QJsonDocument(QJsonObject{{QStringLiteral("materials"), materials}}).toJson(QJsonDocument::Indented);
    }
    // The heading row holds the JSON keys and goes through the same width measurement as the data
    // rows.
    std::vector<Row> rows{{QStringLiteral("name"), QStringLiteral("maker"), QStringLiteral("family"),
                           QStringLiteral("mu_i"), QStringLiteral("model"), QStringLiteral("Bsat_T"),
                           QStringLiteral("source")}};
    for (const Material& m : MaterialLibrary()) rows.push_back(MaterialRow(m));
    std::array<qsizetype, kColumns> width{};
    for (const Row& row : rows)
        for (int c = 0; c < kColumns; ++c) width[c] = std::max(width[c], row[c].size());
    QString text;
    for (const Row& row : rows) {
        QString line;
        for (int c = 0; c < kColumns; ++c) line += (c ? QStringLiteral("  ") : QString()) + row[c].leftJustified(width[c]);
        // trimmed() drops the padding that a short last cell leaves at the end of the line.
        text += line.trimmed() + u'\n';
    }
    return text.toUtf8();
}
