#pragma once

#include "advise/CandidateFilter.h"

#include <QWidget>

class QComboBox;

// The adviser's choice of materials by maker and family: every one of the library at first.
class MaterialFilterBox : public QWidget {
    Q_OBJECT

public:
    explicit MaterialFilterBox(QWidget* parent);

    // The materials the choice leaves out.
    MaterialMask HiddenMaterials() const;

    QComboBox* MakerList() const { return m_maker; }
    QComboBox* FamilyList() const { return m_family; }

signals:
    void Changed();

private:
    void FillFamilies();

    QComboBox* m_maker = nullptr;
    QComboBox* m_family = nullptr;
};
