#pragma once

#include "analysis/DesignAnalysis.h"
#include "calc/ChokeDesign.h"
#include "plot/PictureFiles.h"

#include <QByteArray>
#include <QWidget>

#include <array>

class AcWindingPanel;
class ModalWindows;
class PictureView;
class PlotView;
class QLabel;
class QMenu;
class QTabWidget;
class RangePanel;
class WorstCasePanel;

// The window "Графики": L(I), µ(H) and B(H) of the design the main window has just calculated,
// the winding in the ring's window, the worst case over the permeability tolerance and the
// operating range. It follows every calculation there; after a stop it shows the run's message
// instead of curves of another design. Each picture can be written to a PNG or an SVG file. The
// tolerance and the range are kept between runs of the program in a file of their own.
class CurvesWindow : public QWidget {
    Q_OBJECT
public:
    enum class Picture { Inductance, Permeability, FluxDensity, Winding };
    enum class Format { Png, Svg };

    // Messages and the save dialog go through the main window's modal windows.
    explicit CurvesWindow(ModalWindows& modal, QWidget* parent = nullptr);
    ~CurvesWindow() override;

    // The main window's last run (null before the first) and its design as it stands after a
    // calculation, completed or stopped.
    void Follow(const CalculatedDesign* run, const ChokeDesign& design);

    const DesignAnalysis& Analysis() const { return m_analysis; }
    // The tolerance and the range as the window holds them.
    AnalysisSettings Settings() const;
    PlotView* PlotOf(Picture picture) const;
    PictureView* WindingView() const { return m_winding; }
    WorstCasePanel* WorstCaseView() const { return m_worstCase; }
    RangePanel* RangeView() const { return m_range; }
    AcWindingPanel* AcWindingView() const { return m_acWinding; }
    QTabWidget* Pages() const { return m_tabs; }
    QLabel* Status() const { return m_status; }

signals:
    // The user settled a new tolerance or range.
    void SettingsChanged();
    // The user chose a wire of the strands table as the main window's wanted diameter, mm.
    void WantedDiameterChosen(double bare_mm);

public:
    // Asks for a file name and writes the picture as it is on the screen, at its size there; a
    // failure is reported in a message box.
    void SavePicture(Picture picture, Format format);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    QMenu* SaveMenu(QWidget* parent, std::initializer_list<Picture> pictures);
    void ShowAnalysis();
    void SetTabTexts();
    void ShowWorstCase();
    void RecomputeWorstCase();
    void RecomputeRange();
    void KeepSettings();
    QWidget* View(Picture picture) const;
    PaintPicture PaintOf(Picture picture) const;

    ModalWindows& m_modal;
    ChokeDesign m_design;
    DesignAnalysis m_analysis;

    QLabel* m_status = nullptr;
    std::array<PlotView*, 3> m_plots{};
    PictureView* m_winding = nullptr;
    WorstCasePanel* m_worstCase = nullptr;
    RangePanel* m_range = nullptr;
    AcWindingPanel* m_acWinding = nullptr;
    QTabWidget* m_tabs = nullptr;
    QByteArray m_keptSettings;  // the settings file's bytes as last read or written
};
