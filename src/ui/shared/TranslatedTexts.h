#pragma once

#include <QString>

class QComboBox;
class QWidget;

// Texts of the windows beyond the main one, given as their Russian sources: each widget shows its
// text in the program's language and keeps the source, so that a change of language writes every
// such text of a window anew with one call.

// The widget's text: a label's or a button's text, a frame's or a menu's title, a progress bar's
// format, a spin box's text for its special value, or the title of a window.
template <class W>
W* WithText(W* widget, const char* context, const char* source);
// The widget's tooltip.
void SetToolTipText(QWidget* widget, const char* context, const char* source);
// Appends an entry to the list, its text translated; `data` as QComboBox::addItem takes it.
void AddItemText(QComboBox* list, const char* context, const char* source, int data = -1);

// Writes every text kept above in `window` and its children anew.
void RetranslateTexts(QWidget* window);

void SetTranslatedText(QWidget* widget, const char* context, const char* source);

template <class W>
W* WithText(W* widget, const char* context, const char* source)
{
    SetTranslatedText(widget, context, source);
    return widget;
}
