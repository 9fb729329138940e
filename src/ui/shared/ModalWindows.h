#pragma once

#include <QString>

#include <optional>

class QWidget;

// Every modal window of the main dialog goes through this one interface, so that nothing deep in
// a handler opens a window by itself and tests can answer in place of a user.
class ModalWindows {
public:
    enum class Icon { None, Warning, Question };

    virtual ~ModalWindows() = default;

    // A message box with an OK button.
    virtual void ShowMessage(const QString& text, const QString& caption, Icon icon) = 0;
    // The same over the window that raised it, which stays in front and active under it.
    virtual void ShowMessageOver(QWidget* window, const QString& text, const QString& caption, Icon icon)
    {
        (void)window;
        ShowMessage(text, caption, icon);
    }
    // A message box with OK and Cancel; true for OK.
    virtual bool AskOkCancel(const QString& text, const QString& caption) = 0;
    // The Help window showing the text given.
    virtual void ShowHelp(const QString& text) = 0;
    virtual void ShowAbout() = 0;
    // The save dialog with the proposed name; the name as the user left it, or nothing when cancelled.
    virtual std::optional<QString> AskSaveFileName(const QString& proposed) = 0;
    // The open dialog over the design files of the current folder; the chosen name, or nothing.
    virtual std::optional<QString> AskOpenFileName() = 0;
    // The save dialog of a file made from the design, over the window the user works in: `format`
    // is "PNG" or "SVG" (a picture), "PDF" (the report), "SPICE" (the model), "PFC" (a PFC choke's
    // inputs) or "CSV" (the comparison's table); the path chosen, or
    // nothing when cancelled.
    virtual std::optional<QString> AskExportFileName(const QString& proposed, const QString& format) = 0;
    // The open dialog of a file of another kind than the design files, over the window the user
    // works in: `format` is "PFC" (a PFC choke's inputs); the path chosen, or nothing when cancelled.
    virtual std::optional<QString> AskImportFileName(const QString& format) = 0;
};
