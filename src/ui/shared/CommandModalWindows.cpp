/*
 * Wraps another ModalWindows, passes every call on, and filters only the two message calls. Each
 * Command raises a count on the wrapper for its lifetime; while the count is above zero,
 * ShownInThisCommand remembers each caption-and-text pair and drops a repeat. When the last
 * Command ends, the pairs are forgotten, so the next command shows them again.
 */
#include "ui/shared/CommandModalWindows.h"

CommandModalWindows::Command::Command(CommandModalWindows& windows) : m_windows(windows) { ++m_windows.m_openCommands; }

CommandModalWindows::Command::~Command()
{
    // Only the outermost Command clears the set: with one nested inside another the count goes 2
    // to 1 and the pairs stay, then 1 to 0 and they are forgotten.
    if (--m_windows.m_openCommands == 0)
        m_windows.m_shownInCommand.clear();
}

// Outside a command (nothing the user asked for is running) every message is shown.
bool CommandModalWindows::ShownInThisCommand(const QString& text, const QString& caption)
{
    if (m_openCommands == 0)
        return false;
    const std::pair<QString, QString> message{caption, text};
    if (m_shownInCommand.contains(message))
        return true;
    // The first sight of a pair records it and lets it through; the same pair again in this
    // command returns true.
    m_shownInCommand.insert(message);
    return false;
}

void CommandModalWindows::ShowMessage(const QString& text, const QString& caption, Icon icon)
{
    if (!ShownInThisCommand(text, caption))
        m_windows->ShowMessage(text, caption, icon);
}

void CommandModalWindows::ShowMessageOver(QWidget* window, const QString& text, const QString& caption, Icon icon)
{
    if (!ShownInThisCommand(text, caption))
        m_windows->ShowMessageOver(window, text, caption, icon);
}

bool CommandModalWindows::AskOkCancel(const QString& text, const QString& caption)
{
    return m_windows->AskOkCancel(text, caption);
}

void CommandModalWindows::ShowHelp(const QString& text) { m_windows->ShowHelp(text); }

void CommandModalWindows::ShowAbout() { m_windows->ShowAbout(); }

std::optional<QString> CommandModalWindows::AskSaveFileName(const QString& proposed)
{
    return m_windows->AskSaveFileName(proposed);
}

std::optional<QString> CommandModalWindows::AskOpenFileName() { return m_windows->AskOpenFileName(); }

std::optional<QString> CommandModalWindows::AskExportFileName(const QString& proposed, const QString& format)
{
    return m_windows->AskExportFileName(proposed, format);
}

std::optional<QString> CommandModalWindows::AskImportFileName(const QString& format)
{
    return m_windows->AskImportFileName(format);
}
