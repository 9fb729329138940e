#pragma once

#include <QLineEdit>

// A one-line edit box of a dialog template: centred text and no sideways scrolling, so the user
// can type only as much as the box shows. Text put in by the program is never cut.
class InputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit InputBox(bool digitsOnly, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Accepts(const QString& typed) const;
    bool FitsTheBox(const QString& text) const;

    bool m_digitsOnly;
};
