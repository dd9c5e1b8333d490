// The data-field actions, the list of placed fields and the position edits.
#include "MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <cmath>

#include "DataFieldLayout.h"
#include "DataFieldRules.h"
#include "LabelRecords.h"
#include "LabelShape.h"
#include "Prompt.h"
#include "Ui_MainWindow.h"
#include "ZQGraphicsScene.h"

namespace {

constexpr int kDotsPerMm = 8;
// Fields up to this one have an action whose check mark follows the placed flag.
constexpr int kLastCheckedField = 29;

// Action object names by field number; field 30 has no action.
const char *const kFieldActions[] = {
    "actionBarcode", "actionName", "actionUint_Price", "actionWeight", "actionPrice",
    "actionValid_Date", "actionPackage_Date", "actionMessage1", "actionMessage2", "actionLFCode",
    "actionHead", "actionBottom", "actionRebate", "actionUintPriceRebate", "actionCode",
    "actionTraceability_Code", "actionSale_number", "actionSale_Date", "actionTare", "actionGross_weight",
    "actionInfortep", "actionPage_Number", "actionValid_Time", "actionPackage_Time", "actionShelf_life",
    "actionfacture_Date", "actionClerk_No", "actionNetWeight", "actionProduction_date", "actionTrace_image",
    "actionReserve", "actionSupName", "actionSupAddress", "actionSupTele", "actionCDName",
    "actionPL", "actionCCFS", "actionWJY", "actionUNIT", "actionSYFS",
};

int fieldOfAction(const QString &name)
{
    for (int n = 0; n < int(sizeof kFieldActions / sizeof *kFieldActions); ++n)
        if (name == QLatin1String(kFieldActions[n]))
            return n;
    return MainWindow::kNoPart;
}

// Every 16-bit position in eighths of a millimetre, exactly.
QString millimetres(int dots)
{
    return QString::number(dots / double(kDotsPerMm), 'g', 10);
}

} // namespace

int MainWindow::componentNumber(QGraphicsItem *item)
{
    const int n = ZQGraphicsScene::fieldNumber(item);
    return n >= 0 ? n : kNoPart;
}

void MainWindow::onActionComponentConfig()
{
    const int n = fieldOfAction(sender() ? sender()->objectName() : QString());
    // Fields beyond the block's records cannot be placed, nor leave the tool armed.
    if (!DataFieldRules::isRecord(n))
        return;
    labelScene()->setCurrentShape(Component);
    if (theLabelBlock.parts[n].placed)
        labelScene()->removeComponentItem(TPartName(n));
    else
        labelScene()->setPartName(TPartName(n));
}

void MainWindow::onAddComponentList(TPart *pComponentPart, TPartName partName)
{
    if (!pComponentPart)
        return;
    ui->PropertyNameList->clear();
    for (int i = 0; i < kPartRecordCount; ++i) {
        if (!pComponentPart[i].placed)
            continue;
        ui->PropertyNameList->addItem(componentName(i), i);
        if (i <= kLastCheckedField) {
            if (QAction *action = findChild<QAction *>(QLatin1String(kFieldActions[i]))) {
                action->setCheckable(true);
                action->setChecked(true);
            }
        }
    }
    setCurrentPartName(partName);
    ui->PropertyNameList->setCurrentIndex(ui->PropertyNameList->findData(int(partName)));
    ui->frame->setEnabled(true);
}

void MainWindow::onDelComponentList(TPart *pComponentPart, TPartName)
{
    if (!pComponentPart)
        return;
    listPlacedFields(pComponentPart);
}

void MainWindow::listPlacedFields(TPart *parts)
{
    ui->PropertyNameList->clear();
    for (int i = 0; i < kPartRecordCount; ++i) {
        if (parts[i].placed) {
            ui->PropertyNameList->addItem(componentName(i), i);
        } else if (i <= kLastCheckedField) {
            if (QAction *action = findChild<QAction *>(QLatin1String(kFieldActions[i]))) {
                action->setChecked(false);
                action->setCheckable(false);
            }
        }
    }
    if (ui->PropertyNameList->count() == 0) {
        // No field to show: the panel must not keep editing a record of
        // the label that was open before.
        setCurrentPartName(kNoPart);
        showComponentProperties();
        ui->frame->setEnabled(false);
        return;
    }
    ui->PropertyNameList->setCurrentIndex(ui->PropertyNameList->findData(m_curPartName));
}

