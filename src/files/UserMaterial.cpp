/*
 * Checks a material the user defines and gives the form in which it is stored.
 * UserMaterialProblemOf checks the name and the note first, then the numbers, and returns only the
 * first problem it finds. Each problem is tagged with the key of its field ("mui", "loss_d",
 * "name"). StoredForm trims the spaces off the note and sets lossD to zero for the Power loss
 * form.
 */
#include "files/UserMaterial.h"

#include "files/Cp1251Codec.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// isfinite is tested first, so NaN and infinities fail as well as zero and negative values.
bool Positive(double value) { return std::isfinite(value) && value > 0; }

UserMaterialProblem Problem(const char* key, const QString& message) { return {QString::fromLatin1(key), message}; }

// Characters that would break the section header or the line of the file.
bool BreaksTheLine(QChar c) { return c.unicode() < 32 || c == u'\x7f'; }

// Control characters, the tab among them, are checked before the encoding. A note with both kinds
// of fault therefore gets the one-line message.
std::optional<UserMaterialProblem> NoteProblem(const QString& note)
{
    for (QChar c : note)
        if (BreaksTheLine(c))
            return Problem("note", QCoreApplication::translate(
                                       "UserMaterials",
                                       "Примечание должно быть одной строкой, без табуляций и управляющих знаков."));
    if (const QStringList lacking = CharactersOutsideCp1251(note); !lacking.isEmpty())
        return Problem("note",
                       QCoreApplication::translate(
                           "UserMaterials",
                           "В примечании есть символы, которых нет в кодировке файла материалов (Windows-1251): %1. "
                           "Замените их.")
                           .arg(CharactersShown(lacking)));
    return std::nullopt;
}

// The first listed name that the new one equals, or begins, ignoring case.
std::optional<QString> TakenBy(const QString& name, const QStringList& names)
{
    // With the new name "kool" and the list "Kool Mu 60", the listed name is returned because it
    // begins with the new one, ignoring case. An equal name is the case where it begins with the
    // whole of it.
    for (const QString& listed : names)
        if (listed.startsWith(name, Qt::CaseInsensitive)) return listed;
    return std::nullopt;
}

}  // namespace

UserMaterial StoredForm(const UserMaterial& material)
{
    UserMaterial stored = material;
    // Only spaces are trimmed. NoteProblem refuses tabs and other control characters rather than
    // removing them.
    qsizetype begin = 0, end = stored.note.size();
    while (begin < end && stored.note[begin] == u' ') ++begin;
    while (end > begin && stored.note[end - 1] == u' ') --end;
    stored.note = stored.note.mid(begin, end - begin);
    // lossD is checked only for the four-term form, so for the Power form it is stored as 0,
    // whatever was typed.
    if (stored.lossForm == UserLossForm::Power) stored.lossD = 0;
    return stored;
}

std::optional<UserMaterialProblem> UserMaterialNumbersProblem(const UserMaterial& m)
{
    // The checks run in field order and the first failure is returned. A material with a bad mui
    // and a bad loss_a reports only mui.
    if (!Positive(m.mui))
        return Problem("mui", QCoreApplication::translate("UserMaterials",
                                                          "Начальная проницаемость mui должна быть больше нуля."));
    if (!Positive(m.biasA))
        return Problem("bias_a", QCoreApplication::translate(
                                     "UserMaterials", "Коэффициент a кривой подмагничивания должен быть больше нуля."));
    // Of the bias coefficients only b may be zero: a=1, b=0, c=2 passes, while a=0 fails.
    if (!std::isfinite(m.biasB) || m.biasB < 0)
        return Problem("bias_b",
                       QCoreApplication::translate("UserMaterials",
                                                   "Коэффициент b кривой подмагничивания не может быть меньше нуля."));
    if (!Positive(m.biasC))
        return Problem("bias_c", QCoreApplication::translate(
                                     "UserMaterials", "Показатель c кривой подмагничивания должен быть больше нуля."));
    if (!Positive(m.lossA))
        return Problem("loss_a", QCoreApplication::translate(
                                     "UserMaterials", "Коэффициент a потерь в сердечнике должен быть больше нуля."));
    if (!Positive(m.lossB))
        return Problem("loss_b", QCoreApplication::translate(
                                     "UserMaterials", "Коэффициент b потерь в сердечнике должен быть больше нуля."));
    if (!Positive(m.lossC))
        return Problem("loss_c", QCoreApplication::translate(
                                     "UserMaterials", "Коэффициент c потерь в сердечнике должен быть больше нуля."));
    // d must be positive only for the four-term form; for any other form, any value of d passes
    // here.
    if (m.lossForm == UserLossForm::FourTerm && !Positive(m.lossD))
        return Problem("loss_d", QCoreApplication::translate(
                                     "UserMaterials", "Коэффициент d потерь в сердечнике должен быть больше нуля."));
    // Bsat may be absent; when it is present, it must be finite and positive.
    if (m.Bsat_T && !Positive(*m.Bsat_T))
        return Problem(
            "Bsat", QCoreApplication::translate("UserMaterials", "Индукция насыщения Bsat должна быть больше нуля."));
    return std::nullopt;
}

