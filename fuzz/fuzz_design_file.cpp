// ReadDesignFile on any file: it reads, it sets all fourteen inputs whatever the design held before,
// and writing what it read and reading that again gives the same fourteen inputs. The load
// command's check of the same file agrees with it.
#include "files/Cp1251Codec.h"
#include "files/DesignFile.h"
#include "files/DesignFileCheck.h"

#include "FuzzFolder.h"
#include "FuzzInput.h"

namespace {

ChokeDesign ScrambledDesign()
{
    ChokeDesign design;
    for (const QString& key : DesignFileKeys())
        SetDesignInput(design, key, IsDesignFlagKey(key) ? QStringLiteral("7") : QStringLiteral("scrambled"));
    return design;
}

QStringList Inputs(const ChokeDesign& design)
{
    QStringList inputs;
    for (const QString& key : DesignFileKeys()) inputs.append(DesignInputText(design, key));
    return inputs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = FuzzFolder() + QStringLiteral("/design.sav");
    const QString rewritten = FuzzFolder() + QStringLiteral("/rewritten.sav");
    WriteRawFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    ChokeDesign fromDefaults;
    ChokeDesign fromScrambled = ScrambledDesign();
    Require(ReadDesignFile(path, fromDefaults).read);
    Require(ReadDesignFile(path, fromScrambled).read);
    Require(Inputs(fromDefaults) == Inputs(fromScrambled));

    // The load command's check refuses a file only for a fault it names, and what it takes reads
    // exactly as the reader reads the file.
    const CheckedDesignText checked = ReadCheckedDesignText(path, kDesignSection, DesignFileKeys());
    if (checked.Accepted()) {
        ChokeDesign parsed = ScrambledDesign();
        ParseDesignText(checked.text, parsed);
        Require(Inputs(parsed) == Inputs(fromDefaults));
    } else {
        Require(checked.fault != DesignFileFault::None);
    }

    Require(WriteDesignFile(rewritten, fromDefaults).written);
    Require(ReadRawFile(rewritten) == EncodeCp1251(DesignFileText(fromDefaults)));
    ChokeDesign back = ScrambledDesign();
    Require(ReadDesignFile(rewritten, back).read);
    Require(Inputs(back) == Inputs(fromDefaults));
    return 0;
}
