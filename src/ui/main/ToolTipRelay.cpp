#include "ui/main/ToolTipRelay.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kTipMargin = 3;
// Below the mouse the tip clears the pointer's arrow; above it, it sits just off the hot spot.
const QPoint kTipOffsetBelow(2, 20);
constexpr int kTipGapAbove = 2;

// The usable area of the screen the mouse is on (panels and docks excluded).
QRect AvailableAreaAt(const QPoint& cursor, const QWidget* owner)
{
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = owner->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Ties every child of a tool to the tool, so that moving onto a list's text field keeps the tip.
void WatchTree(QWidget* widget, QObject* filter)
{
    widget->installEventFilter(filter);
    widget->setMouseTracking(true);
    for (QWidget* child : widget->findChildren<QWidget*>())
        WatchTree(child, filter);
}

} // namespace

QPoint TipPosition(const QPoint& cursor, const QSize& tip, const QRect& available)
{
    QPoint at = cursor + kTipOffsetBelow;
    if (at.x() + tip.width() > available.right() + 1)
        at.setX(available.right() + 1 - tip.width());
    if (at.y() + tip.height() > available.bottom() + 1)
        at.setY(std::min(cursor.y() - kTipGapAbove, available.bottom() + 1) - tip.height());
    at.setX(std::max(at.x(), available.left()));
    at.setY(std::max(at.y(), available.top()));
    return at;
}

ToolTipRelay::ToolTipRelay(QWidget* owner) : QObject(owner), m_owner(owner), m_tip(new QLabel(owner, Qt::ToolTip))
{
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setWordWrap(true);
    m_tip->setFrameShape(QFrame::Box);
    m_tip->setMargin(kTipMargin);
    m_tip->setAutoFillBackground(true);
    m_tip->hide();

    m_showTimer.setSingleShot(true);
    m_hideTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &ToolTipRelay::ShowTip);
    connect(&m_hideTimer, &QTimer::timeout, this, &ToolTipRelay::HideTip);
}

ToolTipRelay::~ToolTipRelay() = default;

void ToolTipRelay::SetTipBackground(const QColor& colour)
{
    QPalette palette = m_tip->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    m_tip->setPalette(palette);
}

void ToolTipRelay::AddTool(QWidget* control, const QString& text)
{
    const bool watched = m_texts.contains(control);
    m_texts.insert(control, text);
    if (!watched)
        WatchTree(control, this);
}

QWidget* ToolTipRelay::ToolOf(QObject* watched) const
{
    for (QObject* object = watched; object; object = object->parent()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && m_texts.contains(widget))
            return widget;
    }
    return nullptr;
}

bool ToolTipRelay::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* tool = ToolOf(watched);
    if (!tool)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (m_shownTool != tool)
            MouseRests(tool);
        break;
    case QEvent::Leave:
        if (watched == tool) {
            m_showTimer.stop();
            m_pendingTool = nullptr;
            HideTip();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        m_showTimer.stop();
        HideTip();
        break;
    case QEvent::ToolTip:
        return true; // our tips replace the toolkit's own
    default:
        break;
    }
    return false;
}

// Each move restarts the wait: a tip comes only once the mouse has come to rest.
void ToolTipRelay::MouseRests(QWidget* tool)
{
    m_pendingTool = tool;
    m_showTimer.start(m_tip->isVisible() ? m_reshowMs : m_initialMs);
}

void ToolTipRelay::ShowTip()
{
    QWidget* tool = m_pendingTool;
    if (!tool || !m_owner->isActiveWindow())
        return;
    const QString text = m_texts.value(tool);
    m_tip->setText(text);
    const int frame = 2 * (kTipMargin + m_tip->frameWidth());
    const QRect textRect = m_tip->fontMetrics().boundingRect(QRect(0, 0, m_maxWidth - frame, 10000), Qt::TextWordWrap, text);
    m_tip->resize(textRect.width() + frame, textRect.height() + frame);
    // The whole window must stay on the screen, with any frame the platform draws around it, and
    // the frame is known once the window exists.
    m_tip->winId();
    const QPoint cursor = QCursor::pos();
    const QRect available = AvailableAreaAt(cursor, m_owner);
    m_tip->move(available.isValid() ? TipPosition(cursor, m_tip->frameSize(), available) : cursor + kTipOffsetBelow);
    m_tip->show();
    m_tip->raise();
    m_shownTool = tool;
    m_hideTimer.start(m_popDownMs);
}

void ToolTipRelay::HideTip()
{
    m_hideTimer.stop();
    m_tip->hide();
    m_shownTool = nullptr;
}
