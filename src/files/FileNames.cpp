#include "files/FileNames.h"

#include "calc/MaterialLibrary.h"
#include "files/DesignFile.h"

#include <QCoreApplication>

namespace {

struct MaterialTag {
    const char16_t* searchText;
    const char16_t* tag;
};

// Every row whose search text occurs in the material name adds its tag.
constexpr MaterialTag kMaterialTags[] = {
    {u"-8", u" -8 "},
    {u"-18", u" -18 "},
    {u"-26", u" -26 "},
    {u"-45", u" -45 "},
    {u"-52", u" -52 "},
    {u"26u", u" 26u Kool Mu "},
    {u"40u", u" 40u Kool Mu "},
    {u"60u", u" 60u Kool Mu "},
    {u"75u", u" 75u Kool Mu "},
    {u"90u", u" 90u Kool Mu "},
    {u"125u", u" 125u Kool Mu "},
    {u"МП60", u" МП60 "},
    {u"МП100", u" МП100 "},
    {u"МП140", u" МП140 "},
};

}  // namespace

QString ProposeFileName(const ChokeDesign& design)
{
    QString name = design.core;
    name.replace(u'/', u'x');
    // A fit material's tag is its name without the maker; a table material's, its rows'.
    if (const QString fitTag = FitMaterialTag(design.mater); !fitTag.isEmpty())
        name += u' ' + fitTag + u' ';
    else
        for (const MaterialTag& row : kMaterialTags)
            if (design.mater.contains(QStringView(row.searchText))) name += QStringView(row.tag);
    //: The end of a proposed design file name: the inductance, the two voltages and the rated current as
    //: typed, each with its unit. In Latin letters only ("uH", not "µH"): a file name.
    name += QCoreApplication::translate("FileNames", "%1мкГн %2В %3В %4А").arg(design.L, design.Uimp, design.Udc, design.Inom);
    name.replace(u'.', u',');
    return name + kDesignFileExtension;
}

QString WithDesignExtension(const QString& typedName)
{
    return typedName.contains(kDesignFileExtension) ? typedName : typedName + kDesignFileExtension;
}

QString ProposeFileNameWithExtension(const ChokeDesign& design, const QString& extension)
{
    QString name = ProposeFileName(design);
    if (name.endsWith(kDesignFileExtension)) name.chop(kDesignFileExtension.size());
    return name + extension;
}

QString WithFileExtension(const QString& path, const QString& extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}
