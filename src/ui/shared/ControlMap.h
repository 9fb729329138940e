#pragma once

#include <QHash>
#include <QWidget>

// The controls of a window by their numeric id.
class ControlMap {
public:
    void Add(int id, QWidget* control) { m_controls.insert(id, control); }

    template <class T = QWidget>
    T* Get(int id) const
    {
        return qobject_cast<T*>(m_controls.value(id));
    }

    const QHash<int, QWidget*>& All() const { return m_controls; }

private:
    QHash<int, QWidget*> m_controls;
};
