/*
 * Tests the rules that decide whether a user material may be saved. UserMaterialProblemOf returns
 * either nothing or one problem, made of the key of the faulty field and a message. Each parameter
 * case changes one field of a material that passes and names the key expected, or none. Names are
 * checked for length, blanks, brackets, control characters and Windows-1251 coverage. They must
 * also differ, ignoring case, from every library and user name, and must not begin a library name.
 * UserMaterialNameProblem is checked for its exact message texts.
 */
#include "files/UserMaterial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// The library names the validator compares against; the second one is the target of the case-only,
// prefix and lengthened-name cases below.
const QStringList kLibrary = {QStringLiteral("-26 желтый-белый MicroMetals"), QStringLiteral("Kool Mu 60u Magnetics"),
                              QStringLiteral("Mix -26 Micrometals")};
// The user's own names; a variant of this one that differs only in case must be refused just as a
// library name is.
const QStringList kUser = {QStringLiteral("Bench sendust 60u")};

// Returns a material that passes every rule (the "valid" case proves it), so each case's single
// edit is the only thing that can produce the reported key.
UserMaterial Valid()
{
    UserMaterial m;
    m.name = QStringLiteral("Сендаст 60u");
    m.mui = 60;
    m.biasB = 2e-6;
    m.biasC = 1.8;
    // With FourTerm a zero lossD is refused; the power_needs_no_d case shows that Power accepts
    // the same zero.
    m.lossForm = UserLossForm::FourTerm;
    m.lossA = 1e9;
    m.lossB = 1.1e8;
    m.lossC = 1.9e6;
    m.lossD = 1.9e-13;
    // Bsat_T is optional: reset means unknown and passes, while zero or infinity is refused under
    // the key Bsat.
    m.Bsat_T = 1.0;
    return m;
}

// name becomes the test's suffix, edit changes the valid material in place, and an empty key means
// no problem is expected.
struct CheckCase {
    const char* name;
    std::function<void(UserMaterial&)> edit;
    const char* key;  // "" when the material passes
};

class UserMaterialCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(UserMaterialCheck, RefusesTheFaultAtItsKey)
{
    UserMaterial m = Valid();
    GetParam().edit(m);
    const auto problem = UserMaterialProblemOf(m, kLibrary, kUser);
    // The streamed message is evaluated only when the expectation fails, that is when a problem
    // exists, so the dereference never meets an empty optional.
    if (std::string(GetParam().key).empty()) {
        EXPECT_FALSE(problem.has_value()) << problem->message.toStdString();
    } else {
        // ASSERT rather than EXPECT: it ends the test before the empty optional could be
        // dereferenced on the next line.
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->key, QString::fromLatin1(GetParam().key));
        EXPECT_FALSE(problem->message.isEmpty());
    }
}

