/*
 * Declares the Qt-backed ModalWindows. It holds one owner widget pointer and parents its dialogs
 * to that owner. The export and import dialogs are the exception: they prefer whichever window is
 * active.
 */
#pragma once

#include "ui/shared/ModalWindows.h"

class QWidget;

// The real modal windows, each owned by the main dialog while it runs.
class QtModalWindows : public ModalWindows {
public:
    explicit QtModalWindows(QWidget* owner) : m_owner(owner) {}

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
    // Not owned by this object. It is read on every call, so the widget must stay alive as long as
    // this object does.
    QWidget* m_owner;
};
