/*
 * Bridges the user's materials file and the calculation's material list. Each UserMaterial becomes
 * a Material of the user's model, and the whole set replaces the user part of the list after a
 * load, an add or a delete. Loading records the built-in names first, so each section the file
 * holds is checked against them.
 */
#include "files/UserMaterialLibrary.h"

#include "calc/MaterialLibrary.h"

#include <span>

Material MaterialOf(const UserMaterial& material)
{
    Material m;
    m.name = material.name;
    m.model = MaterialModel::User;
    m.bias = {material.biasA, material.biasB, material.biasC};
    m.mui = material.mui;
    m.lossKind = material.lossForm;
    const double lossD = material.lossForm == UserLossForm::Power ? 0.0 : material.lossD;  // the power law has three terms
    m.lossCoef = {material.lossA, material.lossB, material.lossC, lossD};
    m.Bsat_T = material.Bsat_T;
    m.source = material.note;
    return m;
}

QStringList BuiltInMaterialNames()
{
    QStringList names;
    // The first BuiltInMaterialCount() entries of the library are the built-in ones; the user's
    // materials come after them.
    for (const Material& m : MaterialLibrary().first(BuiltInMaterialCount())) names << m.name;
    return names;
}

QString LoadUserMaterialsIntoList(UserMaterials& user, const QString& fileName)
{
    user.libraryNames = BuiltInMaterialNames();
    const QString message = LoadUserMaterials(user, fileName);
    PutUserMaterialsIntoList(user);
    return message;
}

void PutUserMaterialsIntoList(const UserMaterials& user)
{
    std::vector<Material> materials;
    materials.reserve(user.materials.size());
    for (const UserMaterial& m : user.materials) materials.push_back(MaterialOf(m));
    // The vector is moved in, so each call replaces the previous user part of the list as a whole
    // rather than appending to it.
    SetUserMaterials(std::move(materials));
}
