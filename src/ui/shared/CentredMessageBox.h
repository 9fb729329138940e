#pragma once

#include <QMessageBox>

// A message box whose every line fits inside it, long file names included, opened centred over the
// main window, or over the screen while the main window is not shown yet (the warnings of the
// start-up come before it).
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons, QWidget* owner);

protected:
    // The toolkit sizes the box as it is shown; it is placed once its size is known.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* OwnerWindow() const;
    QRect AvailableArea() const;
    QPoint CentredPosition() const;

    QWidget* m_owner;
};
