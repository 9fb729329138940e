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

    // The makers anew after the material list changed, the choice kept where it still exists.
    void Refill();

    QComboBox* MakerList() const { return m_maker; }
    QComboBox* FamilyList() const { return m_family; }

signals:
    void Changed();

protected:
    bool event(QEvent* event) override;

private:
    void FillFamilies();

    QComboBox* m_maker = nullptr;
    QComboBox* m_family = nullptr;
};
