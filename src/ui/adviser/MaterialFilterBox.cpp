#include "ui/adviser/MaterialFilterBox.h"

#include "ui/shared/TranslatedTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The entry that stands for every maker or family; the others carry their name as data. The lists
// are filled anew as the maker changes, so their texts follow the language here, not as a fixed list's.
const char* const kEveryEntry = QT_TRANSLATE_NOOP("Adviser", "все");
void AddEveryEntry(QComboBox* list) { list->addItem(QCoreApplication::translate("Adviser", kEveryEntry), QString()); }

QString ChosenName(const QComboBox* list) { return list->currentIndex() > 0 ? list->currentData().toString() : QString(); }

// The makers' and families' names that are words of a language, in the program's language; the
// material names themselves stay as the library holds them.
const char* const kNamesInWords[] = {QT_TRANSLATE_NOOP("Adviser", "Россия"), QT_TRANSLATE_NOOP("Adviser", "МП")};

// A maker's or family's name as the list shows it; the name itself stays the entry's data.
QString ShownName(const QString& name)
{
    for (const char* source : kNamesInWords)
        if (name == QString::fromUtf8(source)) return QCoreApplication::translate("Adviser", source);
    return name;
}

void AddNames(QComboBox* list, const QStringList& names)
{
    for (const QString& name : names) list->addItem(ShownName(name), name);
}

// The entry holding `name` as its data, or the first ("все").
int EntryOf(const QComboBox* list, const QString& name) { return name.isEmpty() ? 0 : std::max(0, list->findData(name)); }

}  // namespace

MaterialFilterBox::MaterialFilterBox(QWidget* parent) : QWidget(parent)
{
    m_maker = new QComboBox(this);
    m_maker->setObjectName(QStringLiteral("materialMaker"));
    AddEveryEntry(m_maker);
    AddNames(m_maker, MaterialMakers());
    m_family = new QComboBox(this);
    m_family->setObjectName(QStringLiteral("materialFamily"));
    m_family->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FillFamilies();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_maker);
    auto* familyLabel = WithText(new QLabel(this), "Adviser", QT_TRANSLATE_NOOP("Adviser", "семейст&во:"));
    familyLabel->setBuddy(m_family);
    row->addWidget(familyLabel);
    row->addWidget(m_family);
    row->addStretch(1);

    connect(m_maker, &QComboBox::currentIndexChanged, this, [this] {
        FillFamilies();
        emit Changed();
    });
    connect(m_family, &QComboBox::currentIndexChanged, this, &MaterialFilterBox::Changed);
}

MaterialMask MaterialFilterBox::HiddenMaterials() const
{
    return ~MaterialsOf(ChosenName(m_maker), ChosenName(m_family));
}

void MaterialFilterBox::FillFamilies()
{
    const QSignalBlocker blocker(m_family);
    m_family->clear();
    AddEveryEntry(m_family);
    AddNames(m_family, MaterialFamilies(ChosenName(m_maker)));
    m_family->setCurrentIndex(0);
}

void MaterialFilterBox::Refill()
{
    {
        const QSignalBlocker blocker(m_maker);
        const QString maker = ChosenName(m_maker);
        m_maker->clear();
        AddEveryEntry(m_maker);
        AddNames(m_maker, MaterialMakers());
        m_maker->setCurrentIndex(EntryOf(m_maker, maker));
    }
    const QString family = ChosenName(m_family);
    FillFamilies();
    {
        const QSignalBlocker blocker(m_family);
        m_family->setCurrentIndex(EntryOf(m_family, family));
    }
    emit Changed();
}

bool MaterialFilterBox::event(QEvent* event)
{
    // The makers' and families' names follow the language; the choice stays.
    if (event->type() == QEvent::LanguageChange && m_maker) {
        const QSignalBlocker makerBlocker(m_maker), familyBlocker(m_family);
        for (QComboBox* list : {m_maker, m_family}) {
            list->setItemText(0, QCoreApplication::translate("Adviser", kEveryEntry));
            for (int i = 1; i < list->count(); ++i) list->setItemText(i, ShownName(list->itemData(i).toString()));
        }
    }
    return QWidget::event(event);
}
