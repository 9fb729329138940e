// The core list scan on any catalogue text: every name stands between "[" and "]" in the text and
// holds no "]", the sorted list holds exactly the names scanned, and a text built from names and
// bracket-free filler gives back those names in order.
#include "cores/CoreCatalogue.h"
#include "files/Cp1251Codec.h"

#include "FuzzInput.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

void CheckScan(const QString& text)
{
    const QStringList names = ScanCoreNames(text);
    Require(names.size() <= text.count(u'[') && names.size() <= text.count(u']'));
    for (const QString& name : names) {
        Require(!name.contains(u']'));
        Require(text.contains(u'[' + name + u']'));
    }

    CoreCatalogue catalogue;
    catalogue.text = text;
    FillCoreList(catalogue);
    QStringList sortedScan = names;
    QStringList sortedList = catalogue.coreList;
    std::sort(sortedScan.begin(), sortedScan.end());
    std::sort(sortedList.begin(), sortedList.end());
    Require(sortedScan == sortedList);

    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Russian, QLocale::Russia)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // Compared by sort keys: QCollator::compare puts an empty text before any other, even one that
    // collates as empty (zero characters only), which the keys rightly call equal.
    for (qsizetype i = 1; i < catalogue.coreList.size(); ++i)
        Require(collator.sortKey(catalogue.coreList[i - 1]).compare(collator.sortKey(catalogue.coreList[i])) <= 0);
}

// Filler may hold "]" but no "["; names hold neither.
void CheckBuiltText(FuzzInput& input)
{
    QString text;
    QStringList expected;
    while (!input.AtEnd()) {
        QString filler = input.NextText();
        QString name = input.NextText();
        filler.remove(u'[');
        name.remove(u'[');
        name.remove(u']');
        text += filler + u'[' + name + u']';
        expected.append(name);
    }
    Require(ScanCoreNames(text) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckScan(DecodeCp1251(QByteArrayView(data, qsizetype(size))));
    FuzzInput input(data, size);
    CheckBuiltText(input);
    return 0;
}
