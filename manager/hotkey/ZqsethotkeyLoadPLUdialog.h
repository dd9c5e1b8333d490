#pragma once
#include "TPLU.h"

#include <QDialog>
#include <QList>

class PluLookupList;
class PluPickerModel;
class QComboBox;
class QTableView;
class QToolButton;
class ZQCheckBoxDeletate;

// The PLU picker: a checkable table of PLUs, searchable by name or LF code.
// Its table and its lookup box read models over the PLU list, so a picker
// over many thousand PLUs opens and follows typing at once.
class ZqsethotkeyLoadPLUdialog : public QDialog
{
    Q_OBJECT
public:
    ZqsethotkeyLoadPLUdialog(const QList<TPLU> &plus, QWidget *parent = nullptr);

    // The checked PLUs in row order; clears every check.
    QList<TPLU> checkedPlus();

    PluPickerModel *tableModel() const { return m_model; }

public slots:
    void onIndexNameCurrentIndexChanged(int index);
    void onLookupEditTextChanged(const QString &text);
    void on_YESButton_clicked();
    void on_NOButton_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void scan(const QString &text);

    QList<TPLU> m_plus;
    PluPickerModel *m_model = nullptr;
    PluLookupList *m_lookupList = nullptr;
    ZQCheckBoxDeletate *m_checkDelegate = nullptr;
    QTableView *TABLEVW_SHOW = nullptr;
    QComboBox *pZQIndexNameCbox = nullptr;
    QComboBox *pZQLookupCBox = nullptr;
    QToolButton *YESButton = nullptr;
    QToolButton *NOButton = nullptr;
};
