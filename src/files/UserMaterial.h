#pragma once

#include "calc/Material.h"

#include <QString>
#include <QStringList>

#include <optional>

// A material the user describes from a data sheet or a measured ring, in the form of the makers'
// curve fits: permeability under bias %µ = 1 / (a + b·H^c), H in oersted, and a core-loss fit.

// The two loss fits a user's material takes, as the library's own kinds of loss, so that the
// material built from it needs no translation of its form.
struct UserLossForm {
    // P = a·B^b·f^c: mW/cm³, B the AC flux amplitude in T, f in kHz
    static constexpr LossKind Power = LossKind::PowerLaw;
    // P = f / (a/B³ + b/B^2.3 + c/B^1.65) + d·B²·f²: mW/cm³, B in gauss, f in Hz
    static constexpr LossKind FourTerm = LossKind::FourTermGaussHertz;
};

struct UserMaterial {
    QString name;
    double mui = 0;       // initial permeability
    double biasA = 0.01;  // bias fit, H in oersted
    double biasB = 0;
    double biasC = 0;
    LossKind lossForm = UserLossForm::Power;  // UserLossForm::Power or UserLossForm::FourTerm
    double lossA = 0;
    double lossB = 0;
    double lossC = 0;
    double lossD = 0;   // four-term only
    std::optional<double> Bsat_T;  // saturation flux density, T; unknown when the data sheet does not give it
    QString note;       // one line, the user's own: where the numbers come from

    bool operator==(const UserMaterial&) const = default;
};

// The material as its section keeps it: the note without blanks at its ends (the file's values
// have none), and no fourth loss coefficient for the power law.
UserMaterial StoredForm(const UserMaterial& material);

// The longest name a user material may have, in characters.
inline constexpr int kLongestUserMaterialName = 64;

// What is wrong with a material: the key of its file that holds the fault ("name" for the name)
// and a sentence for the user.
struct UserMaterialProblem {
    QString key;
    QString message;
};

// The numbers' rules: positive mui, a > 0, b >= 0, c > 0, positive loss coefficients and Bsat
// when it is known, all finite. The first fault found, or none.
std::optional<UserMaterialProblem> UserMaterialNumbersProblem(const UserMaterial& material);

// The name's and the note's rules, given the names already in the material list: the library's in
// its order, then the user's. A name is new (not the same, ignoring case, as any listed name, nor the
// beginning of one, which a saved design would load instead), Windows-1251, at most 64 characters,
// one line without brackets or blanks at its ends; the note is Windows-1251 and one line.
std::optional<UserMaterialProblem> UserMaterialNameProblem(const UserMaterial& material,
                                                           const QStringList& libraryNames,
                                                           const QStringList& userNames);

// Both, the name first: the check of a material the user adds.
std::optional<UserMaterialProblem> UserMaterialProblemOf(const UserMaterial& material, const QStringList& libraryNames,
                                                         const QStringList& userNames);
