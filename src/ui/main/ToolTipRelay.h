#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

class QLabel;
class QWidget;

// Where a tip of the given size goes for the mouse at `cursor`: below and to the right of it, moved
// left as far as needed to stay inside `available`, and above the mouse when there is no room
// below. A tip never leaves the area unless it is larger than the area.
QPoint TipPosition(const QPoint& cursor, const QSize& tip, const QRect& available);

// The tips of the main window: a plain pale tip that comes when the mouse rests on a tool,
// shown only while the owning window is active. Every mouse event of a tool passes the relay
// first, so the tip knows where the mouse is without the tool's help.
class ToolTipRelay : public QObject {
    Q_OBJECT
public:
    explicit ToolTipRelay(QWidget* owner);
    ~ToolTipRelay() override;

    void SetPopDownDelay(int milliseconds) { m_popDownMs = milliseconds; }
    void SetInitialDelay(int milliseconds) { m_initialMs = milliseconds; }
    void SetReshowDelay(int milliseconds) { m_reshowMs = milliseconds; }
    void SetMaxTipWidth(int pixels) { m_maxWidth = pixels; }
    void SetTipBackground(const QColor& colour);

    // A whole control as one tool; its children (the text field of a list) count as the control.
    void AddTool(QWidget* control, const QString& text);

    // The tip window, visible while a tip is up.
    QLabel* TipWindow() const { return m_tip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* ToolOf(QObject* watched) const;
    void MouseRests(QWidget* tool);
    void ShowTip();
    void HideTip();

    QWidget* m_owner;
    QLabel* m_tip;
    QTimer m_showTimer;
    QTimer m_hideTimer;
    QPointer<QWidget> m_pendingTool;
    QPointer<QWidget> m_shownTool;
    QHash<QWidget*, QString> m_texts;
    int m_popDownMs = 5000;
    int m_initialMs = 500;
    int m_reshowMs = 100;
    int m_maxWidth = 250;
};
