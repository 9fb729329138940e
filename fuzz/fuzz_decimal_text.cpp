// The decimal-text and integer rules on any text: no crash, no undefined behaviour, and the reading
// agrees with itself after the comma write-back.
#include "calc/ChokeDesign.h"
#include "calc/NumberFormat.h"

#include "FuzzInput.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    QString text = input.NextText();
    const QString before = text;
    const double value = ReadDecimalText(text);
    if (text.size() != before.size() || text.contains(u',')) std::abort();
    if (ParseLeadingDecimal(text) != value && !(std::isnan(value))) std::abort();
    if (std::isnan(value)) std::abort();  // the rule never yields a non-number
    (void)ParseLeadingInteger(before);
    if (std::isfinite(value)) (void)FormatFixed(value, 3);
    return 0;
}
