#pragma once

#include "ui/shared/ControlMap.h"

#include <QDialog>

// "Сохранить как...": one edit box holding the proposed name, which the user may change freely.
class CSaveFileDlg : public QDialog {
    Q_OBJECT
public:
    CSaveFileDlg(const QString& proposedName, QWidget* parent = nullptr);

    // The name as it stood in the box when "Сохранить" was pressed.
    QString FileName() const { return m_fileName; }
    const ControlMap& Controls() const { return m_controls; }

private:
    void OnSave();

    ControlMap m_controls;
    QString m_fileName;
};
