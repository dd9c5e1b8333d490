#include "AddCommand.h"

#include <QGraphicsScene>

AddCommand::AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QGraphicsItem *parentItem, QUndoCommand *)
    : QUndoCommand(nullptr), m_item(item), m_parentItem(parentItem), m_scene(scene)
{
    if (item)
        m_pos = item->scenePos();
    if (m_scene)
        m_scene->update();
}

AddCommand::~AddCommand()
{
    // An undone item lives only here; one that is in a scene belongs to it.
    QGraphicsItem *item = m_item.get();
    if (item && !item->scene() && !item->parentItem())
        delete item;
}

void AddCommand::redo()
{
    QGraphicsItem *item = m_item.get();
    if (!item || !m_scene)
        return;  // deleted with its label: nothing to bring back
    if (!item->scene())
        m_scene->addItem(item);
    if (QGraphicsItem *parent = m_parentItem.get())
        item->setParentItem(parent);
    item->setPos(m_pos);
    m_scene->clearSelection();
    m_scene->update();
}

void AddCommand::undo()
{
    QGraphicsItem *item = m_item.get();
    if (!item || !m_scene)
        return;
    if (m_scene->items().contains(item)) {
        m_scene->removeItem(item);
        m_scene->update();
    }
}
