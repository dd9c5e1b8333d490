/*
 * Keeps each sheet in a SheetView shown as a tab of a QTabWidget, with the view owning its
 * GridSheet, and passes the signals of views and sheets on as the control's own. The read-only
 * setting and maximum text length are kept in members and given to each view as it is added, so
 * later sheets match. Lookups by index go through the tab's widget and give null for an index
 * without a view.
 */
#include "SheetControl.h"
#include "GridSheet.h"
#include "SheetView.h"

#include <QTabWidget>
#include <QVBoxLayout>

SheetControl::SheetControl(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setDocumentMode(true);
    // The tab widget's current index is the active sheet, so its changes become the control's
    // activeSheetChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this, &SheetControl::activeSheetChanged);
}

int SheetControl::count() const
{
    return m_tabs->count();
}

SheetView *SheetControl::view(int index) const
{
    return qobject_cast<SheetView *>(m_tabs->widget(index));
}

GridSheet *SheetControl::sheet(int index) const
{
    SheetView *v = view(index);
    return v ? v->sheet() : nullptr;
}

GridSheet *SheetControl::activeSheet() const
{
    return sheet(m_tabs->currentIndex());
}

SheetView *SheetControl::activeView() const
{
    return view(m_tabs->currentIndex());
}

int SheetControl::activeIndex() const
{
    return m_tabs->currentIndex();
}

void SheetControl::setActiveIndex(int index)
{
    m_tabs->setCurrentIndex(index);
}

void SheetControl::removeAllSheets()
{
    while (m_tabs->count() > 0) {
        QWidget *w = m_tabs->widget(0);
        // removeTab does not delete the page, so it is deleted here; its sheet, a child of the
        // view, goes with it.
        m_tabs->removeTab(0);
        delete w;
    }
}

GridSheet *SheetControl::addSheet(const QString &name)
{
    auto *sheet = new GridSheet();
    sheet->setName(name);
    return adoptSheet(sheet);
}

GridSheet *SheetControl::adoptSheet(GridSheet *sheet)
{
    const QString name = sheet->name();
    auto *view = new SheetView(sheet, m_tabs);
    view->setReadOnly(m_readOnly);
    view->setMaxTextLength(m_maxText);
    // The sheet becomes the view's child, so deleting the view deletes the sheet.
    sheet->setParent(view);
    connect(view, &SheetView::currentCellChanged, this, [this, view](int col, int row) {
        // Views of inactive sheets stay silent, so the signal always concerns the active sheet.
        if (view == activeView())
            emit currentCellChanged(col, row);
    });
    connect(view, &SheetView::entryRefused, this, &SheetControl::entryRefused);
    connect(view, &SheetView::pasteRefused, this, &SheetControl::pasteRefused);
    connect(sheet, &GridSheet::dataChanged, this, &SheetControl::contentsChanged);
    connect(sheet, &GridSheet::modelReset, this, &SheetControl::contentsChanged);
    connect(sheet, &GridSheet::layoutSettingsChanged, this, &SheetControl::contentsChanged);
    connect(view, &SheetView::sizeSetByHand, this, &SheetControl::contentsChanged);
    // QTabWidget makes the first tab added to it current, which is how a lone sheet becomes
    // active.
    m_tabs->addTab(view, name);
    return sheet;
}

void SheetControl::setSheetName(int index, const QString &name)
{
    if (GridSheet *s = sheet(index)) {
        s->setName(name);
        m_tabs->setTabText(index, name);
    }
}

void SheetControl::setReadOnly(bool on)
{
    m_readOnly = on;
    for (int i = 0; i < count(); ++i)
        view(i)->setReadOnly(on);
}

void SheetControl::setMaxTextLength(int length)
{
    m_maxText = length;
    for (int i = 0; i < count(); ++i)
        view(i)->setMaxTextLength(length);
}

bool SheetControl::commitEdits()
{
    bool taken = true;
    for (int i = 0; i < count(); ++i)
        taken = view(i)->commitEdit() && taken;
    return taken;
}
