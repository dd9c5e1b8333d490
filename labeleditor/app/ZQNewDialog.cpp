/*
 * Builds a fixed-size dialog by hand that asks for a label width and height in millimetres.
 * setWidth and setHeight store values and show them in the boxes. OK parses both boxes, checks
 * them against the limit constants, stores them and accepts. On any refusal it shows
 * Prompt::critical and leaves the dialog open. The slots are found by connectSlotsByName from the
 * object names given in setupUi.
 */
#include "ZQNewDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "NumberText.h"
#include "Prompt.h"
#include "TextLengthGuard.h"

void Ui_ZQNewDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ZQNewDialog"));
    // Equal minimum and maximum sizes keep the absolutely placed widgets from being resized out of
    // place.
    dialog->resize(386, 239);
    dialog->setMinimumSize(386, 239);
    dialog->setMaximumSize(386, 239);

    auto label = [dialog](const char *name, const QRect &geometry) {
        auto *widget = new QLabel(dialog);
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(geometry);
        return widget;
    };
    auto edit = [dialog](const char *name, const QRect &geometry) {
        auto *widget = new QLineEdit(dialog);
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(geometry);
        return widget;
    };
    auto button = [dialog](const char *name, const QRect &geometry) {
        auto *widget = new QPushButton(dialog);
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(geometry);
        return widget;
    };
    WidthLabel = label("WidthLabel", QRect(40, 50, 110, 24));
    WidthEdit = edit("WidthEdit", QRect(160, 50, 130, 24));
    WidthUint = label("WidthUint", QRect(300, 50, 40, 24));
    HightLabel = label("HightLabel", QRect(40, 100, 110, 24));
    HightEdit = edit("HightEdit", QRect(160, 100, 130, 24));
    HeightUnit = label("HeightUnit", QRect(300, 100, 40, 24));
    NewFinishBtn = button("NewFinishBtn", QRect(80, 170, 90, 30));
    NewCancelBtn = button("NewCancelBtn", QRect(216, 170, 90, 30));
    // Pressing Enter in a box activates OK, so the same validation runs.
    NewFinishBtn->setDefault(true);

    retranslateUi(dialog);
    // This matches on_NewFinishBtn_clicked and on_NewCancelBtn_clicked to the buttons by object
    // name, so renaming a widget silently disconnects its slot.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_ZQNewDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ZQNewDialog", "Custom Label"));
    WidthLabel->setText(QCoreApplication::translate("ZQNewDialog", "Label Width:"));
    WidthUint->setText(QCoreApplication::translate("ZQNewDialog", "mm"));
    HightLabel->setText(QCoreApplication::translate("ZQNewDialog", "Label Hight:"));
    HeightUnit->setText(QCoreApplication::translate("ZQNewDialog", "mm"));
    NewFinishBtn->setText(QCoreApplication::translate("ZQNewDialog", "OK"));
    NewCancelBtn->setText(QCoreApplication::translate("ZQNewDialog", "Cancel"));
}

ZQNewDialog::ZQNewDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_ZQNewDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint);
    // The boxes keep what is typed: a size that is no whole number of
    // millimetres is refused at OK with a message, never read as another
    // one (a point or a letter dropped while typing turned "14.0" into 140).
    showSize();
    // A size pasted is read whole or refused, never cut to another number.
    for (const auto &box : {std::make_pair(ui->WidthEdit, ui->WidthLabel), std::make_pair(ui->HightEdit, ui->HightLabel)})
        TextLengthGuard::guard(box.first, box.first->maxLength(), TextLengthGuard::boxNamed(box.second->text()));
}

ZQNewDialog::~ZQNewDialog()
{
    delete ui;
}

void ZQNewDialog::setWidth(int widthMm)
{
    width = widthMm;
    showSize();
}

void ZQNewDialog::setHeight(int heightMm)
{
    height = heightMm;
    showSize();
}

void ZQNewDialog::showSize()
{
    ui->WidthEdit->setText(QString::number(width));
    ui->HightEdit->setText(QString::number(height));
}

// Returns false only for text that is not a whole number. An empty box yields 0 and true, which
// the range check then refuses with the range message.
bool ZQNewDialog::wholeMillimetres(const QString &typed, int *mm)
{
    const QString text = typed.trimmed();
    // Nothing typed is no size: the range message says what is wanted.
    if (text.isEmpty()) {
        *mm = 0;
        return true;
    }
    qint32 whole = 0;
    // Whole-number text such as "40" is taken directly.
    if (NumberText::toWhole(text, &whole)) {
        *mm = whole;
        return true;
    }
    // "40.0" is 40 as typed; "40.5" is none.
    double value = 0;
    // "40.0" gives 40, while "40.5" fails the floor test. The 1e6 bound keeps the int conversion
    // below within range.
    if (!NumberText::toDecimal(text, &value) || value != std::floor(value) || qAbs(value) > 1e6)
        return false;
    *mm = int(value);
    return true;
}

void ZQNewDialog::on_NewFinishBtn_clicked()
{
    int w = 0;
    int h = 0;
    if (!wholeMillimetres(ui->WidthEdit->text(), &w)) {
        // The format and range messages spell the limits out as literal text, so they don't follow
        // kMinWidth and kMaxWidth if those change.
        Prompt::critical(this, tr("Error"),
            tr("The width \"%1\" is no whole number of millimetres: it must be between 30mm and 56mm.")
                .arg(ui->WidthEdit->text()));
        return;
    }
    if (w < kMinWidth || w > kMaxWidth) {
        Prompt::critical(this, tr("Error"), tr("Width must be between 30mm and 56mm!"));
        return;
    }
    if (!wholeMillimetres(ui->HightEdit->text(), &h)) {
        Prompt::critical(this, tr("Error"),
            tr("The height \"%1\" is no whole number of millimetres: it must be between 15mm and 140mm.")
                .arg(ui->HightEdit->text()));
        return;
    }
    if (h < kMinHeight || h > kMaxHeight) {
        Prompt::critical(this, tr("Error"), tr("Hight must be between 15mm and 140mm!"));
        return;
    }
    // width and height change only after both values pass, so a refused OK keeps the previous
    // size.
    width = w;
    height = h;
    accept();
}

void ZQNewDialog::on_NewCancelBtn_clicked()
{
    // Leaves width and height as they were.
    reject();
}
