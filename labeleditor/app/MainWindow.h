#pragma once
#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QMainWindow>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <functional>

#include "DownLabelComponent.h"
#include "FileVersion.h"
#include "QRCodeBlock.h"
#include "TPart.h"
#include "TPartName.h"

class QAction;
class QActionGroup;
class QComboBox;
class QDomDocument;
class QFontComboBox;
class QLabel;
class QPushButton;
class QRCodeSetDialog;
class Ui_MainWindow;
class ZQCanvasGraphicsItem;
class ZQCommunicationConfig;
class ZQGraphicsScene;
class ZQLabelGraphicsView;
class ZQNewDialog;

// The label editor's one window: form, tool bars, property frame and the
// label's size, file name and tool state.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // No data field chosen yet: the property slots leave the label block alone.
    static constexpr int kNoPart = -1;
    static constexpr int kComponentNameCount = 60;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Group Version of the editor's settings, for the About box.
    static QString aboutText(const QString &key, const QString &defaultValue);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Label size in millimetres; the view and the block follow.
    void setLabelSize(int widthMm, int heightMm);
    // Each reads the whole file first and replaces the label, its file name,
    // the title and the modified flag only when it holds a label; otherwise
    // it says so, naming the file, and leaves everything as it was.
    bool loadBinaryLabelFile(const QString &fileName);
    bool loadXmlLabelFile(const QString &fileName);
    // The reader the suffix names (.scr or .qlx, any letter case); any other
    // file is refused with a message.
    bool openLabelFile(const QString &fileName);
    bool maybeSave();
    void selectCursorTool();
    void setToolCursor(bool on, int kind);
    void emitCreateFontProcess(const QString &fileName, int curPackage, int totalPackage);
    // Label files, base map and upload (MainWindowLabelFiles.cpp).
    QImage renderBaseMap();
    QImage renderLabelImage();
    void rebuildFromUpload();
    bool saveLabelFile(const QString &fileName);
    // Saves under the current name, asking for one when there is none or
    // chooseName is set; false when nothing was written.
    bool saveLabel(bool chooseName);
    QRCodeSetDialog *qrDialog();
    // Transfers (MainWindowTransfer.cpp): the link dialog, made on first use.
    void startTransfer(int mode);
    ZQCommunicationConfig *communicationConfig();
    // False, after a warning naming the field, when a placed data field of
    // the label holds a value outside its range (not saved, not sent).
    bool labelRecordsInRange();

    // Shows the chosen data field's record in the property frame; showing
    // is no edit, so the modified flag stays as it was.
    void showComponentProperties();
    // Each enters what its box holds as leaving the box would; false after
    // the box's refusal was said.
    bool applyWidthEdit();
    // The data field the panel edits; anything but a record number chooses none.
    void setCurrentPartName(int partName);

    // Label commands and data fields.
    bool applyPositionEdits(QObject *edit);
    // Values still being typed into a box of the window (position,
    // characters, font size and families) are entered as leaving the box
    // would enter them, so that a command saves, asks about or sends what the
    // boxes show. False when a box refused its text: that was said, and the
    // command must stop.
    bool enterTypedValues();
    ZQNewDialog *newDialog() const { return m_newDialog; }
    ZQNewDialog *resizeDialog() const { return m_resizeDialog; }
    ZQCanvasGraphicsItem *canvasItem() const { return m_canvasItem; }
    QImage labelImage() const { return m_labelImage; }

    Ui_MainWindow *form() const { return ui; }
    ZQLabelGraphicsView *labelView() const;
    ZQGraphicsScene *labelScene() const;
    // Whether the save question comes: a drawn item changed, or the label
    // block or QR block differs from what was last opened, saved or made new.
    bool isModified() const;
    // False: the label as it is now counts as saved.
    void setModified(bool modified);
    int labelWidth() const { return m_labelWidth; }
    int labelHeight() const { return m_labelHeight; }
    int lineWidth() const { return m_lineWidth; }
    int brushStyle() const { return m_brushStyle; }
    QFont textFont() const { return m_textFont; }
    int fontPixelSize() const { return m_fontPixelSize; }
    QString scaleFontFamily() const { return m_scaleFontFamily; }
    QString labelCaption() const { return m_labelCaption; }
    QString fileName() const { return m_fileName; }
    int currentPartName() const { return m_curPartName; }
    const QString &componentName(int partName) const;

    QFontComboBox *scaleFontCombo() const { return m_scaleFontCombo; }
    QFontComboBox *fontCombo() const { return m_fontCombo; }
    QComboBox *fontWeightCombo() const { return m_fontWeightCombo; }
    QComboBox *fontSizeCombo() const { return m_fontSizeCombo; }
    QComboBox *fillCombo() const { return m_fillCombo; }
    QComboBox *lineWidthCombo() const { return m_lineWidthCombo; }
    QComboBox *labelKindCombo() const { return m_labelKindCombo; }
    QPushButton *sizeButton() const { return m_sizeButton; }
    QLabel *posLabel() const { return m_posLabel; }
    QAction *downloadFontAction() const { return m_downloadFontAction; }
    QActionGroup *toolGroup() const { return m_toolGroup; }

