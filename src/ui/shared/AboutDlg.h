#pragma once

#include "ui/shared/ControlMap.h"

#include <QDialog>

// The About box: icon, program name, version and date.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    const ControlMap& Controls() const { return m_controls; }

private:
    ControlMap m_controls;
};
