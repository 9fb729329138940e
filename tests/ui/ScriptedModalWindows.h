#pragma once

#include "ui/shared/ModalWindows.h"

#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Stands in for every modal window: records what would have been shown, with a snapshot of the
// screen taken at that moment, and answers from a script. Nothing ever blocks.
class ScriptedModalWindows : public ModalWindows {
public:
    struct Shown {
        QString kind; // "message", "question", "help", "about", "save", "open", "export", "import"
        QString caption;
        QString text;
        QStringList snapshot;
        Icon icon = Icon::None;
        QString over;  // the window it was shown over: its object name; empty for the main window
    };

    void ShowMessage(const QString& text, const QString& caption, Icon icon) override
    {
        Record(QStringLiteral("message"), caption, text, icon);
    }
    void ShowMessageOver(QWidget* window, const QString& text, const QString& caption, Icon icon) override
    {
        Record(QStringLiteral("message"), caption, text, icon);
        shown.back().over = window ? window->objectName() : QString();
    }
    bool AskOkCancel(const QString& text, const QString& caption) override
    {
        Record(QStringLiteral("question"), caption, text, Icon::Question);
        if (okCancelAnswers.empty())
            return false;
        const bool answer = okCancelAnswers.front();
        okCancelAnswers.pop_front();
        return answer;
    }
    void ShowHelp(const QString& text) override { Record(QStringLiteral("help"), {}, text); }
    void ShowAbout() override { Record(QStringLiteral("about"), {}, {}); }
    std::optional<QString> AskSaveFileName(const QString& proposed) override
    {
        Record(QStringLiteral("save"), {}, proposed);
        return NextName(saveAnswers);
    }
    std::optional<QString> AskOpenFileName() override
    {
        Record(QStringLiteral("open"), {}, {});
        return NextName(openAnswers);
    }
    std::optional<QString> AskExportFileName(const QString& proposed, const QString& format) override
    {
        Record(QStringLiteral("export"), format, proposed);
        return NextName(exportAnswers);
    }
    std::optional<QString> AskImportFileName(const QString& format) override
    {
        Record(QStringLiteral("import"), format, {});
        return NextName(importAnswers);
    }

    // Texts of the message boxes, in order.
    QStringList Messages() const
    {
        QStringList texts;
        for (const Shown& s : shown)
            if (s.kind == QStringLiteral("message"))
                texts << s.text;
        return texts;
    }

    std::vector<Shown> shown;
    std::function<QStringList()> snapshot;
    std::deque<bool> okCancelAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> exportAnswers;
    std::deque<std::optional<QString>> importAnswers;

private:
    void Record(const QString& kind, const QString& caption, const QString& text, Icon icon = Icon::None)
    {
        shown.push_back({kind, caption, text, snapshot ? snapshot() : QStringList{}, icon, {}});
    }

    // Cancelled once the script has run out.
    static std::optional<QString> NextName(std::deque<std::optional<QString>>& answers)
    {
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer.swap(answers.front());
            answers.pop_front();
        }
        return answer;
    }
};
