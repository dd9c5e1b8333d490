#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The widgets of the label-size dialog.
class Ui_ZQNewDialog
{
public:
    QLabel *WidthLabel = nullptr;
    QLineEdit *WidthEdit = nullptr;
    QLabel *WidthUint = nullptr;
    QLabel *HightLabel = nullptr;
    QLineEdit *HightEdit = nullptr;
    QLabel *HeightUnit = nullptr;
    QPushButton *NewFinishBtn = nullptr;
    QPushButton *NewCancelBtn = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// Asks for a label's width and height in millimetres, within what the scale prints.
class ZQNewDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinWidth = 30;
    static constexpr int kMaxWidth = 56;
    static constexpr int kMinHeight = 15;
    static constexpr int kMaxHeight = 140;

    explicit ZQNewDialog(QWidget *parent = nullptr);
    ~ZQNewDialog() override;

    void setWidth(int widthMm);
    void setHeight(int heightMm);
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Ui_ZQNewDialog *form() const { return ui; }

public slots:
    void on_NewFinishBtn_clicked();
    void on_NewCancelBtn_clicked();

private:
    void showSize();
    // The whole millimetres a box holds ("40", "40.0"); false for anything else.
    static bool wholeMillimetres(const QString &typed, int *mm);

    int width = 56;
    int height = 40;
    Ui_ZQNewDialog *ui;
};
