/*
 * Reads and changes the user's materials file. Reading splits the text into lines at any kind of
 * line break and groups them into sections at each line that starts with '['. Each section's keys
 * then become a UserMaterial or a fault, and names are checked against the library and against the
 * sections read before. An add or a delete goes through ChangeFileUnderLock with a function that
 * rewrites the text as it stands on disk, and the materials in memory are then taken from the text
 * that was written. A file that could not be read at load is never changed during the run.
 */
#include "files/UserMaterialsFile.h"

#include "files/Cp1251Codec.h"
#include "files/KeyValueText.h"
#include "files/LockedFileChange.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>
#include <variant>

namespace {

// Offsets into the whole text rather than copies, so a section can be cut out by position and
// every other byte left as it stands.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;   // before its line break
    qsizetype next = 0;  // after its line break
};

// Lines end with CR LF, LF or CR alone.
std::vector<Line> SplitLines(const QString& text)
{
    std::vector<Line> lines;
    qsizetype p = 0;
    // A text that ends with a break yields no empty last line, while a last line without a break
    // is still a line.
    while (p < text.size()) {
        Line line{p, p, p};
        while (line.end < text.size() && text[line.end] != u'\r' && text[line.end] != u'\n') ++line.end;
        line.next = line.end;
        // A CR and then an LF are each taken at most once, so CR LF is one break while LF CR ends
        // two lines: "a\n\rb" gives "a", an empty line and "b".
        if (line.next < text.size() && text[line.next] == u'\r') ++line.next;
        if (line.next < text.size() && text[line.next] == u'\n' &&
            (line.next == line.end || text[line.next - 1] == u'\r'))
            ++line.next;
        lines.push_back(line);
        p = line.next;
    }
    return lines;
}

QStringView Trimmed(const QString& text, const Line& line)
{
    // Only the content before the break, with blanks at both ends dropped, so headers and comments
    // are recognised even when indented.
    return QStringView(text).sliced(line.start, line.end - line.start).trimmed();
}

// One section of the text: from its header line to the next header line.
struct Section {
    QString name;
    // False when the header has no ']' after its '['; the section is then a fault, and its name is
    // everything on the line after '['.
    bool headerClosed = true;
    // Offset of the header line; end is the next header's start or the text's end, so start..end
    // is what a delete cuts, including blank and comment lines before the next header.
    qsizetype start = 0;
    qsizetype end = 0;
    std::vector<Line> body;
};

std::vector<Section> ScanSections(const QString& text)
{
    std::vector<Section> sections;
    for (const Line& line : SplitLines(text)) {
        const QStringView trimmed = Trimmed(text, line);
        if (trimmed.startsWith(u'[')) {
            // Lines before the first header join no section; StrayTextOf reports them instead.
            if (!sections.empty()) sections.back().end = line.start;
            Section section;
            const qsizetype close = trimmed.indexOf(u']');
            // The trimmed line starts with '[', so a found ']' is at 1 or later and -1 means none.
            // "[N87] x" gives close 4 and the name "N87"; text after ']' is ignored.
            section.headerClosed = close > 0;
            // The name is not trimmed: "[ N87 ]" gives " N87 ", which the name check then refuses.
            section.name = trimmed.sliced(1, (close > 0 ? close : trimmed.size()) - 1).toString();
            section.start = line.start;
            section.end = text.size();
            sections.push_back(std::move(section));
        } else if (!sections.empty()) {
            sections.back().body.push_back(line);
        }
    }
    return sections;
}

// The text before the first header that is neither blank nor a comment.
std::optional<UserMaterialsStrayText> StrayTextOf(const QString& text)
{
    UserMaterialsStrayText stray;
    // Counts lines from 1, so a firstLine of 0 means that no stray line was found.
    int number = 0;
    for (const Line& line : SplitLines(text)) {
        ++number;
        const QStringView trimmed = Trimmed(text, line);
        if (trimmed.startsWith(u'[')) {
            stray.anySection = true;
            break;
        }
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#')) continue;
        if (stray.firstLine == 0) stray.firstLine = number;
        stray.lastLine = number;
    }
    // A file with no stray lines gives none, even when it has no section at all, as an empty file
    // does.
    if (stray.firstLine == 0) return std::nullopt;
    return stray;
}

