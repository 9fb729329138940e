#pragma once

class QWidget;

// Esc closes the window, as it closes a dialog, wherever the focus is in it; an open drop-down list
// or menu takes its own Esc, and only the list closes.
void CloseOnEscape(QWidget* window);
