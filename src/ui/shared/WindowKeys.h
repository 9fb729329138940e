#pragma once

class QWidget;

// Esc closes the window, as it closes a dialog, wherever the focus is in it (an open list takes
// its own Esc first).
void CloseOnEscape(QWidget* window);
