#pragma once

#include "calc/Material.h"
#include "files/UserMaterialsFile.h"

#include <QString>
#include <QStringList>

// The user's materials in the program's material list, after the built-in ones.

// A user's material as the calculation takes it: the user's model, the bias fit, the loss fit in
// the units of its form, Bsat, and the note as its source.
Material MaterialOf(const UserMaterial& material);

// The names a user's material may not take: the built-in materials', in list order.
QStringList BuiltInMaterialNames();

// Reads the user's file of the working folder into `user` and puts its materials into the list. The
// message says once what could not be read (empty: nothing to say); nothing is written.
QString LoadUserMaterialsIntoList(UserMaterials& user, const QString& fileName = kUserMaterialsFileName);

// Puts the materials `user` holds into the list, in place of those there before: after an add or a
// delete.
void PutUserMaterialsIntoList(const UserMaterials& user);
