#pragma once

#include "ui/shared/ControlMap.h"

#include <QDialog>

#include <optional>

// The Help window: the help text, read-only, and an OK button that has the focus.
class CHelpDlg : public QDialog {
    Q_OBJECT
public:
    CHelpDlg(const QString& text, QWidget* parent = nullptr);

    const ControlMap& Controls() const { return m_controls; }

private:
    ControlMap m_controls;
};

// The text of "ReadMe.txt" in the current folder, read afresh, decoded from Windows-1251 and cut
// at its first zero byte; nothing when the file cannot be read.
std::optional<QString> ReadHelpText();