// The section's keys: the first value of each, as the catalogue reads a value.
class SectionValues {
public:
    // Holds references only, so it must not outlive the text or the section it reads.
    SectionValues(const QString& text, const Section& section) : m_text(text), m_section(section) {}

    std::optional<QString> Value(const QString& key) const
    {
        for (const Line& line : m_section.body) {
            // The first body line that ValueOfKeyLine reads as this key gives the value; a
            // repeated key later in the section is not read.
            if (std::optional<QString> value = ValueOfKeyLine(m_text.mid(line.start, line.end - line.start), key)) return value;
        }
        return std::nullopt;
    }

private:
    const QString& m_text;
    const Section& m_section;
};

// Compared exactly with the value ValueOfKeyLine returns.
const QString kPower = QStringLiteral("power");
const QString kFourTerm = QStringLiteral("four-term");

// The material of a section, or the first fault found in it.
std::variant<UserMaterial, UserMaterialsFault> ReadSection(const QString& text, const Section& section)
{
    const auto fault = [&section](const QString& key, const QString& reason) {
        return UserMaterialsFault{section.name, key, reason};
    };
    // Checked before any key, and with an empty key, because the fault lies in the header.
    if (!section.headerClosed)
        return fault({}, QCoreApplication::translate("UserMaterials", "в заголовке нет закрывающей скобки «]»"));
    const SectionValues values(text, section);
    UserMaterial m;
    m.name = section.name;
    // Read before the numbers because it decides whether loss_d is required.
    const std::optional<QString> form = values.Value(QStringLiteral("loss_form"));
    if (!form)
        return fault(QStringLiteral("loss_form"), QCoreApplication::translate("UserMaterials", "ключ не найден"));
    if (*form != kPower && *form != kFourTerm)
        return fault(QStringLiteral("loss_form"),
                     QCoreApplication::translate("UserMaterials", "«%1» — не power и не four-term").arg(*form));
    m.lossForm = *form == kPower ? UserLossForm::Power : UserLossForm::FourTerm;

    struct NumberKey {
        const char* key;
        double* field;
    };
    double Bsat_T = 0;
    // Every key of this table must be present; the order of the table is the order in which a
    // missing key or a bad number is reported, so only the first fault is named.
    const NumberKey keys[] = {{"mui", &m.mui},      {"bias_a", &m.biasA}, {"bias_b", &m.biasB},
                              {"bias_c", &m.biasC}, {"loss_a", &m.lossA}, {"loss_b", &m.lossB},
                              {"loss_c", &m.lossC}, {"loss_d", &m.lossD}, {"Bsat", &Bsat_T}};
    for (const NumberKey& k : keys) {
        const QString key = QString::fromLatin1(k.key);
        // The power law skips loss_d, so lossD stays 0 whatever the file holds for it.
        if (k.field == &m.lossD && m.lossForm == UserLossForm::Power) continue;  // the power law has no fourth term
        const std::optional<QString> value = values.Value(key);
        if (!value) return fault(key, QCoreApplication::translate("UserMaterials", "ключ не найден"));
        // Many data sheets give no saturation flux density: the key stands with nothing after "=".
        if (k.field == &Bsat_T && value->isEmpty()) continue;
        // Only the form of each number is checked here; ranges are checked afterwards by
        // UserMaterialProblemOf in ReadUserMaterialsText.
        const std::optional<double> number = ReadUserMaterialNumber(*value);
        if (!number) return fault(key, QCoreApplication::translate("UserMaterials", "«%1» — не число").arg(*value));
        *k.field = *number;
        if (k.field == &Bsat_T) m.Bsat_T = Bsat_T;
    }
    // A missing note gives an empty note, not a fault.
    m.note = values.Value(QStringLiteral("note")).value_or(QString());
    return m;
}

// The shortest text that reads back to the same double, with a point whatever the locale: 0.1 is
// written "0.1" rather than with seventeen digits.
QString NumberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString WriteFailure(const UserMaterials& user, const QString& reason)
{
    return QCoreApplication::translate("UserMaterials",
                                       "Не удалось записать файл ваших материалов «%1»: %2.\nФайл не изменён.")
        .arg(user.fileName, reason);
}

