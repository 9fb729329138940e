#pragma once

#include "files/UserMaterial.h"

#include <QDialog>

#include <optional>
#include <vector>

struct CoreCatalogue;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class UserMaterialsStore;

// The form of "Добавить": a material's fields from a data sheet, or its permeability from a ring
// measured on the bench, checked and added through the store. A refusal is said in the form and
// changes nothing.
class UserMaterialForm : public QDialog {
    Q_OBJECT
public:
    // The measured ring starts as the core given, when the catalogue holds it.
    UserMaterialForm(UserMaterialsStore& store, const CoreCatalogue& catalogue, const QString& core,
                     QWidget* parent = nullptr);

    // The material as the fields hold it, or what keeps them from being one.
    std::optional<UserMaterial> TypedMaterial(QString& problem) const;

signals:
    void Added(const QString& name);

public slots:
    void OnFitMeasurements();
    void OnAdd();

private:
    QWidget* BuildFields();
    QWidget* BuildMeasurements();
    QLineEdit* AddField(class QGridLayout* grid, const char* key, const char* unit, const char* tip);
    void ShowLossForm();

    UserMaterialsStore& m_store;
    const CoreCatalogue& m_catalogue;
    QLineEdit* m_name;
    std::vector<QLineEdit*> m_numbers;  // mui, bias a b c, loss a b c d, Bsat, in the order of the file's keys
    QComboBox* m_lossForm;
    QLabel* m_lossFormula;
    QLineEdit* m_note;
    QComboBox* m_core;
    QSpinBox* m_stack;
    QSpinBox* m_turns;
    QTableWidget* m_points;
    QLabel* m_problem;
};
