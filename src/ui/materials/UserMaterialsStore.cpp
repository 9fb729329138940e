/*
 * Keeps the user's materials in m_user for every window. Load reads the file, and Add and Delete
 * go through the library's write calls. Changing passes each result back and, when the file was
 * written, refills the list and emits Changed.
 */
#include "ui/materials/UserMaterialsStore.h"

UserMaterialsStore::UserMaterialsStore(QObject* parent) : QObject(parent) {}

QString UserMaterialsStore::Load(const QString& fileName)
{
    const QString message = LoadUserMaterialsIntoList(m_user, fileName);
    emit Changed();
    return message;
}

FileWriteResult UserMaterialsStore::Add(const UserMaterial& material) { return Changing(AddUserMaterial(m_user, material)); }

FileWriteResult UserMaterialsStore::Delete(const QString& name) { return Changing(DeleteUserMaterial(m_user, name)); }

FileWriteResult UserMaterialsStore::Changing(FileWriteResult result)
{
    // A failed write leaves the material list and the windows as they were.
    if (result.written) {
        PutUserMaterialsIntoList(m_user);
        emit Changed();
    }
    return result;
}