std::optional<UserMaterialProblem> UserMaterialNameProblem(const UserMaterial& m, const QStringList& libraryNames,
                                                           const QStringList& userNames)
{
    const QString& name = m.name;
    // A name made only of blanks gets the same request as an empty one.
    if (name.trimmed().isEmpty())
        return Problem("name", QCoreApplication::translate("UserMaterials", "Введите название материала."));
    // The length counts the UTF-16 code units of the untrimmed name.
    if (name.size() > kLongestUserMaterialName)
        return Problem("name",
                       QCoreApplication::translate("UserMaterials", "Название материала длиннее %1 знаков (%2).")
                           .arg(kLongestUserMaterialName)
                           .arg(name.size()));
    for (QChar c : name)
        if (BreaksTheLine(c) || c == u'[' || c == u']')
            return Problem("name",
                           QCoreApplication::translate(
                               "UserMaterials",
                               "В названии материала не может быть квадратных скобок, переводов строки, табуляций и "
                               "управляющих знаков."));
    // A design file keeps the name without blanks at its ends.
    if (name.front() == u' ' || name.back() == u' ')
        return Problem("name", QCoreApplication::translate(
                                   "UserMaterials", "Название материала не может начинаться или кончаться пробелом."));
    if (const QStringList lacking = CharactersOutsideCp1251(name); !lacking.isEmpty())
        return Problem("name", QCoreApplication::translate(
                                   "UserMaterials",
                                   "В названии материала есть символы, которых нет в кодировке файла материалов "
                                   "(Windows-1251): %1. Замените их.")
                                   .arg(CharactersShown(lacking)));
    // Library names are searched before the user's, so a name that clashes with both is reported
    // as the library's. Within each list, only the first listed name that begins with the new one
    // is looked at, even when an equal name comes later.
    for (const QStringList* names : {&libraryNames, &userNames}) {
        const std::optional<QString> taken = TakenBy(name, *names);
        if (!taken) continue;
        // A name that is equal ignoring case, such as "kool mu 60" against "Kool Mu 60", is
        // reported as a duplicate. Otherwise the listed name only begins with the new one, and the
        // prefix message follows.
        if (taken->compare(name, Qt::CaseInsensitive) == 0)
            return Problem(
                "name",
                names == &libraryNames
                    ? QCoreApplication::translate(
                          "UserMaterials", "Материал «%1» уже есть в библиотеке программы: выберите другое название.")
                          .arg(*taken)
                    : QCoreApplication::translate(
                          "UserMaterials", "Материал «%1» уже есть среди ваших материалов: выберите другое название.")
                          .arg(*taken));
        // A design is loaded with the first listed material whose name begins with the stored one.
        return Problem("name",
                       QCoreApplication::translate(
                           "UserMaterials",
                           "С «%1» начинается название материала «%2»: проект с новым материалом открывался бы с "
                           "материалом «%2». Выберите другое название.")
                           .arg(name, *taken));
    }
    // The note is checked only after the name has passed every check above.
    return NoteProblem(m.note);
}

std::optional<UserMaterialProblem> UserMaterialProblemOf(const UserMaterial& material, const QStringList& libraryNames,
                                                         const QStringList& userNames)
{
    // The name and the note come before the numbers, so a form with a bad name and a bad number
    // shows the name's problem.
    if (auto problem = UserMaterialNameProblem(material, libraryNames, userNames)) return problem;
    return UserMaterialNumbersProblem(material);
}
