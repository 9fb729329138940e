// Starts the program, an empty Qt dialog ("empty") or a Qt dialog showing one line of text
// ("label"), and ends the process the moment its first window is exposed, so that the parent can
// time start-up to first sight.
#include "ui/KalvexApp.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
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

} // namespace

int main(int argc, char** argv)
{
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    const bool label = argc > 1 && std::strcmp(argv[1], "label") == 0;
    QApplication application(argc, argv);
    FirstExposeEnds probe;
    application.installEventFilter(&probe);
    if (empty || label) {
        QDialog dialog;
        if (label)
            new QLabel(QStringLiteral("Kalvex"), &dialog);
        dialog.exec();
    } else {
        CKalvexApp program;
        program.InitInstance(application);
    }
    return 1; // the window was never exposed
}
