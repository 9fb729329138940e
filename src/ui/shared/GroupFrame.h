#pragma once

#include <QGroupBox>

// A group box drawn as dialog templates draw it: the frame line runs through the middle of the
// caption, so that the controls placed just below the caption stay inside the frame.
class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupFrame(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
