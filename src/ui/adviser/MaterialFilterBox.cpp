#include "ui/adviser/MaterialFilterBox.h"

#include "ui/shared/TranslatedTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// The entry that stands for every maker or family; the others carry their name as data.
void AddEveryEntry(QComboBox* list) { AddItemText(list, "Adviser", QT_TRANSLATE_NOOP("Adviser", "все")); }

QString ChosenName(const QComboBox* list) { return list->currentIndex() > 0 ? list->currentText() : QString(); }

}  // namespace

MaterialFilterBox::MaterialFilterBox(QWidget* parent) : QWidget(parent)
{
    m_maker = new QComboBox(this);
    m_maker->setObjectName(QStringLiteral("materialMaker"));
    AddEveryEntry(m_maker);
    m_maker->addItems(MaterialMakers());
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
    m_family->addItems(MaterialFamilies(ChosenName(m_maker)));
    m_family->setCurrentIndex(0);
}