// Several cases come in pairs across a boundary: mui 0 is refused and 1e-9 passes, biasB 0 passes
// and -1e-300 is refused, a 64-letter name passes and 65 letters fail. The micro sign and the
// numero sign exist in Windows-1251, so that name fits.
INSTANTIATE_TEST_SUITE_P(
    Rules, UserMaterialCheck,
    ::testing::Values(
        CheckCase{"valid", [](UserMaterial&) {}, ""},
        CheckCase{"mui_zero", [](UserMaterial& m) { m.mui = 0; }, "mui"},
        CheckCase{"mui_just_above_zero", [](UserMaterial& m) { m.mui = 1e-9; }, ""},
        CheckCase{"mui_not_a_number", [](UserMaterial& m) { m.mui = std::nan(""); }, "mui"},
        CheckCase{"a_zero", [](UserMaterial& m) { m.biasA = 0; }, "bias_a"},
        CheckCase{"b_zero_is_a_flat_curve", [](UserMaterial& m) { m.biasB = 0; }, ""},
        CheckCase{"b_just_below_zero", [](UserMaterial& m) { m.biasB = -1e-300; }, "bias_b"},
        CheckCase{"b_infinite", [](UserMaterial& m) { m.biasB = INFINITY; }, "bias_b"},
        CheckCase{"c_zero", [](UserMaterial& m) { m.biasC = 0; }, "bias_c"},
        CheckCase{"c_just_above_zero", [](UserMaterial& m) { m.biasC = 1e-9; }, ""},
        CheckCase{"loss_a_zero", [](UserMaterial& m) { m.lossA = 0; }, "loss_a"},
        CheckCase{"loss_b_negative", [](UserMaterial& m) { m.lossB = -2; }, "loss_b"},
        CheckCase{"loss_c_zero", [](UserMaterial& m) { m.lossC = 0; }, "loss_c"},
        CheckCase{"four_term_d_zero", [](UserMaterial& m) { m.lossD = 0; }, "loss_d"},
        CheckCase{"power_needs_no_d", [](UserMaterial& m) { m.lossForm = UserLossForm::Power; m.lossD = 0; }, ""},
        CheckCase{"Bsat_zero", [](UserMaterial& m) { m.Bsat_T = 0; }, "Bsat"},
        CheckCase{"Bsat_unknown", [](UserMaterial& m) { m.Bsat_T.reset(); }, ""},
        CheckCase{"Bsat_infinite", [](UserMaterial& m) { m.Bsat_T = INFINITY; }, "Bsat"},
        CheckCase{"name_empty", [](UserMaterial& m) { m.name.clear(); }, "name"},
        CheckCase{"name_of_blanks", [](UserMaterial& m) { m.name = QStringLiteral("   "); }, "name"},
        CheckCase{"name_of_64", [](UserMaterial& m) { m.name = QString(64, u'Ж'); }, ""},
        CheckCase{"name_of_65", [](UserMaterial& m) { m.name = QString(65, u'Ж'); }, "name"},
        CheckCase{"name_with_bracket", [](UserMaterial& m) { m.name = QStringLiteral("Ring [new]"); }, "name"},
        CheckCase{"name_with_closing_bracket", [](UserMaterial& m) { m.name = QStringLiteral("Ring ]"); }, "name"},
        CheckCase{"name_with_line_break", [](UserMaterial& m) { m.name = QStringLiteral("Two\nlines"); }, "name"},
        CheckCase{"name_with_tab", [](UserMaterial& m) { m.name = QStringLiteral("Tab\there"); }, "name"},
        CheckCase{"name_with_trailing_blank", [](UserMaterial& m) { m.name = QStringLiteral("Ring "); }, "name"},
        CheckCase{"name_outside_cp1251", [](UserMaterial& m) { m.name = QStringLiteral("Ring \u4E00"); }, "name"},
        CheckCase{"name_with_micro_sign_fits", [](UserMaterial& m) { m.name = QStringLiteral("60µ №2"); }, ""},
        CheckCase{"library_name", [](UserMaterial& m) { m.name = QStringLiteral("Mix -26 Micrometals"); }, "name"},
        CheckCase{"library_name_in_other_case", [](UserMaterial& m) { m.name = QStringLiteral("KOOL MU 60u magnetics"); }, "name"},
        CheckCase{"beginning_of_a_library_name", [](UserMaterial& m) { m.name = QStringLiteral("kool mu"); }, "name"},
        CheckCase{"library_name_lengthened", [](UserMaterial& m) { m.name = QStringLiteral("Kool Mu 60u Magnetics 2"); }, ""},
        CheckCase{"user_name", [](UserMaterial& m) { m.name = QStringLiteral("bench sendust 60U"); }, "name"},
        CheckCase{"note_with_line_break", [](UserMaterial& m) { m.note = QStringLiteral("a\r\nb"); }, "note"},
        CheckCase{"note_outside_cp1251", [](UserMaterial& m) { m.note = QStringLiteral("\u4E00"); }, "note"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserMaterialCheck, SaysWhichMaterialTheNameWouldLoad)
{
    UserMaterial m = Valid();
    // A case-matching beginning of a library name: the message must name the full library material
    // that a project would then load.
    m.name = QStringLiteral("Kool");
    const auto problem = UserMaterialNameProblem(m, kLibrary, kUser);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->message, QStringLiteral("С «Kool» начинается название материала «Kool Mu 60u Magnetics»: проект с новым "
                                               "материалом открывался бы с материалом «Kool Mu 60u Magnetics». Выберите другое "
                                               "название."));
    // An invisible character is listed by its code point, U+200B, while a visible one is quoted;
    // both appear in the order they occur in the name.
    m.name = QStringLiteral("Ring \u4E00\u200B");
    EXPECT_EQ(UserMaterialNameProblem(m, kLibrary, kUser)->message,
              QStringLiteral("В названии материала есть символы, которых нет в кодировке файла материалов (Windows-1251): "
                             "«\u4E00», U+200B. Замените их."));
}

}  // namespace
