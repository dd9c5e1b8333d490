/*
 * Removes the selected items of the shape family from a scene as one undo step, skipping items
 * whose property layer is 1. The constructor records the items bottom first; redo records each
 * item's parent again and takes the item out, and undo adds each back and gives it its recorded
 * parent.
 */
#include "DelItemCommand.h"

#include <QGraphicsScene>

#include "LabelShape.h"
#include "ZQGraphicsProperty.h"

DelItemCommand::DelItemCommand(QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene)
{
    if (!m_scene)
        return;
    // Bottom first, so that undo adds them back in their stacking order.
    for (QGraphicsItem *item : itemsBottomUp(m_scene)) {
        if (!isShapeFamily(item->type()) || !item->isSelected())
            continue;
        auto *property = dynamic_cast<ZQGraphicsProperty *>(item);
        if (property && property->m_layer == 1)
            continue;
        m_items.append(LabelItemGuard(item));
    }
}

void DelItemCommand::redo()
{
    m_parents.clear();
    for (const LabelItemGuard &guard : qAsConst(m_items)) {
        QGraphicsItem *item = guard.get();
        // A slot is added even for a gone item, so parents stay index-aligned with items.
        m_parents.append(LabelItemGuard(item ? item->parentItem() : nullptr));
        if (item && item->scene())
            item->scene()->removeItem(item);
    }
}

void DelItemCommand::undo()
{
    if (!m_scene)
        return;
    for (int i = 0; i < m_items.size(); ++i) {
        QGraphicsItem *item = m_items.at(i).get();
        if (!item)
            continue;
        if (!item->scene())
            m_scene->addItem(item);
        if (i < m_parents.size())
            item->setParentItem(m_parents.at(i).get());
    }
    m_scene->update();
}
