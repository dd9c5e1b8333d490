#pragma once
#include <QList>
#include <QUndoCommand>

#include "LabelItemGuard.h"

class QGraphicsScene;

// Takes the framework-selected background items out of the scene. The editor
// marks selection with its own flag, so in practice it records no item and
// only takes a step on the stack.
class DelItemCommand : public QUndoCommand
{
public:
    explicit DelItemCommand(QGraphicsScene *scene, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    int itemCount() const { return m_items.size(); }

private:
    QList<LabelItemGuard> m_items;
    QList<LabelItemGuard> m_parents;
    QGraphicsScene *m_scene;
};
