#pragma once
#include "FileVersion.h"
#include "PluNameList.h"
#include "TPLU.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <functional>

class HotkeySheetModel;
struct ItemData;
class ItemDelegate;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPixmap;
class QScrollArea;
class QSortFilterProxyModel;
class QStringListModel;
class QTabWidget;
class QToolButton;
class ZqsethotkeyLoadPLUdialog;

// The hotkey sheet editor: places PLUs on the keys of a scale's hotkey sheet
// and writes the sheet's hotkey file into the work directory.
class ZqSetHotKey : public QDialog
{
    Q_OBJECT
public:
    explicit ZqSetHotKey(const QString &fileName, QWidget *parent = nullptr);
    ~ZqSetHotKey() override;

    // Runs a PLU picker in place of its modal loop (tests); returns accepted.
    using PickerHandler = std::function<bool(ZqsethotkeyLoadPLUdialog &)>;
    static void setPickerHandler(PickerHandler handler);
    // Runs the editor in place of its modal loop once the sheet is prepared (tests).
    using RunHandler = std::function<int(ZqSetHotKey &)>;
    static void setRunHandler(RunHandler handler);
    // Runs a print preview in place of its modal loop (tests).
    using PreviewHandler = std::function<void(QDialog &)>;
    static void setPreviewHandler(PreviewHandler handler);

    // Everything exec does before the modal loop: the sheet type, then the
    // keys of the saved file, or Key Auto Sort's layout for a new one. False,
    // after a message, when the file is there but cannot be read.
    bool prepareSheet();
    // Saves the hotkey file with its messages; false when it was not written.
    bool save();
    // What Save would write differs from the file as opened or last saved.
    bool isModified() const;

    HotkeySheetModel *keyModel() const { return m_model; }
    QSortFilterProxyModel *proxyModel() const { return m_proxy; }
    QListView *keyGrid() const { return listView; }
    QMenu *contextMenu() const { return m_menu; }
    QString savePath() const { return m_savePath; }
    int sheetType() const { return m_sheetType; }
    int keyCount() const { return m_keyCount; }
    int currentKeyFlags() const { return m_currentKeyFlags; }
    QList<TPLU> pluList() const { return m_pluList; }
    QList<TPLU> pickedPlus() const { return m_pickedPlus; }
    // Model rows of the selected keys, in the selection's order.
    QList<int> selectedRows() const;

    // A number typed into a code field as a name-list position: -1 when it is
    // not a number or falls outside the list.
    static int listIndexForCode(const QString &text, int count);
    // The largest picture a key takes, in pixels per side.
    static constexpr int MaxPictureSide = 4096;
    // The largest picture file read: such a picture uncompressed, four bytes
    // a pixel, and room for its header.
    static constexpr qint64 MaxPictureBytes = qint64(MaxPictureSide) * MaxPictureSide * 4 + (1 << 20);

public slots:
    int exec() override;
    // Every way out of the editor (close button, window frame) comes here;
    // unsaved keys bring the save question first.
    void reject() override;
    void on_KeyAutoSort_BTN_clicked();
    void on_SAVE_BTN_clicked();
    void on_PRINT_PREVIEW_BTN_clicked();
    void loadplu();
    void loadplu2();
    void loadplu3();
    void showprice();
    void importpicture();
    void cancelpicture();
    void fontset1();
    void backgroundset1();
    void clear1();
    void fontset2();
    void backgroundset2();
    void clear2();
    void fontset3();
    void backgroundset3();
    void clear3();
    void use_page();
    void cancel_page();
    void check_all();
    void showlick(const QModelIndex &index);
    void on_checkBox_clicked();
    void on_Color1_Btn_clicked();
    void on_Font1_Btn_clicked();
    void on_Color2_Btn_clicked();
    void on_Font2_Btn_clicked();
    void on_Name1_Box_currentIndexChanged(int index);
    void on_Name2_Box_currentIndexChanged(int index);
    void sendloadplu(const QList<TPLU> &plus);
    void on_Code1_Show_returnPressed();
    void on_Code2_Show_returnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Shows the current key when it is selected.
    void showCurrentKey();
    void setupForm();
    void createContextMenu();
    // Key Auto Sort's first steps: the manager's PLUs into the PLU list and
    // both name lists, placing nothing.
    void fillPluLists();
    void buildKeyModel();
    // True when a key is selected; otherwise says so.
    bool keysSelected();
    // The name handling of a name list's new entry, for the given keys.
    void nameChanged(int page, int index, const QList<int> &rows);
    // Shows one page of a key in its fields, changing no key.
    void showPage(int page, const ItemData &data);
    // Enters the LF code typed into a page's code field on the selected
    // keys; false when it could not be, after saying why.
    bool codeEntered(int page);
    // Codes typed and not yet entered with Return are entered now, as
    // Return would; false when one could not be.
    bool enterTypedCodes();
    // The LF code of the selected key's page, empty when it shows no PLU.
    QString shownCode(int page) const;
    // Names the PLUs (list positions) that Key Auto Sort left off the sheet.
    void reportLeftOut(const QList<int> &positions);
    // Runs the picker; false when it was cancelled.
    bool pickPlus();
    void loadPage(int page, const TPLU &plu);
    void setBackground(int pages, bool fillLabel);
    void setFont(int pages);
    void clearPage(int page);
    void setPage2(bool inUse);
    void setPicture(const QPixmap &picture);
    void showColor(QLabel *label, const QColor &color);

    // form
    QTabWidget *tabWidget = nullptr;
    QComboBox *Name1_Box = nullptr;
    QComboBox *Name2_Box = nullptr;
    QLabel *Color1_Show = nullptr;
    QLabel *Color2_Show = nullptr;
    QToolButton *Color1_Btn = nullptr;
    QToolButton *Color2_Btn = nullptr;
    QLineEdit *Code1_Show = nullptr;
    QLineEdit *Code2_Show = nullptr;
    QLineEdit *Price1_Show = nullptr;
    QLineEdit *Price2_Show = nullptr;
    QLineEdit *Font1_Show = nullptr;
    QLineEdit *Font2_Show = nullptr;
    QToolButton *Font1_Btn = nullptr;
    QToolButton *Font2_Btn = nullptr;
    QCheckBox *checkBox = nullptr;
    QScrollArea *scrollArea = nullptr;
    QListView *listView = nullptr;
    QToolButton *KeyAutoSort_BTN = nullptr;
    QToolButton *SAVE_BTN = nullptr;
    QToolButton *PRINT_PREVIEW_BTN = nullptr;
    QToolButton *CLOSE_BTN = nullptr;

    HotkeySheetModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    ItemDelegate *m_delegate = nullptr;
    QMenu *m_menu = nullptr;
    int m_sheetType = 0;
    int m_keyCount = 0;
    int m_currentKeyFlags = 0;
    QList<TPLU> m_pluList;
    PluNameList m_names;
    QStringListModel *m_nameModel = nullptr;
    QList<TPLU> m_pickedPlus;
    QString m_savePath;
    QByteArray m_savedBytes;
    // The hotkey file as the sheet read or last wrote it: another window or
    // program may write it meanwhile.
    FileVersion m_fileVersion;
};
