#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a new file and hands a non-empty name on through sendData.
class InputFileNameDlg : public QDialog
{
    Q_OBJECT
public:
    explicit InputFileNameDlg(QWidget *parent = nullptr);

    // Answers the dialog in place of its modal loop (tests).
    using RunHandler = std::function<int(InputFileNameDlg &)>;
    static void setRunHandler(RunHandler handler);

signals:
    void sendData(QString name);

public slots:
    int exec() override;
    void on_Btn_OK_clicked();
    void on_Btn_Cancel_clicked();

private:
    QLabel *Move_To_Label = nullptr;
    QLineEdit *LE_FileName = nullptr;
    QPushButton *Btn_OK = nullptr;
    QPushButton *Btn_Cancel = nullptr;
};
