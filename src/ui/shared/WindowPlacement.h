#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The size a window opens with on a screen whose free area (without panels) is `available`: the
// wanted size, cut to leave room for the window manager's frame and a margin on every side.
QSize OpeningSize(QSize wanted, const QRect& available);

// Where a window of `size` opens: centred over `owner` (the window it belongs to), moved as little
// as needed to lie inside `available` with room for its frame.
QPoint OpeningPosition(QSize size, const QRect& owner, const QRect& available);

// Sizes a top-level window for the screen it opens on and, when it has a parent, places it over
// the parent's window; a window larger than the screen is never left with an edge out of reach.
void FitWindowToScreen(QWidget* window, QSize wanted);

// The window comes back where the user left it when it is shown again, for as long as the program runs.
void KeepPlaceWhileHidden(QWidget* window);

// Shows a window of its own, or brings it back over the others.
void ShowInFront(QWidget* window);
