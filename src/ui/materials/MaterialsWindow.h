#pragma once

#include "calc/Material.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

struct CoreCatalogue;
class ModalWindows;
class MaterialsTableModel;
class PlotView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class UserMaterialsStore;

// The window "Материалы": every material in a sortable table with filters, the plots of up to six
// selected ones, and the user's own materials added and deleted. "Применить" hands the selected
// material to the window it was opened from.
class MaterialsWindow : public QWidget {
    Q_OBJECT
public:
    enum class Target { Main, Pfc };

    // The catalogue is the main window's: the add form's measured ring is one of its cores.
    MaterialsWindow(ModalWindows& modal, UserMaterialsStore& store, const CoreCatalogue& catalogue,
                    QWidget* parent = nullptr);

    // Where a calculated design works on its material: the peak field and the AC flux amplitude.
    struct OperatingPoint {
        std::shared_ptr<const Material> material;
        double Hpk_Apm = 0;
        double Bac_T = 0;
    };

    // The window "Применить" serves, the frequency of its design (kHz) the losses are shown at, its
    // core (the add form's measured ring starts there) and, once it is calculated, its operating
    // point, marked on the plots.
    void Follow(Target target, double F_kHz, const QString& core = {},
                std::optional<OperatingPoint> point = std::nullopt);
    Target CurrentTarget() const { return m_target; }

    // The materials plotted, in the order of the table, at most six.
    std::vector<const Material*> PlottedMaterials() const;

signals:
    void ApplyRequested(MaterialsWindow::Target target, const QString& material);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildFilters();
    QWidget* BuildButtons();
    void FillMakers();
    void FillFamilies();
    void ApplyFilter();
    void RefillList();
    void Replot();
    void SelectPlace(int place);
    int CurrentPlace() const;
    void OnApply();
    void OnAdd();
    void OnDelete();
    void SavePlot(bool svg);

    ModalWindows& m_modal;
    UserMaterialsStore& m_store;
    const CoreCatalogue& m_catalogue;
    Target m_target = Target::Main;
    double m_F_kHz = 100.0;
    QString m_core;
    std::optional<OperatingPoint> m_point;
    QLabel* m_hidden;  // why a material just added is not in sight
    MaterialsTableModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QTableView* m_table;
    QComboBox* m_maker;
    QComboBox* m_family;
    QLineEdit* m_muiFrom;
    QLineEdit* m_muiTo;
    QLineEdit* m_name;
    QTabWidget* m_plots;
    std::vector<PlotView*> m_views;
    QPushButton* m_delete;
};