void MainWindow::onComponentNameCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    const int n = ui->PropertyNameList->itemData(index).toInt();
    if (!DataFieldRules::isRecord(n))
        return;
    // Choosing which field to show edits nothing, though the panel's slots run.
    const auto shown = qScopeGuard([this, before = editState()] { endShowing(before); });
    m_curPartName = n;
    labelScene()->selectComponentItem(TPartName(n));
    const TPart &part = theLabelBlock.parts[n];
    ui->LeftPosEdit->setText(millimetres(part.x));
    ui->TopPosEdit->setText(millimetres(part.y));
    ui->fontsListWidget->setEnabled(n != PartBarCode);
    showScaleFont(n, part);
    showComponentProperties();
}

void MainWindow::onSelectItemChanged(QGraphicsItem *item)
{
    const int n = componentNumber(item);
    if (n == kNoPart)
        return;
    const int index = ui->PropertyNameList->findData(n);
    if (index >= 0)
        ui->PropertyNameList->setCurrentIndex(index);
}

void MainWindow::onItemResizing(QGraphicsItem *item)
{
    const int n = componentNumber(item);
    if (n == kNoPart)
        return;
    onUpdateComponnentPosition(TPartName(n), item->pos().x(), item->pos().y());
}

void MainWindow::onUpdateComponnentPosition(TPartName partName, double x, double y)
{
    // The record holds whole dots: the edits show those, not the item's fraction.
    const int16_t xDots = int16_t(int(x));
    const int16_t yDots = int16_t(int(y));
    ui->LeftPosEdit->setText(millimetres(xDots));
    ui->TopPosEdit->setText(millimetres(yDots));
    if (DataFieldRules::isRecord(partName)) {
        TPart &part = theLabelBlock.parts[partName];
        part.x = xDots;
        part.y = yDots;
    }
}

bool MainWindow::applyPositionEdits(QObject *edit)
{
    const int n = ui->PropertyNameList->currentData().toInt();
    if (ui->PropertyNameList->currentIndex() < 0 || !DataFieldRules::isRecord(n) || !theLabelBlock.parts[n].placed)
        return true;
    const TPart &part = theLabelBlock.parts[n];
    const QPoint farthest = labelScene()->farthestFieldPosition(TPartName(n));
    const bool left = edit == ui->LeftPosEdit;
    if (!left && edit != ui->TopPosEdit)
        return true;
    QLineEdit *box = left ? ui->LeftPosEdit : ui->TopPosEdit;
    const int stored = left ? part.x : part.y;
    const QString text = box->text().trimmed();

    // A position in millimetres, as the box shows it: digits with at most one
    // point, eight characters at most. Anything else is not read as some number.
    static const QRegularExpression plainNumber(QStringLiteral("^(?=.{1,8}$)[0-9]*\\.?[0-9]*$"));
    const bool valid = plainNumber.match(text).hasMatch() && text != QLatin1String(".");
    const int dots = valid ? DataFieldLayout::roundHalfAway(text.toDouble() * kDotsPerMm) : 0;
    bool shown = false;
    const double typed = text.toDouble(&shown);
    // The box showing what the record holds (also after a refusal put it
    // back, and the box loses its focus to the message) is no new entry.
    if (shown && qAbs(typed) < 8192 && typed * kDotsPerMm == double(stored)) {
        box->setText(millimetres(stored));
        return true;
    }
    QString refusal;
    if (!valid)
        refusal = left ? tr("Vailid left value") : tr("Vailid Top value");
    else if (dots > (left ? farthest.x() : farthest.y()))
        refusal = left ? tr("Left value out of range") : tr("Top value out of range");
    else if (typed * kDotsPerMm != double(dots))
        // The record holds whole dots: a position between two is refused,
        // not moved to one the user did not type.
        refusal = tr("%1 mm lies between two dots of the label (one dot is 0.125 mm): type %2 or %3.")
                      .arg(text, millimetres(int(std::floor(typed * kDotsPerMm))),
                          millimetres(int(std::ceil(typed * kDotsPerMm))));
    if (!refusal.isEmpty()) {
        // The box shows the stored position again before the message takes its focus.
        box->setText(millimetres(stored));
        Prompt::warning(nullptr, tr("warning"), refusal);
        return false;
    }
    // Only the edited side moves; the other keeps what the record holds.
    labelScene()->moveComponentItem(TPartName(n), (left ? dots : part.x) / double(kDotsPerMm),
        (left ? part.y : dots) / double(kDotsPerMm));
    ui->LeftPosEdit->setText(millimetres(part.x));
    ui->TopPosEdit->setText(millimetres(part.y));
    return true;
}

void MainWindow::onComponentPosEditingFinished()
{
    applyPositionEdits(sender());
}

void MainWindow::onComponentReturnPressed()
{
    applyPositionEdits(sender());
}
