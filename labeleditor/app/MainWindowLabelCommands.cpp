// Label size, New, Open, the save prompt, Exit and pictures.
#include "MainWindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include "EditorSettings.h"
#include "LabelFrames.h"
#include "LabelPictureCodec.h"
#include "LabelRecords.h"
#include "LabelShape.h"
#include "ProgramDir.h"
#include "Prompt.h"
#include "QRCodeSetDialog.h"
#include "Ui_MainWindow.h"
#include "ZQGraphicsScene.h"
#include "ZQLabelGraphicsView.h"
#include "ZQNewDialog.h"

namespace {
constexpr int kDefaultWidthMm = 56;
constexpr int kDefaultHeightMm = 40;
} // namespace

void MainWindow::onActionResizeTriggered()
{
    // A position typed for the label as it is now is entered before its size changes.
    if (!enterTypedValues())
        return;
    if (!m_resizeDialog)
        m_resizeDialog = new ZQNewDialog(nullptr);
    m_resizeDialog->setWindowTitle(tr("Modify label size"));
    m_resizeDialog->setWidth(m_labelWidth);
    m_resizeDialog->setHeight(m_labelHeight);
    if (m_resizeDialog->exec() != QDialog::Accepted)
        return;
    setLabelSize(m_resizeDialog->getWidth(), m_resizeDialog->getHeight());
    // Fields the smaller label no longer holds would be refused at the next
    // save: they come onto it now, and the user hears which.
    const QList<int> moved = labelScene()->keepFieldsOnLabel();
    // The panel shows where the field stands now: its box left as it was
    // would put it back where the label no longer reaches.
    if (const TPart *part = currentPart())
        showComponentPosition(*part);
    if (moved.isEmpty())
        return;
    QStringList names;
    for (int n : moved) {
        const QPoint farthest = labelScene()->farthestFieldPosition(TPartName(n));
        const bool larger = (farthest.x() == 0 && labelScene()->fieldWidthDots(TPartName(n)) > theLabelBlock.width)
            || (farthest.y() == 0 && labelScene()->fieldHeightDots(TPartName(n)) > theLabelBlock.height);
        names << (larger ? tr("%1 (larger than the label)").arg(componentName(n)) : componentName(n));
    }
    Prompt::information(this, tr("Info"),
        tr("These data fields lay outside the %1 x %2 mm label and were moved onto it: %3.")
            .arg(m_labelWidth)
            .arg(m_labelHeight)
            .arg(names.join(QStringLiteral(", "))));
}

void MainWindow::onActionNewTriggered()
{
    if (!maybeSave())
        return;
    if (!m_newDialog)
        m_newDialog = new ZQNewDialog(nullptr);
    m_newDialog->setWindowTitle(tr("Custom label size"));
    m_newDialog->setWidth(m_labelWidth ? m_labelWidth : kDefaultWidthMm);
    m_newDialog->setHeight(m_labelHeight ? m_labelHeight : kDefaultHeightMm);
    if (m_newDialog->exec() != QDialog::Accepted)
        return;

    theLabelBlock = DownLabelComponent{};
    clearLabelScene();
    ui->graphicsView->resetLabelImage();
    labelScene()->resetComponentBlock();
    // A new label takes the kind and print direction the lists show.
    theLabelBlock.kind = uint8_t(m_labelKindCombo->currentIndex() + LabelFrames::FirstKind);
    theLabelBlock.printDirection = printDirectionCode(ui->PrintDirectList->currentIndex());
    setLabelSize(m_newDialog->getWidth(), m_newDialog->getHeight());
    listPlacedFields(theLabelBlock.parts);
    resetQrBlock();
    qrDialog()->loadFromBlock();
    snapshotQrBlock();
    setLabelFileName(QString(), false);
}

void MainWindow::onActionOpenTriggered()
{
    if (!maybeSave())
        return;
    // The chosen name becomes the label's only when the file is read: a
    // cancelled dialog or a file that does not open keeps the label, its
    // name and its modified flag, so a Save never writes into that file.
    const QString path = Prompt::openFileName(this, tr("Select File"), ProgramDir::path(),
        tr("SCR Files (*.scr *.qlx)"));
    if (!path.isEmpty())
        openLabelFile(path);
}

bool MainWindow::enterTypedValues()
{
    // Only what the user typed into a panel box: one may still show what it
    // showed before the label changed by other means. The lists compare
    // their text with their entry (completing a name is no typing to them).
    const auto typed = [](const QLineEdit *box) { return box->isModified(); };
    return (!typed(ui->LeftPosEdit) || applyPositionEdits(ui->LeftPosEdit))
        && (!typed(ui->TopPosEdit) || applyPositionEdits(ui->TopPosEdit))
        && (!typed(ui->WidthEdit) || applyWidthEdit()) && enterFontSize()
        && enterFontFamily(m_fontCombo, tr("The text font"))
        && enterFontFamily(m_scaleFontCombo, tr("The scale font"));
}

