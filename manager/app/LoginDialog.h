#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the system password at start-up; accepted only on the right one.
class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(QWidget *parent = nullptr);
    ~LoginDialog() override;

    // Says a typed system password was refused: why, when the password file
    // could not be read, else that the password is wrong. The password
    // change says it the same way.
    static void sayRefused(QWidget *parent, const QString &why);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    QLabel *label;
    QLineEdit *lineEdit;
    QPushButton *pushButton;
    QPushButton *pushButton_2;
};
