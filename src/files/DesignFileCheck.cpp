/*
 * Reads a file chosen for loading and decides whether it is a design file. Checks run in order:
 * size, zero bytes, other control characters, then whether any known key appears after the section
 * name; the first check that fails sets the fault. The reasons are short Russian phrases, which
 * NotADesignFileMessage places in a sentence naming the file.
 */
#include "files/DesignFileCheck.h"

#include "files/Cp1251Codec.h"
#include "files/DesignFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool IsTextByte(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    // Bytes from 0x20 up pass except 0x7F, so Windows-1251 letters above 0x7F count as text; below
    // 0x20 only tab, LF and CR pass.
    return b >= 0x20 ? b != 0x7F : b == '\t' || b == '\n' || b == '\r';
}

DesignFileFault FaultOfBytes(QByteArrayView bytes)
{
    // Zero bytes are checked first so they report ZeroByte rather than the broader NotText.
    if (bytes.contains('\0')) return DesignFileFault::ZeroByte;
    if (!std::all_of(bytes.begin(), bytes.end(), IsTextByte)) return DesignFileFault::NotText;
    return DesignFileFault::None;
}

}  // namespace

CheckedDesignText ReadCheckedDesignText(const QString& fileName, const QString& section, const QStringList& keys)
{
    CheckedDesignText checked;
    const FileReadResult file = ReadWholeFile(fileName, kMaxDesignFileBytes);
    checked.status = file.status;
    checked.error = file.error;
    if (file.status == FileReadStatus::TooLarge) checked.fault = DesignFileFault::TooLarge;
    // A missing or unreadable file keeps fault None; its status alone keeps Accepted false.
    if (file.status != FileReadStatus::Read) return checked;
    checked.fault = FaultOfBytes(file.bytes);
    if (checked.fault != DesignFileFault::None) return checked;
    const QString text = DecodeCp1251(file.bytes);
    // FindDesignKey applies the same line-start rule used when loading, so an accepted file yields
    // at least one input.
    const bool anyKey = std::any_of(keys.begin(), keys.end(),
                                    [&](const QString& key) { return FindDesignKey(text, section, key).has_value(); });
    if (!anyKey) {
        checked.fault = DesignFileFault::NoKnownKey;
        return checked;
    }
    checked.text = text;
    return checked;
}

QString DesignFileFaultReason(DesignFileFault fault, const QString& section)
{
    switch (fault) {
    case DesignFileFault::TooLarge:
        // The limit is shown in KB: 65536 / 1024 gives 64.
        return QCoreApplication::translate("Files", "файл больше %1 КБ").arg(kMaxDesignFileBytes / 1024);
    case DesignFileFault::ZeroByte: return QCoreApplication::translate("Files", "в нем есть нулевые байты");
    case DesignFileFault::NotText: return QCoreApplication::translate("Files", "в нем есть управляющие символы, это не текст");
    case DesignFileFault::NoKnownKey:
        return QCoreApplication::translate("Files", "в нем нет раздела [%1] ни с одним известным ключом").arg(section);
    case DesignFileFault::None: break;
    }
    return {};
}

QString NotADesignFileMessage(const QString& fileName, DesignFileFault fault)
{
    return QCoreApplication::translate("Files", "Файл «%1» не загружен: это не файл проекта (%2).")
        .arg(fileName, DesignFileFaultReason(fault, kDesignSection));
}
