/*
 * Builds the password change dialog in code and, on Ok, checks the old password against the
 * password file before storing the new one. Each row comes from addRow as a label and a masked
 * edit side by side in a fixed strip. Every refusal returns before storeSystemPassword, so the
 * file is written only after all the checks pass.
 */
#include "SetpwdDialog.h"

#include "LoginDialog.h"
#include "PasswordCipher.h"
#include "Prompt.h"
#include "SettingsFile.h"
#include "TextLengthGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SetpwdDialog::SetpwdDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SetpwdDialog"));
    resize(400, 290);
    setWindowTitle(tr("Dialog"));

    // Rows sit 60 pixels apart (tops at 30, 90 and 150), above the buttons at 230.
    oldlineEdit = addRow(30, label, "label", tr("Old Password:"), "oldlineEdit");
    newlineEdit = addRow(90, label_2, "label_2", tr("new Password:"), "newlineEdit");
    confirmlineEdit = addRow(150, label_3, "label_3", tr("confirm Password:"), "confirmlineEdit");

    pushButton = new QPushButton(tr("Ok"), this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(80, 230, 81, 31);
    pushButton->setDefault(true);
    pushButton_2 = new QPushButton(tr("Cancel"), this);
    pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
    pushButton_2->setGeometry(220, 230, 81, 31);

    // One file object per dialog serves both the check of the old password and the store of the
    // new one.
    m_passwordFile = std::make_unique<SettingsFile>(PasswordCipher::passwordFilePath());

    // Ties on_pushButton_clicked and on_pushButton_2_clicked to the buttons by object name, so it
    // must run after every child has been named.
    QMetaObject::connectSlotsByName(this);
}

SetpwdDialog::~SetpwdDialog() = default;

// y is the row's top in dialog pixels. rowLabel is set through the reference, so the caller's
// label member ends up holding the new label.
QLineEdit *SetpwdDialog::addRow(int y, QLabel *&rowLabel, const char *labelName, const QString &text,
    const char *editName)
{
    auto *row = new QWidget(this);
    row->setGeometry(70, y, 251, 41);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    rowLabel = new QLabel(text, row);
    rowLabel->setObjectName(QLatin1String(labelName));
    auto *edit = new QLineEdit(row);
    edit->setObjectName(QLatin1String(editName));
    edit->setEchoMode(QLineEdit::Password);
    // A password is stored whole or refused, never cut behind its dots.
    TextLengthGuard::guard(edit, edit->maxLength(), TextLengthGuard::boxNamed(text));
    layout->addWidget(rowLabel, 1);
    layout->addWidget(edit, 1);
    return edit;
}

void SetpwdDialog::on_pushButton_clicked()
{
    // A wrong old password changes nothing and is said as the login says
    // it; the new texts stay, the old one is typed again.
    QString why;
    if (!PasswordCipher::matchesSystemPassword(oldlineEdit->text(), *m_passwordFile, &why)) {
        LoginDialog::sayRefused(this, why);
        oldlineEdit->clear();
        oldlineEdit->setFocus();
        return;
    }

    // A mismatch clears all three boxes, the old one too, so the whole change is typed again.
    if (newlineEdit->text() != confirmlineEdit->text()) {
        Prompt::warning(this, tr("warning"), tr(" Two inputs are inconsistent"),
            QMessageBox::Yes | QMessageBox::No);
        oldlineEdit->clear();
        newlineEdit->clear();
        confirmlineEdit->clear();
        return;
    }

    // A password the file would hold as other characters could never be
    // typed again at the login.
    if (!PasswordCipher::canStore(newlineEdit->text())) {
        Prompt::warning(this, tr("warning"),
            tr("This password cannot be stored: use only letters, digits and signs of the Western European "
               "character set (Latin-1). The password was not changed."));
        newlineEdit->clear();
        confirmlineEdit->clear();
        return;
    }
    // On failure why holds the store's reason and nothing is accepted, so the dialog stays open
    // with the texts still typed.
    if (!PasswordCipher::storeSystemPassword(newlineEdit->text(), *m_passwordFile, &why)) {
        Prompt::warning(this, tr("warning"), tr("The password could not be saved: %1").arg(why));
        return;
    }
    // The dialog closes accepted only once the new password has been stored.
    Prompt::information(this, tr("Title"), tr("Set successfully"), QMessageBox::Yes | QMessageBox::No);
    accept();
}

void SetpwdDialog::on_pushButton_2_clicked()
{
    reject();
}
