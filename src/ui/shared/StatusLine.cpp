/*
 * Builds the line under the main window. On the left it shows the run's standing, cut to fit; in
 * the middle, an optional inductance; on the right, the design file's name. Free functions compose
 * the texts and colours. The line keeps the last warnings and file name so that each label's
 * Resize event, caught by the event filter, can refit its text to the new width. The line's own
 * resize recomputes the file label's width, which at most takes two fifths of the line, and the
 * standing takes the rest.
 */
#include "ui/shared/StatusLine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

struct SeverityColours {
    QColor text, background;
};

// WarningSeverity::None, and any value the switch does not list, gets the green pair.
SeverityColours ColoursOf(WarningSeverity severity)
{
    switch (severity) {
    case WarningSeverity::Stop: return {QColor(255, 255, 255), QColor(176, 0, 0)};
    case WarningSeverity::Danger: return {QColor(150, 0, 0), QColor(255, 222, 222)};
    case WarningSeverity::Caution: return {QColor(110, 70, 0), QColor(255, 238, 176)};
    case WarningSeverity::None: break;
    }
    return {QColor(20, 100, 30), QColor(226, 244, 226)};
}

}  // namespace

// A zero width lets the layout shrink the label below its text. The height is QLabel's own.
QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

QSize ElidedLabel::sizeHint() const { return {0, QLabel::sizeHint().height()}; }

// The label paints its text itself, so text() keeps the whole string and only the drawn copy is
// cut. The margin is taken off both sides of the drawing area.
void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), 0, -margin(), 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(area, int(alignment()) | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

QString StandingText(const std::vector<DesignWarning>& warnings)
{
    // A check that always fails names only the worst warning. For example, with 3 warnings this
    // gives "first (и ещё предупреждений: 2)".
    return StandingText(warnings, [](const QString&) { return false; });
}

QString StandingText(const std::vector<DesignWarning>& warnings, const std::function<bool(const QString&)>& fits)
{
    if (warnings.empty()) return QCoreApplication::translate("Warnings", "Расчёт выполнен");
    // Appends the count of the warnings left unnamed; when every warning is named, the text is
    // left as it is.
    const auto withRest = [&](const QString& named, std::size_t count) {
        if (count == warnings.size()) return named;
        return QCoreApplication::translate("Warnings", "%1 (и ещё предупреждений: %2)").arg(named).arg(warnings.size() - count);
    };
    // The warnings come worst first: the red ones lead.
    QString named = warnings.front().text;
    std::size_t count = 1;
    // Naming stops at the first warning milder than Danger. Because the warnings come worst first,
    // every warning after it is milder too.
    while (count < warnings.size() && warnings[count].severity >= WarningSeverity::Danger) {
        const QString more = named + QStringLiteral("; ") + warnings[count].text;
        // Each candidate is measured together with its own remainder. The first that does not fit
        // ends the loop. The worst warning is always named, even when it does not fit, and the
        // label then cuts it. For example, [Stop A, Danger B, Caution C] with room for everything
        // gives "A; B (и ещё предупреждений: 1)".
        if (!fits(withRest(more, count + 1))) break;
        named = more;
        ++count;
    }
    return withRest(named, count);
}

QString MarkedFileName(const QString& name, bool changed, const QFontMetrics& metrics, int width)
{
    const QString pattern = changed ? QCoreApplication::translate("Warnings", "%1 (изменён)") : QStringLiteral("%1");
    const QString whole = pattern.arg(name);
    // A width of 0 or less means no limit; SizeDesignFile uses this to measure the whole text.
    if (width <= 0 || metrics.horizontalAdvance(whole) <= width) return whole;
    // This is the room left for the name after the mark. It is clamped at 0 so that elidedText
    // never gets a negative width.
    const int nameWidth = width - metrics.horizontalAdvance(pattern.arg(QString()));
    return pattern.arg(metrics.elidedText(name, Qt::ElideMiddle, std::max(nameWidth, 0)));
}

QString WarningsTip(const std::vector<DesignWarning>& warnings)
{
    QStringList lines;
    for (const DesignWarning& w : warnings) lines << QStringLiteral("• ") + w.text;
    return lines.join(u'\n');
}

void ShowSeverity(QWidget* label, WarningSeverity severity, bool calculated)
{
    // Starting from the parent's palette means an uncalculated line goes back to the surrounding
    // colours rather than keeping the last severity's colours.
    QPalette palette = label->parentWidget() ? label->parentWidget()->palette() : label->palette();
    if (calculated) {
        const SeverityColours colours = ColoursOf(severity);
        palette.setColor(QPalette::WindowText, colours.text);
        palette.setColor(QPalette::Window, colours.background);
    }
    // The background is filled only when calculated, because only then does the palette carry a
    // severity colour.
    label->setAutoFillBackground(calculated);
    label->setPalette(palette);
}

DesignStatusLine::DesignStatusLine(QWidget* parent)
    : QWidget(parent), m_standing(new ElidedLabel(this)), m_inductance(new QLabel(this)), m_file(new ElidedLabel(this))
{
    setObjectName(QStringLiteral("statusLine"));
    m_standing->setObjectName(QStringLiteral("statusStanding"));
    m_inductance->setObjectName(QStringLiteral("statusInductance"));
    m_file->setObjectName(QStringLiteral("statusDesignFile"));
    for (QLabel* label : {static_cast<QLabel*>(m_standing), m_inductance, static_cast<QLabel*>(m_file)}) {
        label->setMargin(2);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_file->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->setSpacing(8);
    layout->addWidget(m_standing, 1);
    layout->addWidget(m_inductance, 0);
    layout->addWidget(m_file, 0);
    // The file label stays at zero width until a name is shown.
    m_file->setFixedWidth(0);
    // The inductance label stays hidden until ShowUsedInductance gives it a non-empty text.
    m_inductance->hide();
    // Both elided labels report their resizes here, so each refits its text to its own new width.
    m_standing->installEventFilter(this);
    m_file->installEventFilter(this);
}

bool DesignStatusLine::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_standing) FitStanding();
        if (watched == m_file) FitDesignFile();
    }
    // The event is passed on, not consumed, so the labels still handle their own resizes.
    return QWidget::eventFilter(watched, event);
}

