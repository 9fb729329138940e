/*
 * Keeps each widget's Russian source and its translation context as a dynamic property, so that
 * RetranslateTexts can call QCoreApplication::translate again after a change of language. The
 * setters store a source and show its current translation at once. Retranslate later reads the
 * stored sources back and writes the texts anew. ApplyText picks where a widget's text goes from
 * the widget's type; a tooltip is kept under its own property, and a combo box keeps the context
 * once followed by one source per entry.
 */
#include "ui/shared/TranslatedTexts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSpinBox>
#include <QStringList>
#include <QVariant>

namespace {

// The sources kept on a widget: {context, source}; for a list {context, source of each entry}.
constexpr const char* kTextSource = "kalvexTextSource";
constexpr const char* kTipSource = "kalvexTipSource";
constexpr const char* kItemSources = "kalvexItemSources";

// The first entry is the context, and the entry at `at` is the source. Texts and tooltips use
// entry 1, while a combo box's entries use entries 1 to n.
QString Translate(const QStringList& kept, qsizetype at = 1)
{
    return QCoreApplication::translate(kept[0].toUtf8().constData(), kept[at].toUtf8().constData());
}

void ApplyText(QWidget* widget, const QString& text)
{
    // The first matching type wins. A widget of any other type gets the text as its window title.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(text);
    else if (auto* menu = qobject_cast<QMenu*>(widget))
        menu->setTitle(text);
    else if (auto* bar = qobject_cast<QProgressBar*>(widget))
        bar->setFormat(text);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        spin->setSpecialValueText(text);
    else
        widget->setWindowTitle(text);
}

void Retranslate(QWidget* widget)
{
    // Only a property holding exactly two entries is used. A widget that was never given a source
    // has an empty list and is skipped.
    if (const QStringList kept = widget->property(kTextSource).toStringList(); kept.size() == 2)
        ApplyText(widget, Translate(kept));
    if (const QStringList kept = widget->property(kTipSource).toStringList(); kept.size() == 2)
        widget->setToolTip(Translate(kept));
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        const QStringList kept = list->property(kItemSources).toStringList();
        // Entry i - 1 of the list gets source i. Sources beyond the list's current count are
        // ignored. For example, the sources {context, a, b} on a list of one entry rewrite only
        // that entry, with a.
        for (qsizetype i = 1; i < kept.size() && i - 1 < list->count(); ++i)
            list->setItemText(int(i - 1), Translate(kept, i));
    }
}

} // namespace

void SetTranslatedText(QWidget* widget, const char* context, const char* source)
{
    const QStringList kept{QString::fromUtf8(context), QString::fromUtf8(source)};
    widget->setProperty(kTextSource, kept);
    ApplyText(widget, Translate(kept));
}

void SetToolTipText(QWidget* widget, const char* context, const char* source)
{
    const QStringList kept{QString::fromUtf8(context), QString::fromUtf8(source)};
    widget->setProperty(kTipSource, kept);
    widget->setToolTip(Translate(kept));
}

void AddItemText(QComboBox* list, const char* context, const char* source, int data)
{
    QStringList kept = list->property(kItemSources).toStringList();
    // Only the first call stores a context. Entries added later are retranslated under that first
    // context, whatever context their own call gave.
    if (kept.isEmpty()) kept << QString::fromUtf8(context);
    kept << QString::fromUtf8(source);
    list->setProperty(kItemSources, kept);
    const QString text = QCoreApplication::translate(context, source);
    // A data value of -1 adds the entry with no data.
    if (data == -1)
        list->addItem(text);
    else
        list->addItem(text, data);
}

void RetranslateTexts(QWidget* window)
{
    Retranslate(window);
    // The window is handled first and then every descendant, since findChildren searches
    // recursively.
    for (QWidget* widget : window->findChildren<QWidget*>())
        Retranslate(widget);
}
