#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a new file and hands a non-empty name on through sendData.
class InputFileNameDlg : public QDialog
{
    Q_OBJECT
public:
    explicit InputFileNameDlg(QWidget *parent = nullptr);

signals:
    void sendData(QString name);

public slots:
    void on_Btn_OK_clicked();
    void on_Btn_Cancel_clicked();

private:
    QLabel *Move_To_Label = nullptr;
    QLineEdit *LE_FileName = nullptr;
    QPushButton *Btn_OK = nullptr;
    QPushButton *Btn_Cancel = nullptr;
};
