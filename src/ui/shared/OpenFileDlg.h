#pragma once

#include "ui/shared/ControlMap.h"

#include <QDialog>

class QListWidget;

// "Открыть файл...": the design files of the current folder; a name is chosen by selecting it.
class COpenFileDlg : public QDialog {
    Q_OBJECT
public:
    explicit COpenFileDlg(QWidget* parent = nullptr);

    QString FileName() const { return m_fileName; }
    const ControlMap& Controls() const { return m_controls; }

private:
    void FillFileList();
    void OnSelectionChanged();
    void OnOpen();

    ControlMap m_controls;
    QListWidget* m_files = nullptr;
    QString m_fileName;
};

// The names of the "*.sav" files of the current folder, sorted without regard to letter case.
QStringList ListDesignFiles();
