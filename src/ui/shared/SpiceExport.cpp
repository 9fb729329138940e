/*
 * Asks for a file name, adds ".cir" when the name has no extension, and builds the model through
 * the caller's callback. The subcircuit is named from the final path. The model is then written to
 * that path. A model that fails to build or to write is reported in a warning box.
 */
#include "ui/shared/SpiceExport.h"

#include "calc/Messages.h"
#include "ui/shared/ModalWindows.h"

#include <QCoreApplication>
#include <QFileInfo>

void AskAndWriteSpiceModel(ModalWindows& modal, const QString& proposed,
                           const std::function<SpiceModelText(const QString& subcircuitName)>& build)
{
    const auto say = [&modal](const QString& text) { modal.ShowMessage(text, Translated("Messages", kWarningCaption), ModalWindows::Icon::Warning); };
    const std::optional<QString> chosen = modal.AskExportFileName(proposed, QStringLiteral("SPICE"));
    // A cancelled dialog or a name of only spaces ends the call without any message.
    if (!chosen || chosen->trimmed().isEmpty()) return;
    // For example, "choke" becomes "choke.cir", while "choke.lib" is kept as typed.
    const QString path = QFileInfo(*chosen).suffix().isEmpty() ? *chosen + QStringLiteral(".cir") : *chosen;
    // The subcircuit name is taken after the suffix is added, so it matches the file actually
    // written.
    const SpiceModelText model = build(SubcircuitNameForFile(path));
    // An empty text means the build failed, and model.error says why.
    if (model.text.isEmpty()) {
        say(QCoreApplication::translate("Export", "Модель SPICE не составлена: %1").arg(model.error));
        return;
    }
    const FileWriteResult written = WriteSpiceModel(path, model.text);
    if (!written.written)
        say(QCoreApplication::translate("Export", "Модель SPICE не сохранена в файл «%1»:\n%2.").arg(QFileInfo(path).fileName(), written.error));
}
