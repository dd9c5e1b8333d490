#pragma once
#include <QPointF>
#include <QUndoCommand>

#include "LabelItemGuard.h"

class QGraphicsScene;

// Undoable appearance of a drawn background item. The command keeps the item
// alive while it is undone (out of the scene) and deletes it with itself then.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QGraphicsItem *parentItem = nullptr,
        QUndoCommand *parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    QPointF position() const { return m_pos; }

private:
    LabelItemGuard m_item;
    LabelItemGuard m_parentItem;
    QGraphicsScene *m_scene;
    QPointF m_pos;
};
