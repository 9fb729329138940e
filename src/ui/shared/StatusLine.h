#pragma once

#include "analysis/DesignWarnings.h"

#include <QLabel>
#include <QWidget>

#include <functional>
#include <vector>

// A one-line label that shows as much of its text as fits, ending in "…", with the whole text
// kept as its text: the window around it keeps its width whatever the text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The standing of a run in a line: the worst warning, with the count of the others; "Расчёт
// выполнен" when there is none.
QString StandingText(const std::vector<DesignWarning>& warnings);
// The same, naming after the worst every further red warning (a danger or a stop) for which the
// line still `fits`, the count of the others after them.
QString StandingText(const std::vector<DesignWarning>& warnings, const std::function<bool(const QString&)>& fits);
// A file's name with its mark, the name shortened in its middle where the whole does not fit in
// `width` pixels of `metrics`: the mark stays in sight.
QString MarkedFileName(const QString& name, bool changed, const QFontMetrics& metrics, int width);
// Every warning, a line each.
QString WarningsTip(const std::vector<DesignWarning>& warnings);
// The label's colours for a severity: red for a stop and a danger, amber for a caution, green for a
// run without warnings. Cheap enough to call after every calculation.
void ShowSeverity(QWidget* label, WarningSeverity severity, bool calculated = true);

// The line under the main window's groups: the run's standing, the inductance the run used when it
// follows from the minimum current, and the design file last saved or loaded.
class DesignStatusLine : public QWidget {
    Q_OBJECT
public:
    explicit DesignStatusLine(QWidget* parent = nullptr);

    // The standing of the warnings given; `calculated` false: no calculation has run yet.
    void ShowStanding(const std::vector<DesignWarning>& warnings, bool calculated);
    // The inductance the run used, or none to hide it.
    void ShowUsedInductance(const QString& text, const QString& tip);
    // The design file's name, marked when the inputs changed since it was saved or loaded; empty hides it.
    void ShowDesignFile(const QString& name, bool changed);

    QLabel* Standing() const { return m_standing; }
    QLabel* UsedInductance() const { return m_inductance; }
    QLabel* DesignFile() const { return m_file; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The file's name takes the room it needs, up to a part of the line; the standing the rest.
    void SizeDesignFile();
    // The texts for the labels' widths as they now stand.
    void FitStanding();
    void FitDesignFile();

    ElidedLabel* m_standing;
    QLabel* m_inductance;
    ElidedLabel* m_file;
    std::vector<DesignWarning> m_warnings;
    bool m_calculated = false;
    QString m_fileName;
    bool m_fileChanged = false;
};
