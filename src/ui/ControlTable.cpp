/*
 * Holds the main window's layout as constant data: one ControlSpec per control, followed by the
 * Tab order, both exposed as spans. Controls are built in table order, so a group frame listed
 * before its contents is created first and lies beneath them. Three frames stand side by side,
 * each 3 units from the top: input data from x 7, results from x 222 and the core from x 437. The
 * first two frames end at y 223, above the button row at y 230. The core frame runs to y 253, so
 * it encloses the last two buttons, at x 445 and 525.
 */
#include "ui/ControlTable.h"

#include "ui/ControlIds.h"

#include <array>

namespace {

using K = ControlKind;
using G = ControlGroup;

// Each entry gives the id, kind, text, x, y, width and height in dialog units, then the group and
// the style; kNoId marks captions that are never looked up. Input rows sit 16 units apart, with
// the caption at the left, the input box near x 165 and the unit near x 193. Result rows sit 10
// units apart: each value ends at 405 and its unit starts at 407, so a long value is widened
// leftwards, away from its unit. Unit labels with ids start empty.
constexpr std::array kControls = std::to_array<ControlSpec>({
    // Input data
    {kNoId, K::GroupBox, u"Исходные данные", 7, 3, 210, 220, G::Input},
    {ControlId::OutputChoke, K::RadioButton, u"Выходной дроссель", 25, 20, 83, 10, G::Input},
    {ControlId::OtherApplication, K::RadioButton, u"Другого применения", 115, 20, 86, 10, G::Input},
    {kNoId, K::Label, u"Индуктивность  дросселя", 15, 40, 89, 8, G::Input},
    {ControlId::L, K::InputBox, u"", 155, 39, 35, 12, G::Input},
    {kNoId, K::Label, u"мкГн", 193, 40, 17, 8, G::Input},
    {kNoId, K::Label, u"Номинальный выходной ток", 16, 56, 97, 8, G::Input},
    {ControlId::Inom, K::InputBox, u"", 166, 55, 25, 12, G::Input},
    {kNoId, K::Label, u"А", 194, 56, 8, 8, G::Input},
    {kNoId, K::Label, u"Минимальный выходной ток", 15, 72, 98, 8, G::Input},
    {ControlId::Imin, K::InputBox, u"", 165, 71, 25, 12, G::Input},
    {kNoId, K::Label, u"А", 193, 72, 8, 8, G::Input},
    {ControlId::UseMinCurrent, K::CheckBox, u"Использовать минимальный выходной ток", 30, 88, 161, 10, G::Input},
    {ControlId::UimpCaption, K::Label, u"Напряжение на дросселе, ключ включен", 15, 105, 141, 8, G::Input},
    {ControlId::Uimp, K::InputBox, u"", 165, 104, 25, 12, G::Input},
    {kNoId, K::Label, u"В", 193, 105, 8, 8, G::Input},
    {ControlId::UdcCaption, K::Label, u"Напряжение на дросселе, ключ выключен", 15, 121, 146, 8, G::Input},
    {ControlId::Udc, K::InputBox, u"", 165, 120, 25, 12, G::Input},
    {kNoId, K::Label, u"В", 193, 121, 8, 8, G::Input},
    {kNoId, K::Label, u"Частота", 15, 137, 29, 8, G::Input},
    {ControlId::F, K::InputBox, u"", 165, 136, 25, 12, G::Input},
    {kNoId, K::Label, u"кГц", 193, 137, 13, 8, G::Input},
    {kNoId, K::Label, u"Плотность тока", 15, 153, 55, 8, G::Input},
    {ControlId::j, K::InputBox, u"", 165, 152, 25, 12, G::Input},
    {kNoId, K::Label, u"А/мм2", 193, 153, 20, 8, G::Input},
    {kNoId, K::Label, u"Диаметр провода", 15, 169, 61, 8, G::Input},
    {ControlId::dprov, K::InputBox, u"", 165, 168, 25, 12, G::Input},
    {kNoId, K::Label, u"мм", 193, 169, 8, 8, G::Input},
    {ControlId::UseWireDiameter, K::CheckBox, u"Использовать желаемый диаметр провода", 30, 185, 161, 10, G::Input},

    // Calculation results
    {kNoId, K::GroupBox, u"Результаты расчета", 222, 3, 210, 220, G::Results},
    {kNoId, K::Label, u"Индуктивность дросселя", 230, 15, 87, 8, G::Results},
    {ControlId::Lnom, K::Value, u"", 365, 15, 40, 8, G::Results},
    {ControlId::LnomUnit, K::Label, u"", 407, 15, 17, 8, G::Results},
    {kNoId, K::Label, u"Индуктивность дросселя без тока", 230, 25, 118, 8, G::Results},
    {ControlId::L0, K::Value, u"", 365, 25, 40, 8, G::Results},
    {ControlId::L0Unit, K::Label, u"", 407, 25, 17, 8, G::Results},
    {kNoId, K::Label, u"Число витков дросселя", 230, 40, 80, 8, G::Results},
    {ControlId::N, K::Value, u"", 385, 40, 20, 8, G::Results},
    {kNoId, K::Label, u"Диаметр провода дросселя", 230, 50, 94, 8, G::Results},
    {ControlId::dw, K::Value, u"", 385, 50, 20, 8, G::Results},
    {kNoId, K::Label, u"Число жил в обмотке", 230, 60, 72, 8, G::Results},
    {ControlId::strands, K::Value, u"", 385, 60, 20, 8, G::Results},
    {kNoId, K::Label, u"Коэффициент заполнения окна", 230, 75, 120, 8, G::Results},
    {ControlId::Kfill, K::Value, u"", 385, 75, 20, 8, G::Results},
    {kNoId, K::Label, u"Плотность тока, максимальная, А/мм2", 230, 85, 131, 8, G::Results},
    {ControlId::Jmax, K::Value, u"", 380, 85, 25, 8, G::Results},
    {kNoId, K::Label, u"Примерная длина провода", 230, 95, 91, 8, G::Results},
    {ControlId::lw, K::Value, u"", 375, 95, 30, 8, G::Results},
    {kNoId, K::Label, u"м", 407, 95, 8, 8, G::Results},
    {kNoId, K::Label, u"Примерное сопротивление провода", 230, 105, 122, 8, G::Results},
    {ControlId::Rw, K::Value, u"", 375, 105, 30, 8, G::Results},
    {ControlId::RwUnit, K::Label, u"", 407, 105, 18, 8, G::Results},
    {kNoId, K::Label, u"Индуктивность сердечника, нГн/виток^2", 230, 120, 144, 8, G::Results},
    {ControlId::AL, K::Value, u"", 375, 120, 30, 8, G::Results},
    {kNoId, K::Label, u"Эффективная магнитная проницаемость", 230, 130, 139, 8, G::Results},
    {ControlId::mue, K::Value, u"", 385, 130, 20, 8, G::Results},
    {kNoId, K::Label, u"Максимальная индукция", 230, 145, 84, 8, G::Results},
    {ControlId::Bmax, K::Value, u"", 385, 145, 20, 8, G::Results},
    {kNoId, K::Label, u"Т", 407, 145, 8, 8, G::Results},
    {kNoId, K::Label, u"Мощность потерь в магнитопроводе", 230, 155, 126, 8, G::Results},
    {ControlId::Pcore, K::Value, u"", 380, 155, 25, 8, G::Results},
    {kNoId, K::Label, u"Вт", 407, 155, 9, 8, G::Results},
    {kNoId, K::Label, u"Мощность потерь в обмотке", 230, 165, 98, 8, G::Results},
    {ControlId::Pwind, K::Value, u"", 380, 165, 25, 8, G::Results},
    {kNoId, K::Label, u"Вт", 407, 165, 9, 8, G::Results},
    {kNoId, K::Label, u"Полная мощность потерь", 230, 175, 87, 8, G::Results},
    {ControlId::Ptot, K::Value, u"", 380, 175, 25, 8, G::Results},
    {kNoId, K::Label, u"Вт", 407, 175, 9, 8, G::Results},
    {kNoId, K::Label, u"Ожидаемая температура перегрева", 230, 185, 124, 8, G::Results},
    {ControlId::dT, K::Value, u"", 380, 185, 25, 8, G::Results},
    {kNoId, K::Label, u"град.", 407, 185, 20, 8, G::Results},
    {kNoId, K::Label, u"Амплитуда тока дросселя", 230, 200, 90, 8, G::Results},
    {ControlId::Ipk, K::Value, u"", 375, 200, 30, 8, G::Results},
    {kNoId, K::Label, u"А", 407, 200, 8, 8, G::Results},
    {kNoId, K::Label, u"Размах пульсации тока в дросселе", 230, 210, 119, 8, G::Results},
    {ControlId::dI, K::Value, u"", 375, 210, 30, 8, G::Results},
    {kNoId, K::Label, u"А", 407, 210, 8, 8, G::Results},

    // Magnetic core; the frame also holds buttons 6 and 7 of the bottom row
    {kNoId, K::GroupBox, u"Магнитопровод", 437, 3, 166, 250, G::Core},
    {ControlId::CoreList, K::ListWithText, u"", 450, 15, 140, 14, G::Core, kSorted},
    {kNoId, K::Label, u"Материал кольца", 450, 30, 60, 8, G::Core, kCentred},
    {ControlId::MaterialList, K::ListWithText, u"", 450, 40, 140, 12, G::Core},
    {kNoId, K::Label, u"Число колец в пакете", 470, 61, 75, 8, G::Core},
    {ControlId::stek, K::InputBox, u"", 550, 60, 15, 12, G::Core, kDigitsOnly},
    {kNoId, K::Label, u"Внешние размеры кольца:", 475, 80, 90, 8, G::Core},
    {kNoId, K::Label, u"Наружный диаметр, мм", 454, 90, 42, 16, G::Core, kCentred | kWrap},
    {kNoId, K::Label, u"Внутрнний диамтр, мм", 499, 90, 42, 16, G::Core, kCentred | kWrap},
    {kNoId, K::Label, u"Высота кольца, мм", 545, 90, 40, 16, G::Core, kCentred | kWrap},
    {ControlId::OD, K::InputBox, u"", 463, 110, 24, 12, G::Core},
    {ControlId::ID, K::InputBox, u"", 508, 110, 24, 12, G::Core},
    {ControlId::H, K::InputBox, u"", 553, 110, 24, 12, G::Core},
    {kNoId, K::Label, u"Данные магнитопровода:", 470, 130, 90, 8, G::Core},
    {kNoId, K::Label, u"Длина средней линии", 455, 140, 55, 16, G::Core, kWrap},
    {ControlId::le, K::InputBox, u"", 520, 142, 30, 12, G::Core},
    {kNoId, K::Label, u"le, мм", 553, 143, 25, 8, G::Core},
    {kNoId, K::Label, u"Площадь сечения магнитопровода", 454, 158, 63, 16, G::Core, kWrap},
    {ControlId::Ae, K::InputBox, u"", 520, 160, 30, 12, G::Core},
    {kNoId, K::Label, u"Ae, мм2", 552, 161, 25, 8, G::Core},
    {kNoId, K::Label, u"Площадь окна магнитопровода", 455, 177, 55, 16, G::Core, kWrap},
    {ControlId::An, K::InputBox, u"", 520, 178, 30, 12, G::Core},
    {kNoId, K::Label, u"An, мм2", 552, 180, 25, 8, G::Core},
    {kNoId, K::Label, u"Объем", 454, 197, 55, 8, G::Core},
    {ControlId::Ve, K::InputBox, u"", 520, 196, 30, 12, G::Core},
    {kNoId, K::Label, u"Ve, см3", 552, 197, 25, 8, G::Core},
    {ControlId::AddMode, K::CheckBox, u"Добавление в базу", 480, 215, 75, 10, G::Core, kWrap},

    // Bottom row
    {ControlId::Save, K::PushButton, u"Сохранить", 47, 230, 50, 16, G::Buttons},
    {ControlId::Load, K::PushButton, u"Загрузить", 144, 230, 50, 16, G::Buttons},
    {ControlId::Calculate, K::PushButton, u"Рассчитать!", 241, 230, 50, 16, G::Buttons, kDefault},
    {ControlId::Exit, K::PushButton, u"Выход", 338, 230, 50, 16, G::Buttons},
    {ControlId::AddCore, K::PushButton, u"Добавить в базу", 445, 230, 70, 16, G::Buttons, kWrap},
    {ControlId::DeleteCore, K::PushButton, u"Удалить из базы", 525, 230, 70, 16, G::Buttons, kWrap},
});

namespace Id = ControlId;
// Tab visits these 27 ids in this order, from the calculate button to the minimum current; each
// one has an entry in kControls. When this list is passed to ApplyTabOrder, mapped controls that
// are not listed, such as the two application-kind radio buttons and the result values, leave the
// Tab chain.
constexpr auto kTabOrder = std::to_array<int>({
    Id::Calculate, Id::Exit, Id::AddCore, Id::DeleteCore, Id::CoreList, Id::AddMode, Id::OD,   Id::ID,
    Id::H,         Id::Ae,   Id::An,      Id::le,         Id::Ve,       Id::Save,    Id::Load, Id::Uimp,
    Id::Udc,       Id::j,    Id::F,       Id::L,          Id::dprov,    Id::Inom,    Id::MaterialList,
    Id::UseWireDiameter, Id::UseMinCurrent, Id::stek, Id::Imin
});

} // namespace

// The span views constant storage that lasts for the program's whole run.
std::span<const ControlSpec> MainControls() { return kControls; }

// The span views constant storage that lasts for the program's whole run, like the control
// table's.
std::span<const int> MainTabOrder() { return kTabOrder; }
