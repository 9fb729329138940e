/*
 * Holds the main window's layout as one constant table of control rows and a separate Tab order,
 * hands both out as spans, and turns a row's source text into the text shown. BuildControls walks
 * the rows in order, creating and placing each widget in dialog units, and keeps each non-empty
 * source string on its widget; RetranslateControls later passes that string back through
 * ControlText when the language changes. Rows with an empty string are the fields the program
 * fills itself: the inputs, the results and the three unit labels beside Lnom, L0 and Rw. These
 * are neither translated nor rewritten. The Tab order is a list of ids in the form ApplyTabOrder
 * takes.
 */
#include "ui/shared/ControlTable.h"

#include "ui/shared/ControlIds.h"

#include <QCoreApplication>

#include <array>

namespace {

using K = ControlKind;
using G = ControlGroup;

// Each row reads: id (kNoId for a control never looked up), kind, source text, x, y, width and
// height in dialog units, group, and optional style flags. Rows are created in this order, and a
// later sibling is drawn over an earlier one, so each frame precedes its contents. Positions are
// absolute, not relative to the frame: the results frame starts at x 222 and its labels at 230. A
// wrapping label 16 units high holds two lines, and FitCaptionToText widens it, up to twice its
// width, when its text needs more; a centred one needing 10 more pixels grows 5 on each side.
constexpr std::array kControls = std::to_array<ControlSpec>({
    // Input data
    {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Controls", "Исходные данные"), 7, 3, 210, 220, G::Input},
    {ControlId::OutputChoke, K::RadioButton, QT_TRANSLATE_NOOP("Controls", "Выходной дроссель"), 25, 20, 83, 10, G::Input},
    {ControlId::OtherApplication, K::RadioButton, QT_TRANSLATE_NOOP("Controls", "Другого применения"), 115, 20, 86, 10, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Индуктивность  дросселя"), 15, 40, 89, 8, G::Input},
    {ControlId::L, K::InputBox, "", 155, 39, 35, 12, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "мкГн"), 193, 40, 17, 8, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Номинальный выходной ток"), 16, 56, 97, 8, G::Input},
    {ControlId::Inom, K::InputBox, "", 166, 55, 25, 12, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "А"), 194, 56, 8, 8, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Минимальный выходной ток"), 15, 72, 98, 8, G::Input},
    {ControlId::Imin, K::InputBox, "", 165, 71, 25, 12, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "А"), 193, 72, 8, 8, G::Input},
    {ControlId::UseMinCurrent, K::CheckBox, QT_TRANSLATE_NOOP("Controls", "Использовать минимальный выходной ток"), 30, 88, 161, 10, G::Input},
    {ControlId::UimpCaption, K::Label, QT_TRANSLATE_NOOP("Controls", "Напряжение на дросселе, ключ включен"), 15, 105, 141, 8, G::Input},
    {ControlId::Uimp, K::InputBox, "", 165, 104, 25, 12, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "В"), 193, 105, 8, 8, G::Input},
    {ControlId::UdcCaption, K::Label, QT_TRANSLATE_NOOP("Controls", "Напряжение на дросселе, ключ выключен"), 15, 121, 146, 8, G::Input},
    {ControlId::Udc, K::InputBox, "", 165, 120, 25, 12, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "В"), 193, 121, 8, 8, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Частота"), 15, 137, 29, 8, G::Input},
    {ControlId::F, K::InputBox, "", 165, 136, 25, 12, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "кГц"), 193, 137, 13, 8, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Плотность тока"), 15, 153, 55, 8, G::Input},
    {ControlId::j, K::InputBox, "", 165, 152, 25, 12, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "А/мм2"), 193, 153, 20, 8, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Диаметр провода"), 15, 169, 61, 8, G::Input},
    {ControlId::dprov, K::InputBox, "", 165, 168, 25, 12, G::Input},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "мм"), 193, 169, 8, 8, G::Input},
    {ControlId::UseWireDiameter, K::CheckBox, QT_TRANSLATE_NOOP("Controls", "Использовать желаемый диаметр провода"), 30, 185, 161, 10, G::Input},