namespace {

// The width a label's text is painted in; none before the label is laid out.
int TextWidth(const QLabel* label) { return label->contentsRect().width() - 2 * label->margin(); }

// The share of the line the file's name may take at most, in fifths.
constexpr int kFileFifths = 2;

}  // namespace

void DesignStatusLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The file label's cap depends on the line's width, so it is recomputed after each resize.
    SizeDesignFile();
}

void DesignStatusLine::SizeDesignFile()
{
    int wanted = 0;
    if (!m_fileName.isEmpty()) {
        const QString whole = MarkedFileName(m_fileName, m_fileChanged, m_file->fontMetrics(), 0);
        wanted = m_file->fontMetrics().horizontalAdvance(whole) + 2 * m_file->margin() + 1;
    }
    // For example, a 600-pixel line lets the name take at most 240 pixels. With no name, the width
    // is 0.
    m_file->setFixedWidth(std::min(wanted, width() * kFileFifths / 5));
}

void DesignStatusLine::ShowStanding(const std::vector<DesignWarning>& warnings, bool calculated)
{
    // The warnings and the calculated flag are kept so that a later resize can refit the text.
    m_warnings = warnings;
    m_calculated = calculated;
    FitStanding();
    // The tooltip reads the label's text, so FitStanding must run first. With no warnings, the
    // tooltip repeats the "done" text; before any run, there is no tooltip.
    m_standing->setToolTip(calculated ? (warnings.empty() ? m_standing->text() : WarningsTip(warnings)) : QString());
    ShowSeverity(m_standing, WorstSeverity(warnings), calculated);
}

void DesignStatusLine::FitStanding()
{
    if (!m_calculated) {
        m_standing->setText(QCoreApplication::translate("Warnings", "Расчёт ещё не выполнен"));
    } else {
        // Before the label is laid out, this width can be 0 or less. Then nothing more fits, and
        // only the worst warning is named.
        const int width = TextWidth(m_standing);
        const QFontMetrics metrics = m_standing->fontMetrics();
        m_standing->setText(StandingText(m_warnings, [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; }));
    }
    m_standing->update();
}

void DesignStatusLine::ShowUsedInductance(const QString& text, const QString& tip)
{
    m_inductance->setText(text);
    m_inductance->setToolTip(tip);
    m_inductance->setVisible(!text.isEmpty());
}

void DesignStatusLine::ShowDesignFile(const QString& name, bool changed)
{
    m_fileName = name;
    m_fileChanged = changed;
    // The width is set before the text. When the new width reaches the label, the event filter
    // refits the text again.
    SizeDesignFile();
    if (name.isEmpty()) {
        m_file->clear();
        m_file->setToolTip(QString());
        return;
    }
    FitDesignFile();
    m_file->setToolTip(changed ? QCoreApplication::translate("Warnings", "Файл «%1»: данные изменены после его сохранения или загрузки").arg(name)
                               : QCoreApplication::translate("Warnings", "Файл «%1»: последний сохраненный или загруженный").arg(name));
}

void DesignStatusLine::FitDesignFile()
{
    // With no name, the label keeps the empty state that ShowDesignFile gave it.
    if (m_fileName.isEmpty()) return;
    m_file->setText(MarkedFileName(m_fileName, m_fileChanged, m_file->fontMetrics(), TextWidth(m_file)));
    m_file->update();
}
