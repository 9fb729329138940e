/*
 * Describes the controls of four small dialogs (help, about, open file and save file) as constant
 * ControlSpec tables. Each table is wrapped in a DialogTemplate together with its title and size.
 * A spec gives the control's id, kind, text, x, y, width and height, and optionally a group and
 * flags; shorter entries leave the last fields to ControlSpec's defaults. Texts marked with
 * QT_TRANSLATE_NOOP are collected for translation in the "Controls" context but are stored here as
 * their sources. Controls with a DialogControlId are the ones a dialog can fetch through its
 * ControlMap, as CSaveFileDlg does with FileName, Ok and Cancel.
 */
#include "ui/shared/ControlTable.h"

#include "ui/shared/ControlIds.h"

#include <array>

namespace {

using K = ControlKind;
using G = ControlGroup;

// The text box takes almost the whole dialog, and the Ok button below it is the default button.
constexpr std::array kHelp = std::to_array<ControlSpec>({
    {DialogControlId::Ok, K::PushButton, QT_TRANSLATE_NOOP("Controls", "ОК"), 175, 254, 50, 14, G::Dialog, kDefault},
    {DialogControlId::HelpText, K::TextBox, "", 7, 7, 386, 240},
});

constexpr std::array kAbout = std::to_array<ControlSpec>({
    {kNoId, K::Icon, "", 11, 17, 20, 20},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Kalvex - Расчет дросселя на кольцах с распределенным немагнитным зазором"), 53, 10, 142, 16,
     G::Dialog, kCentred | kWrap},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Версия 2.1.0.0"), 90, 35, 70, 8, G::Dialog, kCentred},
    {kNoId, K::Label, "07.02.2012", 105, 50, 40, 8, G::Dialog, kCentred},
    {DialogControlId::Ok, K::PushButton, QT_TRANSLATE_NOOP("Controls", "OK"), 100, 87, 50, 16, G::Dialog, kDefault},
});

// The file list is sorted. The ChosenFile label starts with placeholder text.
constexpr std::array kOpenFile = std::to_array<ControlSpec>({
    {DialogControlId::Ok, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Открыть"), 100, 187, 50, 16, G::Dialog, kDefault},
    {DialogControlId::Cancel, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Отмена"), 250, 187, 50, 16},
    {DialogControlId::FileList, K::ListBox, "", 7, 7, 385, 145, G::Dialog, kSorted},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Открыть файл:"), 20, 160, 54, 8},
    {DialogControlId::ChosenFile, K::Label, QT_TRANSLATE_NOOP("Controls", "Статический"), 7, 170, 385, 10, G::Dialog, kSunken},
});

// The edit box starts empty; CSaveFileDlg writes the proposed name into it.
constexpr std::array kSaveFile = std::to_array<ControlSpec>({
    {DialogControlId::Ok, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Сохранить"), 100, 42, 50, 16, G::Dialog, kDefault},
    {DialogControlId::Cancel, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Отмена"), 250, 42, 50, 16},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Имя файла для сохранения:"), 15, 10, 100, 8},
    {DialogControlId::FileName, K::EditBox, "", 7, 20, 386, 12},
});

} // namespace

// The two numbers are the dialog's width and height, in the same units as the specs' coordinates.
// For example, the help text box ends at 7 + 386 = 393 of 400, and the Ok button ends at 254 + 14
// = 268 of 275.
DialogTemplate HelpTemplate() { return {QT_TRANSLATE_NOOP("Controls", "Помощь"), 400, 275, kHelp}; }
DialogTemplate AboutTemplate() { return {QT_TRANSLATE_NOOP("Controls", "О програме"), 250, 110, kAbout}; }
DialogTemplate OpenFileTemplate() { return {QT_TRANSLATE_NOOP("Controls", "Открыть файл..."), 400, 210, kOpenFile}; }
DialogTemplate SaveFileTemplate() { return {QT_TRANSLATE_NOOP("Controls", "Сохранить как..."), 400, 65, kSaveFile}; }