void TakeReading(UserMaterials& user, const QString& text)
{
    // The reading's faults and stray text are not kept here; only the materials and names of the
    // text as written are.
    UserMaterialsReading reading = ReadUserMaterialsText(text, user.libraryNames);
    user.materials = std::move(reading.materials);
    user.sectionNames = std::move(reading.sectionNames);
}

// One add or delete through the file's lock; the materials in memory follow the file only when it
// was written.
FileWriteResult ChangeUserMaterials(UserMaterials& user, const TextChangeFunction& change)
{
    FileWriteResult result;
    // Refused before any lock is taken, so a file that could not be read at start is never opened
    // for writing.
    if (user.loadStatus == UserMaterialsLoadStatus::Unreadable) {
        result.error =
            QCoreApplication::translate(
                "UserMaterials",
                "Файл ваших материалов «%1» не удалось прочитать при запуске программы, поэтому программа его не "
                "изменяет: добавление и удаление материалов невозможны.")
                .arg(user.fileName);
        return result;
    }
    const LockedChangeResult changed = ChangeFileUnderLock(user.fileName, user.lockWaitMs, change);
    if (!changed.written) {
        // A refusal is the change function's own sentence, such as a taken name; otherwise the
        // write failure's reason is wrapped in a general sentence.
        result.error = changed.refusal.isEmpty() ? WriteFailure(user, changed.failure) : changed.refusal;
        return result;
    }
    result.written = true;
    TakeReading(user, changed.text);
    // A Missing status turns Loaded only once the file exists: written with a change, or found and
    // read under the lock.
    if (changed.changed || changed.readStatus == FileReadStatus::Read)
        user.loadStatus = UserMaterialsLoadStatus::Loaded;
    return result;
}

}  // namespace

