#pragma once

#include "calc/Material.h"

#include <QString>

#include <memory>
#include <span>

// The material list in its order: the fourteen table materials, the makers' curve fits in the
// order of their table, then the user's own materials in the order of their file. The span stays
// valid for the life of the program on any thread, whatever the user adds or deletes later: a run
// that refers to materials by their places takes the list once and keeps it.
std::span<const Material> MaterialLibrary();

// How many of the library's first materials are the tables.
inline constexpr std::size_t kTableMaterials = 14;

// How many materials are built into the program: the tables and the makers' fits. Their places
// are the same in every list.
std::size_t BuiltInMaterialCount();

// The user's materials of a list: those after the built-in ones.
std::span<const Material> UserMaterialsOf(std::span<const Material> list);

// Puts the user's materials after the built-in ones, each as a material of the user's model; the
// lists taken before keep what they held. Safe while other threads read the list.
void SetUserMaterials(std::vector<Material> user);

// The material a name stands for: the built-in entry of exactly that display name, else the user's
// material of that name, else the first table material whose fragment occurs in the text (case
// matters), else none. The material stays valid for as long as its holder keeps it, whatever
// becomes of the list.
std::shared_ptr<const Material> FindMaterial(const QString& mater);

// The short name a proposed file name carries for a fit material: its display name without the
// maker ("Kool Mu MAX 60u", "Mix -26"). Empty for a name that is no fit material's.
QString FitMaterialTag(const QString& mater);

// Core loss per volume, mW/cm³, at an AC flux amplitude B (T) and a frequency F (kHz).
double CoreLossDensity(const Material& material, double B_T, double F_kHz);

// The same loss rule at one frequency, for many flux amplitudes: the terms of the frequency are
// worked out once. Gives exactly CoreLossDensity(material, B, F).
class CoreLossAtFrequency {
public:
    CoreLossAtFrequency(const Material& material, double F_kHz);
    double operator()(double B_T) const;

private:
    const Material& m_material;
    double m_f_Hz;        // four terms: the frequency in Hz
    double m_eddyFactor;  // four terms: d·F² (F in kHz), or d·f² (f in Hz) in the makers' units
    double m_powerOfF;    // power law: F^c
};

// The B(H) curve of a material: the trapezoid integral of mu0·mui·fraction(H) in 100 A/m steps.
// Built for a built-in material of the library at its first look-up; the table depends on nothing
// else. Any other material (a copy with its permeability scaled, a user's material) gets its table
// built when asked and kept for the next look-ups of the same curve on the same thread, up to 1,024
// tables; a thread that has kept that many drops them all and starts afresh. The table is shared
// and never changes: it stays valid for as long as its holder keeps it, whatever other look-ups
// come in between.
std::shared_ptr<const BHTable> MaterialBHTable(const Material& material);