signals:
    void CreateFontProcess(QString fileName, int curPackage, int totalPackage);

protected:
    void closeEvent(QCloseEvent *event) override;

public slots:
    void mousePos(QPointF pos);
    void onClickDrawBackGround();
    void onClickDrawComponent();
    void onActionNewTriggered();
    void onActionOpenTriggered();
    void onActionResizeTriggered();
    void onActionFillBackGround();
    void onActionDrawBackgroundInfo();
    void onActionSaveZQLabelFile();
    void onActonUploadLabel();
    void onActionDownloadLabel();
    void onActionUndoTriggered();
    void onActionRedoTriggered();
    void onActionAbout();
    void onActionComponentConfig();
    void onActionLoadPicTriggered();
    void onActionExitTriggered();
    void onActionFontConfig();
    void onActionComponetPanel(bool checked);
    void onActionComponetProperty(bool checked);
    void onLineWidthCurrentIndexChanged(int index);
    void onBrushStyleCurrentIndexChanged(int index);
    void onCurrentFontChanged(QFont font);
    void onFontSizeCurrentIndexChanged(int index);
    // A size typed into the font size list: taken as typed, or refused with a message.
    void onFontSizeTyped();
    void onAddComponentList(TPart *pComponentPart, TPartName partName);
    void onDelComponentList(TPart *pComponentPart, TPartName partName);
    void onComponentNameCurrentIndexChanged(int index);
    void onLabelKindIndexChanged(int index);
    void onLabelPrintDirectIndexChanged(int index);
    void onUpdateComponnentPosition(TPartName partName, double x, double y);
    void onCursorRecovery();
    void onComponentWidthEditingFinished();
    void onComponentWidthEditReturnPressed();
    void onItemResizing(QGraphicsItem *item);
    void onSelectItemChanged(QGraphicsItem *item);
    void onbarcodeSizeCurrentIndexChanged(int index);
    void onfontsListCurrentRowChanged(int currentRow);
    void onScaleFontChanged(QFont font);
    void onDirectCurrentIndexChanged(int index);
    void onBarcodeFormatCurrentIndexChanged(int index);
    void onComponentPosEditingFinished();
    void onComponentReturnPressed();
    void onRowPropCurrentIndexChanged(int index);
    void onClickQRCodeConfigBtn();
    void onSwitchOnSelectItem();
    void onTabWidgetCurrentChanged(int index);
    void onActionDownloadFnt_triggered();

