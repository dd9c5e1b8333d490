#include "LoginDialog.h"

#include "PasswordCipher.h"
#include "Prompt.h"
#include "TextLengthGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LoginDialog"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));

    // The label takes what its text needs in the font in use, the edit the rest.
    auto *row = new QWidget(this);
    row->setGeometry(70, 110, 271, 31);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(tr("Password:"), row);
    label->setObjectName(QStringLiteral("label"));
    lineEdit = new QLineEdit(row);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    layout->addWidget(label);
    layout->addWidget(lineEdit, 1);
    lineEdit->setEchoMode(QLineEdit::Password);
    // A pasted password is taken whole or not at all, never cut to a
    // shorter one that only looks the same behind its dots.
    TextLengthGuard::guard(lineEdit, lineEdit->maxLength(), TextLengthGuard::boxNamed(label->text()));
    pushButton = new QPushButton(tr("Ok"), this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(70, 180, 75, 23);
    pushButton->setDefault(true);
    pushButton_2 = new QPushButton(tr("Cancel"), this);
    pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
    pushButton_2->setGeometry(260, 180, 75, 23);
    QMetaObject::connectSlotsByName(this);

    setWindowTitle(tr("login password"));
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::on_pushButton_clicked()
{
    QString why;
    if (PasswordCipher::matchesSystemPassword(lineEdit->text(), &why)) {
        accept();
        return;
    }
    sayRefused(this, why);
    lineEdit->clear();
}

void LoginDialog::sayRefused(QWidget *parent, const QString &why)
{
    if (!why.isEmpty())
        Prompt::warning(parent, tr("Tips"), why);
    else
        Prompt::information(parent, tr("Tips"), tr("Wrong password"), QMessageBox::Yes);
}

void LoginDialog::on_pushButton_2_clicked()
{
    reject();
}