    // Calculation results
    {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Controls", "Результаты расчета"), 222, 3, 210, 220, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Индуктивность дросселя"), 230, 15, 87, 8, G::Results},
    {ControlId::Lnom, K::Value, "", 365, 15, 40, 8, G::Results},
    {ControlId::LnomUnit, K::Label, "", 407, 15, 17, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Индуктивность дросселя без тока"), 230, 25, 118, 8, G::Results},
    {ControlId::L0, K::Value, "", 365, 25, 40, 8, G::Results},
    {ControlId::L0Unit, K::Label, "", 407, 25, 17, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Число витков дросселя"), 230, 40, 80, 8, G::Results},
    {ControlId::N, K::Value, "", 385, 40, 20, 8, G::Results},
    //: No unit label stands beside this value in the window: the caption carries the unit ("Wire diameter, mm").
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Диаметр провода дросселя"), 230, 50, 94, 8, G::Results},
    {ControlId::dw, K::Value, "", 385, 50, 20, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Число жил в обмотке"), 230, 60, 72, 8, G::Results},
    {ControlId::strands, K::Value, "", 385, 60, 20, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Коэффициент заполнения окна"), 230, 75, 120, 8, G::Results},
    {ControlId::Kfill, K::Value, "", 385, 75, 20, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Плотность тока, максимальная, А/мм2"), 230, 85, 131, 8, G::Results},
    {ControlId::Jmax, K::Value, "", 380, 85, 25, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Примерная длина провода"), 230, 95, 91, 8, G::Results},
    {ControlId::lw, K::Value, "", 375, 95, 30, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "м"), 407, 95, 8, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Примерное сопротивление провода"), 230, 105, 122, 8, G::Results},
    {ControlId::Rw, K::Value, "", 375, 105, 30, 8, G::Results},
    {ControlId::RwUnit, K::Label, "", 407, 105, 18, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Индуктивность сердечника, нГн/виток^2"), 230, 120, 144, 8, G::Results},
    {ControlId::AL, K::Value, "", 375, 120, 30, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Эффективная магнитная проницаемость"), 230, 130, 139, 8, G::Results},
    {ControlId::mue, K::Value, "", 385, 130, 20, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Максимальная индукция"), 230, 145, 84, 8, G::Results},
    {ControlId::Bmax, K::Value, "", 385, 145, 20, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Т"), 407, 145, 8, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Мощность потерь в магнитопроводе"), 230, 155, 126, 8, G::Results},
    {ControlId::Pcore, K::Value, "", 380, 155, 25, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Вт"), 407, 155, 9, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Мощность потерь в обмотке"), 230, 165, 98, 8, G::Results},
    {ControlId::Pwind, K::Value, "", 380, 165, 25, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Вт"), 407, 165, 9, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Полная мощность потерь"), 230, 175, 87, 8, G::Results},
    {ControlId::Ptot, K::Value, "", 380, 175, 25, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Вт"), 407, 175, 9, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Ожидаемая температура перегрева"), 230, 185, 124, 8, G::Results},
    {ControlId::dT, K::Value, "", 380, 185, 25, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "град."), 407, 185, 20, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Амплитуда тока дросселя"), 230, 200, 90, 8, G::Results},
    {ControlId::Ipk, K::Value, "", 375, 200, 30, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "А"), 407, 200, 8, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Размах пульсации тока в дросселе"), 230, 210, 119, 8, G::Results},
    {ControlId::dI, K::Value, "", 375, 210, 30, 8, G::Results},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "А"), 407, 210, 8, 8, G::Results},

    // Magnetic core; the frame also holds buttons 6 and 7 of the bottom row
    {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Controls", "Магнитопровод"), 437, 3, 166, 250, G::Core},
    {ControlId::CoreList, K::ListWithText, "", 450, 15, 140, 14, G::Core, kSorted},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Материал кольца"), 450, 30, 60, 8, G::Core, kCentred},
    {ControlId::MaterialList, K::ListWithText, "", 450, 40, 140, 12, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Число колец в пакете"), 470, 61, 75, 8, G::Core},
    {ControlId::stek, K::InputBox, "", 550, 60, 15, 12, G::Core, kDigitsOnly},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Внешние размеры кольца:"), 475, 80, 90, 8, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Наружный диаметр, мм"), 454, 90, 42, 16, G::Core, kCentred | kWrap},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Внутрнний диамтр, мм"), 499, 90, 42, 16, G::Core, kCentred | kWrap},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Высота кольца, мм"), 545, 90, 40, 16, G::Core, kCentred | kWrap},
    {ControlId::OD, K::InputBox, "", 463, 110, 24, 12, G::Core},
    {ControlId::ID, K::InputBox, "", 508, 110, 24, 12, G::Core},
    {ControlId::H, K::InputBox, "", 553, 110, 24, 12, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Данные магнитопровода:"), 470, 130, 90, 8, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Длина средней линии"), 455, 140, 55, 16, G::Core, kWrap},
    {ControlId::le, K::InputBox, "", 520, 142, 30, 12, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "le, мм"), 553, 143, 25, 8, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Площадь сечения магнитопровода"), 454, 158, 63, 16, G::Core, kWrap},
    {ControlId::Ae, K::InputBox, "", 520, 160, 30, 12, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Ae, мм2"), 552, 161, 25, 8, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Площадь окна магнитопровода"), 455, 177, 55, 16, G::Core, kWrap},
    {ControlId::An, K::InputBox, "", 520, 178, 30, 12, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "An, мм2"), 552, 180, 25, 8, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Объем"), 454, 197, 55, 8, G::Core},
    {ControlId::Ve, K::InputBox, "", 520, 196, 30, 12, G::Core},
    {kNoId, K::Label, QT_TRANSLATE_NOOP("Controls", "Ve, см3"), 552, 197, 25, 8, G::Core},
    {ControlId::AddMode, K::CheckBox, QT_TRANSLATE_NOOP("Controls", "Добавление в базу"), 480, 215, 75, 10, G::Core, kWrap},

    // Bottom row
    {ControlId::Save, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Сохранить"), 47, 230, 50, 16, G::Buttons},
    {ControlId::Load, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Загрузить"), 144, 230, 50, 16, G::Buttons},
    {ControlId::Calculate, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Рассчитать!"), 241, 230, 50, 16, G::Buttons, kDefault},
    {ControlId::Exit, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Выход"), 338, 230, 50, 16, G::Buttons},
    {ControlId::AddCore, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Добавить в базу"), 445, 230, 70, 16, G::Buttons, kWrap},
    {ControlId::DeleteCore, K::PushButton, QT_TRANSLATE_NOOP("Controls", "Удалить из базы"), 525, 230, 70, 16, G::Buttons, kWrap},
});

namespace Id = ControlId;
// ApplyTabOrder chains Tab through these ids in this order, Calculate first and Imin last, and
// takes every other control that has an id, such as the two application radio buttons, out of the
// Tab chain. Each id listed must have a row in kControls, since ControlMap::Get finds the widget
// by id and the pairs go straight to QWidget::setTabOrder. Controls with kNoId are not in the map,
// so this list neither orders them nor changes their focus policy. Moving an id here changes only
// where Tab goes, not where the control sits.
constexpr auto kTabOrder = std::to_array<int>({
    Id::Calculate, Id::Exit, Id::AddCore, Id::DeleteCore, Id::CoreList, Id::AddMode, Id::OD,   Id::ID,
    Id::H,         Id::Ae,   Id::An,      Id::le,         Id::Ve,       Id::Save,    Id::Load, Id::Uimp,
    Id::Udc,       Id::j,    Id::F,       Id::L,          Id::dprov,    Id::Inom,    Id::MaterialList,
    Id::UseWireDiameter, Id::UseMinCurrent, Id::stek, Id::Imin
});

} // namespace

// The span views the static constexpr array itself, so it stays valid for the whole run and every
// caller sees the same rows in the same order, with nothing copied.
std::span<const ControlSpec> MainControls() { return kControls; }

// Like MainControls, a view of a static array; its ids refer to rows of kControls and are read
// against the map BuildControls returns.
std::span<const int> MainTabOrder() { return kTabOrder; }

// Looks the source up in the Controls context, the same one every QT_TRANSLATE_NOOP in the table
// marks, so the strings gathered for translation match these lookups. With no translation loaded,
// QCoreApplication::translate gives back the source text, which is the Russian the table holds.
QString ControlText(const char* text)
{
    // A null or empty source gives an empty string without a lookup. BuildControls stores no
    // source for such rows, so RetranslateControls never reaches them and the text the program put
    // there survives a change of language.
    return text && *text ? QCoreApplication::translate("Controls", text) : QString();
}
