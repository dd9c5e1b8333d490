#include "CellPasteGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

CellPasteGuard::CellPasteGuard(QLineEdit *line, int maxLength)
    : QObject(line)
    , m_line(line)
    , m_max(maxLength)
{
    line->installEventFilter(this);
}

qint64 CellPasteGuard::lengthWith(qint64 inserted, qint64 replaced) const
{
    return qint64(m_line->text().size()) - replaced + inserted;
}

bool CellPasteGuard::fits(qint64 inserted, qint64 replaced) const
{
    return lengthWith(inserted, replaced) <= m_max;
}

void CellPasteGuard::paste()
{
    if (m_line->isReadOnly())
        return;
    const int pasted = QGuiApplication::clipboard()->text().size();
    const int replaced = m_line->selectedText().size();
    if (fits(pasted, replaced))
        m_line->paste();
    else
        emit refused(lengthWith(pasted, replaced), m_max);
}

bool CellPasteGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_line || m_line->isReadOnly())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            paste();
            return true;
        }
        break;
    case QEvent::ContextMenu: {
        // The line edit's own menu, its Paste going through the count.
        QPointer<QMenu> menu = m_line->createStandardContextMenu();
        if (!menu)
            break;
        // Its Paste is the entry that triggers the line edit's paste(),
        // whatever the language of its text.
        for (QAction *action : menu->actions()) {
            if (disconnect(action, SIGNAL(triggered()), m_line, SLOT(paste())))
                connect(action, &QAction::triggered, this, &CellPasteGuard::paste);
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // Moved or copied within the line edit: no longer than twice its text.
        if (drop->source() == m_line || !drop->mimeData() || !drop->mimeData()->hasText())
            break;
        const int pasted = drop->mimeData()->text().size();
        if (fits(pasted, 0))
            break;
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        // The drop cursor goes, as when the drag leaves.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_line, &leave);
        emit refused(lengthWith(pasted, 0), m_max);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            break;
        // The line edit drops its selection and inserts the other one.
        const int pasted = clipboard->text(QClipboard::Selection).size();
        if (fits(pasted, 0))
            break;
        emit refused(lengthWith(pasted, 0), m_max);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
