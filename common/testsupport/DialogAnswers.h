#pragma once
// Answers a command's real file dialogs and message boxes as a user would,
// step by step, from a ModalDriver handler: in a file dialog it picks the
// file type in the type box, types the name and presses Save or Open (or
// Cancel); in a message box it presses the given button. A dialog that no
// step expects is recorded and closed, so a test fails but never hangs.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QVector>

class DialogAnswers
{
public:
    // File dialog: go to the folder of path, choose fileType (its text in the
    // type box) when given, type the file name and press Save or Open. With
    // whenListed the name is typed once the dialog's file list shows it.
    DialogAnswers &type(const QString &path, const QString &fileType = QString(), bool whenListed = false)
    {
        m_steps.append({Step::Type, path, fileType, whenListed, QMessageBox::NoButton});
        return *this;
    }
    DialogAnswers &cancel()
    {
        m_steps.append({Step::Cancel, QString(), QString(), false, QMessageBox::NoButton});
        return *this;
    }
    DialogAnswers &press(QMessageBox::StandardButton button)
    {
        m_steps.append({Step::Press, QString(), QString(), false, button});
        return *this;
    }

    // Steps from words, for test tables: "Yes" and "No" press those buttons,
    // "cancel" cancels the file dialog.
    DialogAnswers &then(const QStringList &words)
    {
        for (const QString &word : words)
            word == QLatin1String("cancel") ? cancel()
                                            : press(word == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No);
        return *this;
    }

    bool done() const { return m_next >= m_steps.size(); }
    // "dialog|caption|type box entries" and "box|text" of every dialog answered.
    QStringList seen;
    // Dialogs no step expected: "dialog|caption" or "box|text".
    QStringList unexpected;

    void operator()(QDialog *modal)
    {
        auto *fileDialog = qobject_cast<QFileDialog *>(modal);
        auto *box = qobject_cast<QMessageBox *>(modal);
        const QString what = fileDialog ? QStringLiteral("dialog|") + modal->windowTitle()
                                        : QStringLiteral("box|") + (box ? box->text() : modal->windowTitle());
        if (done() || (m_steps[m_next].kind == Step::Press) != bool(box) || !(box || fileDialog)) {
            unexpected << what;
            modal->reject();
            return;
        }
        const Step step = m_steps[m_next];
        if (box) {
            ++m_next;
            seen << what;
            if (QAbstractButton *button = box->button(step.button))
                button->click();
            else
                unexpected << what + QStringLiteral("|no such button");
            return;
        }
        if (step.kind == Step::Cancel) {
            ++m_next;
            seen << what;
            fileDialog->reject();
            return;
        }
        const QFileInfo target(step.path);
        if (fileDialog->directory().absolutePath() != target.absolutePath())
            fileDialog->setDirectory(target.absolutePath());
        if (step.whenListed && !listed(fileDialog).contains(target.fileName()))
            return; // asked again on the next tick
        ++m_next;
        auto *types = fileDialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QStringList entries;
        for (int i = 0; types && i < types->count(); ++i)
            entries << types->itemText(i);
        seen << what + QLatin1Char('|') + entries.join(QStringLiteral(";;"));
        if (!step.fileType.isEmpty()) {
            const int index = types ? types->findText(step.fileType) : -1;
            if (index < 0) {
                unexpected << what + QStringLiteral("|no file type ") + step.fileType;
                fileDialog->reject();
                return;
            }
            // The arrow keys choose as a user does, with every signal of a choice.
            while (types->currentIndex() < index)
                QTest::keyClick(types, Qt::Key_Down);
            while (types->currentIndex() > index)
                QTest::keyClick(types, Qt::Key_Up);
        }
        fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(target.fileName());
        auto *buttons = fileDialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QAbstractButton *accept = buttons->button(
            fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
        if (accept && accept->isEnabled())
            accept->click();
        else
            unexpected << what + QStringLiteral("|accept button disabled");
    }

    // The names the dialog's file list shows.
    static QStringList listed(QFileDialog *dialog)
    {
        QStringList names;
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        if (!list || !list->model())
            return names;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            names << list->model()->index(row, 0, root).data().toString();
        return names;
    }

private:
    struct Step
    {
        enum Kind { Type, Cancel, Press } kind;
        QString path;
        QString fileType;
        bool whenListed;
        QMessageBox::StandardButton button;
    };
    QVector<Step> m_steps;
    int m_next = 0;
};
