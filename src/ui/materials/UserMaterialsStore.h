#pragma once

#include "files/UserMaterialLibrary.h"

#include <QObject>

// The user's materials of the working folder for every window of the program: read at start, added
// to and deleted from through the file's lock; every change puts them into the material list and
// tells the windows, whose lists then refill.
class UserMaterialsStore : public QObject {
    Q_OBJECT
public:
    explicit UserMaterialsStore(QObject* parent = nullptr);

    // Reads the file; the message, to be shown once, says what could not be read.
    QString Load(const QString& fileName = kUserMaterialsFileName);

    FileWriteResult Add(const UserMaterial& material);
    FileWriteResult Delete(const QString& name);

    const UserMaterials& Materials() const { return m_user; }

signals:
    // The material list changed: the file was written, or it held other windows' adds.
    void Changed();

private:
    FileWriteResult Changing(FileWriteResult result);

    UserMaterials m_user;
};
