#include "ui/KalvexApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CKalvexApp program;
    program.InitInstance(application);
    return 0;
}
