// Starts the program, or one of three plain Qt dialogs to compare it with, and ends the process the
// moment its first window is exposed, so that the parent can time start-up to first sight:
//   empty     an empty dialog
//   label     a dialog showing one line of text
//   controls  the main window's 110 controls as stock Qt widgets with their texts, at their places,
//             in the same font, and nothing else: no menu, catalogue, settings or calculation
#include "ui/shared/ControlTable.h"
#include "ui/shared/DialogUnits.h"
#include "ui/KalvexApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <cstring>
#include <unistd.h>

namespace {

class FirstExposeEnds : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed())
                ::_exit(0);
        }
        return false;
    }
};

QWidget* StockWidget(const ControlSpec& row, QWidget* parent)
{
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::RadioButton:
        return new QRadioButton(text, parent);
    case ControlKind::PushButton:
        return new QPushButton(text, parent);
    case ControlKind::InputBox:
    case ControlKind::EditBox:
        return new QLineEdit(parent);
    case ControlKind::ListWithText: {
        auto* list = new QComboBox(parent);
        list->setEditable(true);
        return list;
    }
    default:
        return new QLabel(text, parent);
    }
}

void ShowStockControls()
{
    QDialog dialog;
    dialog.setFont(DialogFont());
    const DialogUnits units(DialogFont());
    for (const ControlSpec& row : MainControls())
        StockWidget(row, &dialog)->setGeometry(units.Rect(row.x, row.y, row.w, row.h));
    dialog.setFixedSize(units.X(kMainWidthDlu), units.Y(kMainHeightDlu));
    dialog.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    QApplication application(argc, argv);
    FirstExposeEnds probe;
    application.installEventFilter(&probe);
    if (std::strcmp(mode, "empty") == 0 || std::strcmp(mode, "label") == 0) {
        QDialog dialog;
        if (std::strcmp(mode, "label") == 0)
            new QLabel(QStringLiteral("Kalvex"), &dialog);
        dialog.exec();
    } else if (std::strcmp(mode, "controls") == 0) {
        ShowStockControls();
    } else {
        CKalvexApp program;
        program.InitInstance(application);
    }
    return 1; // the window was never exposed
}
