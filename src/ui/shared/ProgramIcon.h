#pragma once

#include <QIcon>

// The program icon, a wound toroid, with its 16, 32 and 48 pixel images.
QIcon ProgramIcon();
