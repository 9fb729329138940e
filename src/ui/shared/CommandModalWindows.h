#pragma once

#include "ui/shared/ModalWindows.h"

#include <QSet>

#include <memory>
#include <utility>

// The modal windows as the commands of the main window reach them. While a user command runs, a
// message it has already shown is not shown again: loading a design calculates three times, and
// its warnings are read once. Questions and the other windows always pass.
class CommandModalWindows : public ModalWindows {
public:
    explicit CommandModalWindows(std::unique_ptr<ModalWindows> windows) : m_windows(std::move(windows)) {}

    // Lives as long as one user command runs; a handler called from within it is part of it.
    class Command {
    public:
        explicit Command(CommandModalWindows& windows);
        ~Command();
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

    private:
        CommandModalWindows& m_windows;
    };

    void ShowMessage(const QString& text, const QString& caption, Icon icon) override;
    void ShowMessageOver(QWidget* window, const QString& text, const QString& caption, Icon icon) override;
    bool AskOkCancel(const QString& text, const QString& caption) override;
    void ShowHelp(const QString& text) override;
    void ShowAbout() override;
    std::optional<QString> AskSaveFileName(const QString& proposed) override;
    std::optional<QString> AskOpenFileName() override;
    std::optional<QString> AskExportFileName(const QString& proposed, const QString& format) override;
    std::optional<QString> AskImportFileName(const QString& format) override;

private:
    bool ShownInThisCommand(const QString& text, const QString& caption);

    std::unique_ptr<ModalWindows> m_windows;
    QSet<std::pair<QString, QString>> m_shownInCommand; // caption and text
    int m_openCommands = 0;
};
