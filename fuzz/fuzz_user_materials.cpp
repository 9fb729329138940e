// The user's materials file on any bytes and any sequence of adds and deletes: the reader accounts
// for every section (read or named as a fault), every material it reads keeps the rules of an added
// one and is written back and read again unchanged, reading never writes, and an add or a delete
// changes the file by exactly its own section.
#include "files/Cp1251Codec.h"
#include "files/UserMaterialsFile.h"

#include "FuzzFolder.h"
#include "FuzzInput.h"

namespace {

// The same two library names go to the reader, the problem check and the loaded UserMaterials, so
// all three judge names against one list.
const QStringList kLibrary = {QStringLiteral("60u Kool Mu Magnetics"), QStringLiteral("Kool Mu 60u Magnetics")};

void CheckReading(const UserMaterialsReading& reading)
{
    // Each section name the reader met is counted once, either as a material or as a fault, so the
    // two counts add up to the number of names.
    Require(reading.materials.size() + reading.faults.size() == std::size_t(reading.sectionNames.size()));
    QStringList earlier;
    for (const UserMaterial& m : reading.materials) {
        // Each material is checked against the names of the materials read before it, in file
        // order, as an add would check it against the earlier sections.
        Require(!UserMaterialProblemOf(m, kLibrary, earlier).has_value());
        earlier.append(m.name);
        // The material's section written alone and read back must give exactly one material, equal
        // to it, and no fault.
        const UserMaterialsReading alone = ReadUserMaterialsText(UserMaterialSectionText(m), kLibrary);
        Require(alone.faults.empty() && alone.materials.size() == 1 && alone.materials[0] == m);
    }
}

UserMaterial NextMaterial(FuzzInput& input)
{
    UserMaterial m;
    m.name = input.NextText();
    m.note = input.NextText();
    // The name and note carry arbitrary text; the numbers come from small ranges, with mui at
    // least 1 and biasC at least 0.5.
    m.mui = 1 + input.NextSmall(200);
    m.biasB = input.NextSmall(100) * 1e-7;
    m.biasC = 0.5 + input.NextSmall(30) * 0.1;
    m.lossForm = input.NextSmall(2) == 0 ? UserLossForm::Power : UserLossForm::FourTerm;
    m.lossA = 1 + input.NextSmall(100);
    m.lossB = 1.5;
    m.lossC = 1.3;
    // Only the four-term loss form gets a nonzero lossD.
    m.lossD = m.lossForm == UserLossForm::FourTerm ? 1e-13 : 0.0;
    m.Bsat_T = 1;
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString path = FuzzFolder() + u'/' + kUserMaterialsFileName;
    const QByteArray file = input.NextBlock();
    WriteRawFile(path, file);

    UserMaterials user;
    user.libraryNames = kLibrary;
    // Loading any bytes must end with the Loaded status and must leave the file's bytes as they
    // were.
    LoadUserMaterials(user, path);
    Require(user.loadStatus == UserMaterialsLoadStatus::Loaded);
    Require(ReadRawFile(path) == file);
    // The reader is also checked directly on the text before the first zero byte, decoded as
    // Windows-1251.
    CheckReading(ReadUserMaterialsText(DecodeCp1251(TextBeforeZero(file)), kLibrary));

    // There are at most four edits, and none once the input runs out.
    for (int step = 0; step < 4 && !input.AtEnd(); ++step) {
        const QByteArray before = ReadRawFile(path);
        const std::vector<UserMaterial> oldMaterials = user.materials;
        const QStringList oldSections = user.sectionNames;
        if (input.NextSmall(2) == 0) {
            const UserMaterial m = NextMaterial(input);
            // Whether an add should succeed is judged against the section names from before the
            // add; these include sections that failed to read.
            const bool acceptable = !UserMaterialProblemOf(m, kLibrary, oldSections).has_value();
            const FileWriteResult added = AddUserMaterial(user, m);
            Require(added.written == acceptable);
            if (!acceptable) {
                // A refused add must give a message and leave the file unchanged, byte for byte.
                Require(!added.error.isEmpty() && ReadRawFile(path) == before);
                continue;
            }
            std::vector<UserMaterial> expected = oldMaterials;
            // On success the list gains the material's stored form at its end.
            expected.push_back(StoredForm(m));
            Require(user.materials == expected);
        } else {
            // With no sections, or one time in four, the name is arbitrary text; otherwise it is
            // an existing section picked by index modulo the count.
            const QString name = oldSections.isEmpty() || input.NextSmall(4) == 0
                                     ? input.NextText()
                                     : oldSections[input.NextSmall(256) % oldSections.size()];
            Require(DeleteUserMaterial(user, name).written);
            QStringList expected = oldSections;
            // removeOne drops only the first equal name; when nothing matched, the file must be
            // unchanged.
            if (!expected.removeOne(name)) Require(ReadRawFile(path) == before);
            Require(user.sectionNames == expected);
        }
        // A fresh load from disk must agree with the state the edits left in memory.
        UserMaterials fresh;
        fresh.libraryNames = kLibrary;
        LoadUserMaterials(fresh, path);
        Require(fresh.materials == user.materials && fresh.sectionNames == user.sectionNames);
        CheckReading(ReadUserMaterialsText(DecodeCp1251(TextBeforeZero(ReadRawFile(path))), kLibrary));
    }
    return 0;
}
