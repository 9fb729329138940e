// The calculation run over designs built from the fuzzer's bytes: it must end, show no nan or inf,
// and never a negative count; a stopped run leaves every result empty.
#include "calc/CalculationRun.h"
#include "calc/MaterialLibrary.h"
#include "cores/CoreEntry.h"

#include "FuzzInput.h"

#include <cstdlib>
#include <initializer_list>

namespace {

class Listener : public CalculationListener {
public:
    void ShowMessage(const QString& text) override
    {
        if (text.isEmpty() || text.contains(u"nan") || text.contains(u"inf")) std::abort();
    }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

void CheckText(const QString& text)
{
    if (text.contains(u"nan") || text.contains(u"inf") || text.startsWith(u'-')) std::abort();
}

// The area and volume of a ring typed with negative values are negative, but always numbers.
void CheckCoreText(const QString& text)
{
    if (text.contains(u"nan") || text.contains(u"inf")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    ChokeDesign d;
    for (QString* field : {&d.L, &d.Inom, &d.Imin, &d.Uimp, &d.Udc, &d.F, &d.j, &d.dprov, &d.stek})
        *field = input.NextText();
    const auto library = MaterialLibrary();
    const int material = input.NextSmall(int(library.size()) + 1);
    d.mater = material < int(library.size()) ? library[std::size_t(material)].name : input.NextText();
    d.another = input.NextSmall(3) - 1;
    d.use_D = input.NextSmall(2);
    d.us_Imin = input.NextSmall(2);
    CoreEntry core;
    for (QString* value : {&core.OD, &core.ID, &core.H, &core.Ae, &core.le}) *value = input.NextText();
    TakeCoreValues(d, core);

    Listener listener;
    const RunOutcome outcome = RunCalculation(d, listener).outcome;
    if (listener.refreshes != 1) std::abort();
    const ResultTexts& r = d.result;
    for (const auto& [name, text] : r.Named()) CheckText(*text);
    CheckCoreText(d.coreText.An);
    CheckCoreText(d.coreText.Ve);
    if (IsCompleted(outcome) ? r.N.isEmpty() || r.N == u"0" || r.strands == u"0" : !r.empty()) std::abort();
    return 0;
}