std::optional<double> ReadUserMaterialNumber(QString text)
{
    bool ok = false;
    // The text is a copy, so replacing commas does not touch the caller's string. "2,5" becomes
    // "2.5", giving 2.5, and "1,5e3" gives 1500; "1,000.5" becomes "1.000.5" and is refused.
    const double number = QLocale::c().toDouble(text.replace(u',', u'.'), &ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

UserMaterialsReading ReadUserMaterialsText(const QString& text, const QStringList& libraryNames)
{
    UserMaterialsReading reading;
    reading.strayText = StrayTextOf(text);
    // Holds only the names of sections already read successfully, so of two sections with one name
    // the first is read and the second is refused as taken.
    QStringList goodNames;
    for (const Section& section : ScanSections(text)) {
        // Every section's name is kept, passed-over ones included, so an add cannot take the name
        // of a broken section.
        reading.sectionNames.append(section.name);
        // A name that cannot be a user material's is the fault, whatever the keys hold.
        UserMaterial named;
        named.name = section.name;
        const auto nameProblem = UserMaterialNameProblem(named, libraryNames, goodNames);
        // The name is checked first only when the header is closed; an unclosed header goes to
        // ReadSection, which reports the missing bracket instead.
        std::variant<UserMaterial, UserMaterialsFault> read =
            section.headerClosed && nameProblem ? UserMaterialsFault{section.name, {}, nameProblem->message}
                                                : ReadSection(text, section);
        if (auto* material = std::get_if<UserMaterial>(&read)) {
            // The full check again, numbers and note included, on the material as read.
            if (const auto problem = UserMaterialProblemOf(*material, libraryNames, goodNames)) {
                // A name fault gets an empty key because the name lives in the header, not in a
                // key.
                const QString key = problem->key == u"name" ? QString() : problem->key;
                read = UserMaterialsFault{section.name, key, problem->message};
            }
        }
        if (auto* material = std::get_if<UserMaterial>(&read)) {
            goodNames.append(material->name);
            reading.materials.push_back(std::move(*material));
        } else {
            reading.faults.push_back(std::get<UserMaterialsFault>(read));
        }
    }
    return reading;
}

QString UserMaterialSectionText(const UserMaterial& m)
{
    // The power law still writes loss_d, as 0, so every section has the same eleven keys; reading
    // skips it for that form.
    const QString lossD = m.lossForm == UserLossForm::FourTerm ? NumberText(m.lossD) : QStringLiteral("0");
    const QString lines[] = {
        u'[' + m.name + u']',
        QStringLiteral("mui = ") + NumberText(m.mui),
        QStringLiteral("bias_a = ") + NumberText(m.biasA),
        QStringLiteral("bias_b = ") + NumberText(m.biasB),
        QStringLiteral("bias_c = ") + NumberText(m.biasC),
        QStringLiteral("loss_form = ") + (m.lossForm == UserLossForm::Power ? kPower : kFourTerm),
        QStringLiteral("loss_a = ") + NumberText(m.lossA),
        QStringLiteral("loss_b = ") + NumberText(m.lossB),
        QStringLiteral("loss_c = ") + NumberText(m.lossC),
        QStringLiteral("loss_d = ") + lossD,
        m.Bsat_T ? QStringLiteral("Bsat = ") + NumberText(*m.Bsat_T) : QStringLiteral("Bsat ="),
        QStringLiteral("note = ") + m.note,
    };
    QString section;
    for (const QString& line : lines) section += line + QStringLiteral("\r\n");
    // Each line ends with CR LF, and one more CR LF leaves the empty line that closes the section.
    return section + QStringLiteral("\r\n");
}

QString UserMaterialsFaultMessage(const QString& fileName, const std::vector<UserMaterialsFault>& faults)
{
    QStringList lines;
    for (const UserMaterialsFault& f : faults)
        lines.append(
            f.key.isEmpty()
                ? QCoreApplication::translate("UserMaterials", "[%1]: %2").arg(f.section, f.reason)
                : QCoreApplication::translate("UserMaterials", "[%1], ключ %2: %3").arg(f.section, f.key, f.reason));
    return QCoreApplication::translate("UserMaterials",
                                       "В файле ваших материалов «%1» не прочитаны разделы:\n%2\nОстальные материалы "
                                       "прочитаны; файл не изменён.")
        .arg(fileName, lines.join(u'\n'));
}

QString UserMaterialsReadingMessage(const QString& fileName, const UserMaterialsReading& reading,
                                    std::optional<qsizetype> zeroOffset, qsizetype fileSize)
{
    // With neither stray text nor a zero byte, the message is the plain fault message, or empty
    // when nothing was passed over.
    if (!reading.strayText && !zeroOffset) return reading.faults.empty() ? QString() : UserMaterialsFaultMessage(fileName, reading.faults);
    QStringList lines;
    if (const auto& stray = reading.strayText) {
        const QString span = stray->firstLine == stray->lastLine
                                 ? QCoreApplication::translate("UserMaterials", "строка %1").arg(stray->firstLine)
                                 : QCoreApplication::translate("UserMaterials", "строки %1–%2")
                                       .arg(stray->firstLine)
                                       .arg(stray->lastLine);
        // anySection tells text before the first header apart from a file that has no header at
        // all.
        lines.append(stray->anySection
                         ? QCoreApplication::translate("UserMaterials",
                                                       "текст до первого раздела [название] (%1): он не входит ни в "
                                                       "один материал")
                               .arg(span)
                         : QCoreApplication::translate("UserMaterials",
                                                       "в файле нет ни одного раздела [название], его текст (%1) "
                                                       "не похож на описание материала")
                               .arg(span));
    }
    for (const UserMaterialsFault& f : reading.faults)
        lines.append(
            f.key.isEmpty()
                ? QCoreApplication::translate("UserMaterials", "[%1]: %2").arg(f.section, f.reason)
                : QCoreApplication::translate("UserMaterials", "[%1], ключ %2: %3").arg(f.section, f.key, f.reason));
    if (zeroOffset)
        lines.append(QCoreApplication::translate("UserMaterials",
                                                 "с байта %1 (нулевого) до конца файла: %2 байт не текст")
                         .arg(*zeroOffset + 1)
                         .arg(fileSize - *zeroOffset));
    // The ending depends on whether any material was read, since with none an add only appends
    // after the old text.
    const QString ending =
        reading.materials.empty()
            ? QCoreApplication::translate("UserMaterials",
                                          "Ни один материал не прочитан. Файл не изменён; добавленный материал "
                                          "будет дописан в его конец, а весь прежний текст останется как есть.")
            : QCoreApplication::translate("UserMaterials", "Остальные материалы прочитаны; файл не изменён.");
    return QCoreApplication::translate("UserMaterials", "В файле ваших материалов «%1» прочитано не всё:\n%2\n%3")
        .arg(fileName, lines.join(u'\n'), ending);
}

QString LoadUserMaterials(UserMaterials& user, const QString& fileName)
{
    // Cleared first, so a missing or unreadable file leaves no materials from an earlier load.
    user.fileName = fileName;
    user.materials.clear();
    user.sectionNames.clear();
    const FileReadResult read = ReadWholeFile(fileName);
    switch (read.status) {
    case FileReadStatus::Missing:
        user.loadStatus = UserMaterialsLoadStatus::Missing;
        // A missing file is not worth a message.
        return {};
    case FileReadStatus::Unreadable:
    case FileReadStatus::TooLarge:  // read without a limit; were it ever refused, it must never be written over
        user.loadStatus = UserMaterialsLoadStatus::Unreadable;
        return QCoreApplication::translate("UserMaterials",
                                           "Файл ваших материалов «%1» не удалось прочитать: %2.\nВаши материалы "
                                           "не показаны; добавление и удаление "
                                           "материалов отключены, чтобы файл не был испорчен.")
            .arg(fileName, read.error);
    case FileReadStatus::Read:
        break;
    }
    user.loadStatus = UserMaterialsLoadStatus::Loaded;
    // Only the bytes before the first zero byte are decoded and read; a shorter view than the file
    // marks the zero's offset.
    const QByteArrayView text = TextBeforeZero(read.bytes);
    UserMaterialsReading reading = ReadUserMaterialsText(DecodeCp1251(text), user.libraryNames);
    const std::optional<qsizetype> zeroOffset =
        text.size() < read.bytes.size() ? std::optional<qsizetype>(text.size()) : std::nullopt;
    const QString message = UserMaterialsReadingMessage(fileName, reading, zeroOffset, read.bytes.size());
    user.materials = std::move(reading.materials);
    user.sectionNames = std::move(reading.sectionNames);
    return message;
}

FileWriteResult AddUserMaterial(UserMaterials& user, const UserMaterial& material)
{
    // Normalised before both the check and the write, so the file and the reread hold the stored
    // form.
    const UserMaterial added = StoredForm(material);
    return ChangeUserMaterials(user, [&user, &added](const QString& current) {
        // Checked against the file as it is now: another window may have added the same name.
        const UserMaterialsReading reading = ReadUserMaterialsText(current, user.libraryNames);
        // Checked against every section name now in the file, passed-over ones included, as well
        // as the library's names.
        if (const auto problem = UserMaterialProblemOf(added, user.libraryNames, reading.sectionNames))
            return TextChange{{},
                              QCoreApplication::translate("UserMaterials", "Материал «%1» не добавлен: %2")
                                  .arg(added.name, problem->message)};
        // A last line without a break gets CR LF first, so the new header starts a line of its
        // own; an empty file gets no prefix.
        const bool endsOpen = !current.isEmpty() && !current.endsWith(u'\n') && !current.endsWith(u'\r');
        return TextChange{current + (endsOpen ? QStringLiteral("\r\n") : QString()) + UserMaterialSectionText(added),
                          {}};
    });
}

FileWriteResult DeleteUserMaterial(UserMaterials& user, const QString& name)
{
    // The text is taken by value and edited as a copy, which is returned as the new text.
    return ChangeUserMaterials(user, [&name](QString text) {
        for (const Section& section : ScanSections(text)) {
            // An exact, case-sensitive match; only the first section of that name is removed.
            if (section.name != name) continue;
            // The cut runs from the header to the next header's start, so comment or blank lines
            // just before the next section go with it.
            text.remove(section.start, section.end - section.start);
            break;
        }
        return TextChange{text, {}};
    });
}