bool MainWindow::enterFontFamily(QFontComboBox *list, const QString &which)
{
    QLineEdit *edit = list->lineEdit();
    const QString shown = list->itemText(list->currentIndex());
    const QString typed = edit->text();
    // An emptied box just shows the family again.
    if (typed == shown || typed.trimmed().isEmpty()) {
        edit->setText(shown);
        return true;
    }
    // A family of the list is taken, as leaving the box takes it.
    const int index = list->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0) {
        list->setCurrentIndex(index);
        return true;
    }
    edit->setText(shown);
    Prompt::warning(this, tr("Warning"),
        tr("There is no font named \"%1\". %2 stays %3.").arg(typed, which, shown));
    return false;
}

bool MainWindow::maybeSave()
{
    // A value still in its box is a change like any other.
    if (!enterTypedValues())
        return false;
    if (!isModified())
        return true;
    switch (Prompt::information(nullptr, tr("Info"), tr("Do you want to save the current file?"),
        QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Ok:
        // A save that did not happen (name not given, write failed) stops
        // the command, or the changes would be lost unasked.
        return saveLabel(false);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::onActionExitTriggered()
{
    // The window's close asks and stores the file name.
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    setSettingValue(EditorKeys::LabelFileGroup, EditorKeys::FileName, m_fileName);
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && undoKeyTyped(watched, event))
        return true;
    // Drops land on the view's viewport; both count as the label view.
    if (watched != ui->graphicsView && watched != ui->graphicsView->viewport())
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        enter->setDropAction(enter->proposedAction());
        enter->accept();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);

    auto *drop = static_cast<QDropEvent *>(event);
    const QList<QUrl> urls = drop->mimeData() ? drop->mimeData()->urls() : QList<QUrl>();
    if (urls.size() > 1) {
        Prompt::warning(this, QStringLiteral("警告"), QStringLiteral("只能处理一个文件！"));
    } else if (urls.size() == 1 && labelScene()->currentShape() == Pixmap) {
        QPointF position = drop->posF();
        if (watched == ui->graphicsView->viewport())
            position = ui->graphicsView->mapToScene(drop->pos());
        addPicture(urls.first().toLocalFile(), position);
    }
    return true;
}

namespace {
// The text a box of the window lets the user type: a line edit, an editable
// list or a spin box; null for anything else.
QLineEdit *typingBox(QObject *object)
{
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return edit->isReadOnly() ? nullptr : edit;
    if (auto *list = qobject_cast<QComboBox *>(object))
        return list->isEditable() ? list->lineEdit() : nullptr;
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(object))
        return spin->isReadOnly() ? nullptr : spin->findChild<QLineEdit *>();
    return nullptr;
}
} // namespace

bool MainWindow::undoKeyTyped(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this || !isActiveWindow())
        return false;
    // Text being typed into the label keeps its own undo while it shows.
    if (widget == labelScene()->textEditor() && widget->isVisible())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(key->key() | int(key->modifiers()));
    const auto typed = [&pressed](const QAction *action) {
        return !action->shortcut().isEmpty() && pressed.matches(action->shortcut()) == QKeySequence::ExactMatch;
    };
    const bool undo = typed(ui->actionUndo);
    if (!undo && !typed(ui->actionRedo))
        return false;
    QLineEdit *box = typingBox(widget);
    if (!box)
        // Not taken by the widget: the window's Undo or Redo runs on the label.
        return event->type() == QEvent::ShortcutOverride;
    // A text box undoes its own typing, with the window's keys for it too
    // (the desktop may know another key for redo).
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
    } else if (undo) {
        box->undo();
    } else {
        box->redo();
    }
    return true;
}

void MainWindow::addPicture(const QString &path, const QPointF &position)
{
    QString unread;
    // A picture that came in is a change to save; one that did not is said.
    if (labelScene()->addPixmapFile(path, position, &unread))
        m_modified = true;
    else if (!path.isEmpty() && !unread.isEmpty())
        Prompt::warning(this, tr("Warning"),
            tr("The picture %1 was not added: %2.").arg(QDir::toNativeSeparators(path), unread));
    else if (!path.isEmpty())
        Prompt::warning(this, tr("Warning"),
            tr("The picture %1 was not added: it cannot be read as a picture, it is larger than %2 dots a side, "
               "or the label's pictures would hold more than %3 dots.")
                .arg(QDir::toNativeSeparators(path))
                .arg(LabelPictureCodec::kMaxSide)
                .arg(LabelPictureCodec::kMaxLabelPixels));
}

void MainWindow::onActionLoadPicTriggered()
{
    if (!enterTypedValues())
        return;
    const QString path = Prompt::openFileName(this, tr("Select Img"), ProgramDir::path(),
        tr("Images (*.bmp *.png *.jpg);;BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);"));
    if (path.isEmpty())
        return;
    labelScene()->setCurrentShape(Pixmap);
    addPicture(path, QPointF(0, 0));
}

void MainWindow::onClickQRCodeConfigBtn()
{
    // A count typed for the QR field is entered before the settings change its limits.
    if (!enterTypedValues())
        return;
    qrDialog()->exec();
    // However the dialog was left, the block and the QR field's size follow
    // it now, so the screen, a save and a download show the same field.
    qrDialog()->storeToBlock();
    labelScene()->updateComponentItems();
}

void MainWindow::onActonUploadLabel()
{
    if (maybeSave())
        startTransfer(0);
}

void MainWindow::onActionDownloadLabel()
{
    qrDialog()->storeToBlock();
    startTransfer(1);
}

void MainWindow::onActionDownloadFnt_triggered()
{
    startTransfer(2);
}
