/*
 * Shows the hotkey sheet's keys in an icon-mode list view drawn by PrintItemDelegate, and prints
 * that view as one image on an A4 page. The constructor sizes the view and its spacing from the
 * sheet-type setting and wraps the given key model in a proxy. The Print button, bound by object
 * name through connectSlotsByName, asks for a printer, renders the view into an image and draws
 * it. A process-wide handler, when set, answers the print dialog in the dialog's place.
 */
#include "Printpreview.h"

#include "HotkeyHost.h"
#include "PrintItemDelegate.h"
#include "Prompt.h"

#include <QHBoxLayout>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace {
// Function-local static: one handler for every preview, replaced by setPrintDialogHandler. An
// empty function means the real QPrintDialog runs.
Printpreview::PrintDialogHandler &printDialogHandler()
{
    static Printpreview::PrintDialogHandler handler;
    return handler;
}

struct ViewLayout
{
    QSize size;
    int spacing;
};
// Indexed by sheet type 0..4, like the delegate's cell tables.
const ViewLayout viewLayouts[] = {
    {{820, 650}, 1}, {{400, 650}, 0}, {{690, 450}, 2}, {{420, 650}, 1}, {{455, 450}, 1}};
}

void Printpreview::setPrintDialogHandler(PrintDialogHandler handler)
{
    printDialogHandler() = std::move(handler);
}

QSize Printpreview::viewSize(int sheetType)
{
    // Out-of-range types get an invalid QSize, which the constructor takes as keeping the form's
    // geometry; viewSpacing gives -1 for them.
    return (sheetType >= 0 && sheetType <= 4) ? viewLayouts[sheetType].size : QSize();
}

int Printpreview::viewSpacing(int sheetType)
{
    return (sheetType >= 0 && sheetType <= 4) ? viewLayouts[sheetType].spacing : -1;
}

Printpreview::Printpreview(QAbstractItemModel *keyModel, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Printpreview"));
    setWindowTitle(tr("Printpreview"));
    listView = new QListView(this);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setGeometry(9, 9, 1091, 631);
    listView->setSelectionMode(QAbstractItemView::NoSelection);

    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(10, 680, 801, 42);
    auto *horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto *verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    LandscapeRadioBtn = new QRadioButton(tr("Landscape"), widget);
    LandscapeRadioBtn->setObjectName(QStringLiteral("LandscapeRadioBtn"));
    LandscapeRadioBtn->setMinimumWidth(130);
    PortriatRadioBtn = new QRadioButton(tr("Portriat"), widget);
    PortriatRadioBtn->setObjectName(QStringLiteral("PortriatRadioBtn"));
    PortriatRadioBtn->setMinimumWidth(130);
    verticalLayout->addWidget(LandscapeRadioBtn);
    verticalLayout->addWidget(PortriatRadioBtn);
    pushButton = new QPushButton(tr("Print"), widget);
    // The object name pushButton is what connectSlotsByName matches to on_pushButton_clicked;
    // renaming it unbinds the Print button.
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setMinimumSize(100, 30);
    pushButton->setDefault(true);
    CloseBtn = new QPushButton(tr("Close"), widget);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setMinimumSize(100, 30);
    horizontalLayout->addStretch();
    horizontalLayout->addLayout(verticalLayout);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(pushButton);
    horizontalLayout->addWidget(CloseBtn);
    horizontalLayout->addStretch();
    // As high as the two choices need in the font in use.
    widget->resize(widget->width(), qMax(widget->height(), horizontalLayout->sizeHint().height()));
    // Runs after every named child exists, so on_pushButton_clicked is found and bound.
    QMetaObject::connectSlotsByName(this);

    LandscapeRadioBtn->setChecked(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The setting is read as it stands, with no range check; viewSize decides whether it changes
    // the view.
    const int type = HotkeyHost::instance()
                         ->value(QStringLiteral("PLU"), QStringLiteral("Hotkey Sheet Type"), 0)
                         .toInt();
    if (viewSize(type).isValid()) {
        listView->resize(viewSize(type));
        listView->setSpacing(viewSpacing(type));
    }
    setFixedSize(830, 730);
    listView->setFrameShape(QFrame::NoFrame);

    m_delegate = new PrintItemDelegate(this);
    listView->setItemDelegate(m_delegate);
    // With no filter pattern set here, the proxy passes every source row. It is owned by the list
    // view.
    m_proxy = new QSortFilterProxyModel(listView);
    m_proxy->setFilterRole(Qt::UserRole);
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setSourceModel(keyModel);
    listView->setModel(m_proxy);
    listView->setViewMode(QListView::IconMode);
    listView->setMovement(QListView::Static);
    listView->setDragEnabled(false);
}

void Printpreview::on_pushButton_clicked()
{
    QPrinter chosen;
    bool accepted = false;
    if (printDialogHandler()) {
        accepted = printDialogHandler()(chosen);
    } else {
        QPrintDialog dialog(&chosen, this);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;

    // Only the chosen printer is taken over, or the file when printing to PDF.
    QPrinter printer(QPrinterInfo::printerInfo(chosen.printerName()), QPrinter::ScreenResolution);
    if (chosen.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chosen.outputFileName());
    }
    // At screen resolution one image pixel is one device pixel, so the sheet prints at about the
    // size the view shows. Orientation follows the radio buttons, and the page is always A4.
    printer.setPageOrientation(LandscapeRadioBtn->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageSize(QPageSize(QPageSize::A4));

    // The view is rendered at its current size onto white, so areas no cell paints print white
    // rather than transparent.
    QImage image(listView->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    listView->render(&image, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    QPainter painter;
    // A printer that cannot start gets nothing drawn; end() failing means the job did not
    // complete.
    if (!painter.begin(&printer)) {
        Prompt::warning(this, tr("Warning"), tr("The printer could not be started."));
        return;
    }
    // The image goes 8 pixels in from the painter's origin.
    painter.drawImage(8, 8, image);
    if (!painter.end())
        Prompt::warning(this, tr("Warning"), tr("The sheet could not be printed."));
}
