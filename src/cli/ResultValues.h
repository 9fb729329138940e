#pragma once

#include "calc/DesignNumbers.h"

#include <QJsonObject>

#include <array>
#include <span>

// The results of a design as JSON numbers at full precision, beside their texts: the same keys as
// the result texts (without the unit labels), each in one fixed unit whatever the size of the value.
//   Lnom, L0: µH    dI, Ipk: A       Jmax: A/mm²    Bmax: T       Pcore, Pwind, Ptot: W   dT: K
//   dw: mm          lw: m            Rw: mΩ         AL: nH/turn²  mue, Kfill: ratios      N, strands: counts
struct ResultValue {
    const char* key;
    double value;
};

// Every value, in the order of their keys' letters (the order a JSON document keeps).
std::array<ResultValue, 18> ResultValuesOf(const ResultNumbers& results);

// The values whose keys are listed, or all of them, as a JSON object.
QJsonObject ResultValuesJson(const ResultNumbers& results, std::span<const char* const> keys = {});
