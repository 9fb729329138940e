#pragma once

#include <QString>

#include <span>

// The main window as a resource script: every control with its id, kind, text, place and size in
// dialog units and the style that changes its behaviour. The window is built from this table alone.

enum class ControlKind {
    GroupBox,
    Label,        // static text
    Value,        // static text showing a result, right-aligned
    InputBox,     // one-line edit box, centred text, no sideways scrolling
    ListWithText, // drop-down list with an editable text field
    CheckBox,
    RadioButton,  // no tab stop; the two buttons of the application kind form one group
    PushButton,
    EditBox,      // one-line edit box that scrolls sideways as the text grows
    TextBox,      // several lines, read-only, wrapping, vertical scroll bar
    ListBox,      // plain list with a vertical scroll bar
    Icon,         // the program icon
};

enum class ControlGroup { Input, Results, Core, Buttons, Dialog };

// Style bits that matter for behaviour or for reading the text.
enum ControlStyle : unsigned {
    kPlain = 0,
    kCentred = 1u << 0,    // label: centred text
    kWrap = 1u << 1,       // text wraps onto a further line inside the control
    kSorted = 1u << 2,     // list: entries kept in alphabetical order, case ignored
    kDigitsOnly = 1u << 3, // input box: only 0-9 can be typed
    kDefault = 1u << 4,    // push button pressed by Enter
    kSunken = 1u << 5,     // label with a sunken edge
};

// Controls without an id of their own (captions, units, frames) carry kNoId.
inline constexpr int kNoId = -1;

struct ControlSpec {
    int id;
    ControlKind kind;
    const char* text; // UTF-8, the Russian source of the translation (context "Controls")
    int x, y, w, h; // dialog units, top-left corner in the client area
    ControlGroup group = ControlGroup::Dialog;
    unsigned style = kPlain;
};

// A small dialog template: caption, client size in dialog units and controls in Tab order.
struct DialogTemplate {
    const char* caption; // as the text of a control
    int w, h;
    std::span<const ControlSpec> controls;
};

DialogTemplate HelpTemplate();
DialogTemplate AboutTemplate();
DialogTemplate OpenFileTemplate();
DialogTemplate SaveFileTemplate();

// The client area of the main window in dialog units.
inline constexpr int kMainWidthDlu = 610;
inline constexpr int kMainHeightDlu = 260;
// The widest the client area of the main window may be, in pixels: with a frame of up to 12
// pixels a side the window fits a screen 1024 pixels wide, the smallest the program is made for.
inline constexpr int kMainMaxWidthPx = 1000;

std::span<const ControlSpec> MainControls();

// The Tab order of the main window; controls absent from it take no focus by Tab.
std::span<const int> MainTabOrder();

// Window caption and the two commands of the menu bar.
inline constexpr const char* kMainCaption =
    QT_TRANSLATE_NOOP("Controls", "Kalvex - Расчет дросселя на кольцах с распределенным немагнитным зазором (Версия 2100)");
inline constexpr const char* kHelpMenuText = QT_TRANSLATE_NOOP("Controls", "Помощь");
inline constexpr const char* kAboutMenuText = QT_TRANSLATE_NOOP("Controls", "О программе...");

// A text of the tables above in the program's language; the empty text stays empty.
QString ControlText(const char* text);
