/*
 * Turns a design's result numbers into keyed values in fixed units and packs some or all of them
 * into a JSON object. ResultValuesOf builds the eighteen pairs in key order, scaling two of them.
 * ResultValuesJson walks that array, so output follows its order whatever order the keys are asked
 * in.
 */
#include "cli/ResultValues.h"

#include <algorithm>
#include <cstring>

std::array<ResultValue, 18> ResultValuesOf(const ResultNumbers& v)
{
    // AL arrives in µH per turn², so 0.05 becomes 50 nH per turn²; Rw of 0.012 Ω likewise becomes
    // 12 mΩ.
    return {{{"AL", v.AL * 1000.0},  // µH to nH per turn²
             {"Bmax", v.Bmax},
             {"Ipk", v.Ipk},
             {"Jmax", v.Jmax},
             {"Kfill", v.Kfill},
             {"L0", v.L0},
             {"Lnom", v.Lnom},
             {"N", double(v.N)},
             {"Pcore", v.Pcore},
             {"Ptot", v.Ptot},
             {"Pwind", v.Pwind},
             {"Rw", v.Rw * 1000.0},  // Ω to mΩ
             {"dI", v.dI},
             {"dT", v.dT},
             {"dw", v.dw},
             {"lw", v.lw},
             {"mue", v.mue},
             {"strands", double(v.strands)}}};
}

QJsonObject ResultValuesJson(const ResultNumbers& results, std::span<const char* const> keys)
{
    QJsonObject json;
    for (const ResultValue& v : ResultValuesOf(results)) {
        // An empty span keeps every value; a listed key naming no value adds nothing, and a key
        // listed twice still adds its value once.
        const bool listed = keys.empty() || std::any_of(keys.begin(), keys.end(), [&](const char* key) {
                                return std::strcmp(key, v.key) == 0;
                            });
        if (!listed) continue;
        // The counts as whole numbers.
        if (std::strcmp(v.key, "N") == 0 || std::strcmp(v.key, "strands") == 0)
            json.insert(QLatin1StringView(v.key), qint64(v.value));
        else
            json.insert(QLatin1StringView(v.key), v.value);
    }
    return json;
}
