#pragma once
#include <QGraphicsItem>
#include <QObject>
#include <QPointer>

// A pointer to a label item that reads null once the item is destroyed, so
// no one touches an item that the scene has already deleted. Every label item
// is a QObject; an item that is not cannot be tracked and is kept as is.
class LabelItemGuard
{
public:
    LabelItemGuard() = default;
    explicit LabelItemGuard(QGraphicsItem *item) { reset(item); }

    void reset(QGraphicsItem *item = nullptr)
    {
        m_item = item;
        m_object = item ? dynamic_cast<QObject *>(item) : nullptr;
        m_tracked = m_object != nullptr;
    }
    QGraphicsItem *get() const { return (!m_tracked || m_object) ? m_item : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    QGraphicsItem *m_item = nullptr;
    QPointer<QObject> m_object;
    bool m_tracked = false;
};