private:
    // The block's print direction code of a PrintDirectList entry, and the
    // list showing the block's code.
    static uint8_t printDirectionCode(int index);
    void showPrintDirection();
    QImage renderPicture(int mode);
    void clearLabelScene();
    void newCanvasItem();
    void showLabel(const DownLabelComponent &block, const QRCodeBlock &qr, const QImage &picture, bool hasPicture);
    void setLabelFileName(const QString &path, bool modified);
    // "The file ... was not opened" with the reason; the label stays as it is.
    void reportOpenFailure(const QString &path, const QString &reason);
    // Runs work on a thread of its own while the window's events are
    // served; after half a second a progress box with Cancel blocks the
    // window. False when it was cancelled: the work's result is then let go.
    bool runBesideWindow(const QString &what, const std::function<void()> &work);
    // Says once which fields of the label just opened have a scale font
    // their font list does not offer them.
    void reportFontsNotOffered(const QString &path);

    // Showing a field runs the panel's slots, which write back what they
    // show (a direction code 0 as 1, chars -1 resolved): that is no edit, so
    // a label without changes before it has none after it.
    struct EditState
    {
        bool modified;
        bool blockChanged;
    };
    EditState editState() const;
    void endShowing(const EditState &before);

    void setupPanels();
    void connectSignals();
    void reopenLastLabelFile();
    TPart *currentPart() const;
    void showComponentPosition(const TPart &part);
    void showRowsAndChars(const TPart &part);
    // The name's alignment list as the file keeps it for the direction.
    void showNameAlignment(TPart &part);
    // Selects field n's scale font in the font list, which runs its slot; a
    // font the list does not offer the field selects no row, unsaid (Open
    // has said it) and the record keeps it.
    void showScaleFont(int n, const TPart &part);
    void clearComponentProperties();
    // Makes a change to the shown field's record when the field then still
    // lies on the label (or sticks out no further); otherwise says so and
    // leaves the record as it was. False: refused.
    bool changeKeepsFieldOnLabel(const std::function<void(TPart &)> &change);
    // Lists the placed fields of the records; a rebuild is no edit.
    void listPlacedFields(TPart *parts);
    void addPicture(const QString &path, const QPointF &position);
    // A size typed into the font size list, taken or refused as Return would.
    bool enterFontSize();
    // A family typed into a font list, taken when the list holds it;
    // otherwise said, with which font keeps its family.
    bool enterFontFamily(QFontComboBox *list, const QString &which);
    // A label from a .qlx file saved as .scr loses its drawn items as items
    // (they become part of the picture): true when there are none, or the
    // user said yes to that.
    bool drawingMayBecomePicture(const QString &path);
    // A save over the file the label came from or last went to, changed or
    // removed by someone else since: true when it was not, or the user said
    // yes to replacing it.
    bool mayReplaceChangedFile(const QString &path);
    // A save over the .qlx file that was opened drops what the editor did not
    // keep of it: true when it kept everything, the save goes elsewhere, or
    // the user said yes to that.
    bool mayNarrowOpenedFile(const QString &path);
    // Forgets what the file last opened held beyond the label shown (a
    // label that replaces it clears the scene, which forgets it too).
    void forgetOpenedFile();
    // The window's Undo and Redo keys (a shortcut override or a key press
    // for watched): typed into a text box they undo or redo its text, typed
    // into the label's text editor they are its own, anywhere else in the
    // window they undo the label. True: the event was handled here.
    bool undoKeyTyped(QObject *watched, QEvent *event);
    // The data field named by a label item, or kNoPart.
    static int componentNumber(QGraphicsItem *item);

    Ui_MainWindow *ui = nullptr;
    QFontComboBox *m_fontCombo = nullptr;
    QFontComboBox *m_scaleFontCombo = nullptr;
    QComboBox *m_fontWeightCombo = nullptr;
    QRCodeSetDialog *m_qrDialog = nullptr;
    QAction *m_downloadFontAction = nullptr;
    QComboBox *m_fontSizeCombo = nullptr;
    ZQNewDialog *m_newDialog = nullptr;
    ZQNewDialog *m_resizeDialog = nullptr;
    QLabel *m_posLabel = nullptr;
    QComboBox *m_fillCombo = nullptr;
    QComboBox *m_labelKindCombo = nullptr;
    QPushButton *m_sizeButton = nullptr;
    QString m_fileName;
    // That file as the editor read or last wrote it.
    FileVersion m_fileVersion;
    // The .qlx file last opened and what of it the editor does not keep.
    QString m_openedFile;
    QStringList m_openedNotKept;
    ZQCommunicationConfig *m_commDialog = nullptr;
    QComboBox *m_lineWidthCombo = nullptr;
    QActionGroup *m_toolGroup = nullptr;
    QImage m_labelImage;
    int m_curPartName = kNoPart;
    bool m_modified = false;
    ZQCanvasGraphicsItem *m_canvasItem = nullptr;
    int m_labelWidth = 56;
    int m_labelHeight = 40;
    int m_lineWidth = 1;
    int m_brushStyle = Qt::SolidPattern;
    QFont m_textFont;
    int m_fontPixelSize = 12;
    QString m_scaleFontFamily;
    QString m_labelCaption;
    unsigned char *m_packedBitmap = nullptr;   // 1-bit picture as read from a label file
    unsigned char *m_expandedBitmap = nullptr; // the same, one byte per dot
    QSharedPointer<QDomDocument> m_labelDocument;
    QString componentNames[kComponentNameCount];
};

// The editor's one main window, set by its constructor.
extern MainWindow *theMainWindow;
