#pragma once
#include <QDialog>
#include <functional>

class QAbstractItemModel;
class QListView;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class PrintItemDelegate;

// Shows the keys of a hotkey sheet in print form and prints them on A4.
class Printpreview : public QDialog
{
    Q_OBJECT
public:
    explicit Printpreview(QAbstractItemModel *keyModel, QWidget *parent = nullptr);

    // Answers the print dialog (tests): sets up the printer, returns accepted.
    using PrintDialogHandler = std::function<bool(QPrinter &printer)>;
    static void setPrintDialogHandler(PrintDialogHandler handler);

    // List-view size and cell spacing of a sheet type; an invalid size for
    // types outside 0..4, which keep the form's layout.
    static QSize viewSize(int sheetType);
    static int viewSpacing(int sheetType);

    QListView *keyView() const { return listView; }

public slots:
    void on_pushButton_clicked();

private:
    QListView *listView = nullptr;
    QRadioButton *LandscapeRadioBtn = nullptr;
    QRadioButton *PortriatRadioBtn = nullptr;
    QPushButton *pushButton = nullptr;
    QPushButton *CloseBtn = nullptr;
    PrintItemDelegate *m_delegate = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
};
