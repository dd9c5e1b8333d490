#include "LoginDialog.h"

#include "PasswordCipher.h"
#include "Prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LoginDialog"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));

    label = new QLabel(tr("Password:"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(70, 110, 71, 31);
    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(150, 110, 191, 31);
    lineEdit->setEchoMode(QLineEdit::Password);
    pushButton = new QPushButton(tr("Ok"), this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(70, 180, 75, 23);
    pushButton_2 = new QPushButton(tr("Cancel"), this);
    pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
    pushButton_2->setGeometry(260, 180, 75, 23);
    QMetaObject::connectSlotsByName(this);

    setWindowTitle(QStringLiteral("login password"));
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::on_pushButton_clicked()
{
    if (PasswordCipher::matchesSystemPassword(lineEdit->text())) {
        accept();
        return;
    }
    Prompt::information(this, tr("Tips"), tr("Wrong password"), QMessageBox::Yes);
    lineEdit->clear();
}

void LoginDialog::on_pushButton_2_clicked()
{
    reject();
}
