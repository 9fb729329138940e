#include "ui/shared/StatusLine.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QStringList>

namespace {

struct SeverityColours {
    QColor text, background;
};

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

QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

QSize ElidedLabel::sizeHint() const { return {0, QLabel::sizeHint().height()}; }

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
    if (warnings.empty()) return QCoreApplication::translate("Warnings", "Расчёт выполнен");
    if (warnings.size() == 1) return warnings.front().text;
    return QCoreApplication::translate("Warnings", "%1 (и ещё предупреждений: %2)")
        .arg(warnings.front().text)
        .arg(warnings.size() - 1);
}

QString WarningsTip(const std::vector<DesignWarning>& warnings)
{
    QStringList lines;
    for (const DesignWarning& w : warnings) lines << QStringLiteral("• ") + w.text;
    return lines.join(u'\n');
}

void ShowSeverity(QWidget* label, WarningSeverity severity, bool calculated)
{
    QPalette palette = label->parentWidget() ? label->parentWidget()->palette() : label->palette();
    if (calculated) {
        const SeverityColours colours = ColoursOf(severity);
        palette.setColor(QPalette::WindowText, colours.text);
        palette.setColor(QPalette::Window, colours.background);
    }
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
    layout->addWidget(m_standing, 3);
    layout->addWidget(m_inductance, 0);
    layout->addWidget(m_file, 1);
    m_inductance->hide();
}

void DesignStatusLine::ShowStanding(const std::vector<DesignWarning>& warnings, bool calculated)
{
    m_standing->setText(calculated ? StandingText(warnings) : QCoreApplication::translate("Warnings", "Расчёт ещё не выполнен"));
    m_standing->setToolTip(calculated ? (warnings.empty() ? m_standing->text() : WarningsTip(warnings)) : QString());
    ShowSeverity(m_standing, WorstSeverity(warnings), calculated);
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
    if (name.isEmpty()) {
        m_file->clear();
        m_file->setToolTip(QString());
        return;
    }
    m_file->setText(changed ? QCoreApplication::translate("Warnings", "%1 (изменён)").arg(name) : name);
    m_file->setToolTip(changed ? QCoreApplication::translate("Warnings", "Файл «%1»: данные изменены после его сохранения или загрузки").arg(name)
                               : QCoreApplication::translate("Warnings", "Файл «%1»: последний сохраненный или загруженный").arg(name));
    m_file->update();
}
