<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BinaryLabelFile</name>
    <message>
        <source>it is not a label file: it does not begin with DL, BL or AL as a .scr label does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: %1 bytes, fewer than a label file&apos;s header and label block take</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than a file of its kind can be (at most %1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more lines than a file of its kind holds (at most %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its line %1 is longer than a line of its kind can be (at most %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed while it was read; another program may still be writing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its last line, line %1, has no line end: the file is cut short or still being written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactoryConfig</name>
    <message>
        <source>The factory settings file %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was not read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The factory settings file %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>its folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock %1 is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (process %2) keeps it locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <source>Firmware file not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 is not an Intel HEX file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 is too large: a scale takes at most %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntelHexFile</name>
    <message>
        <source>line %1 is not an Intel HEX record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the byte count of line %1 does not match its record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the check sum of line %1 is wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 has the unknown record type %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is a record of type %2 with %3 data bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no Intel HEX records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends without an end-of-file record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelBitmap</name>
    <message>
        <source>its label of %1 x %2 dots is not one a scale prints (a width of whole bytes, at most %3 x %4 dots)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its label of %1 x %2 mm is not one a scale prints (at most %3 x %4 mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelBlockCheck</name>
    <message>
        <source>BarCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LFCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Price Rebate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goods Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascend Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P-ackage Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shelf life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabricate date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clerk No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ice Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trace image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barcode height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label&apos;s %1 %2 is out of range (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data field %1%2: %3 %4 is out of range (%5).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelFileContent</name>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: %1 bytes, where its label needs %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelFileLimits</name>
    <message>
        <source>it holds more than any label can (at most %1 elements of %2 attributes)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkError</name>
    <message>
        <source>the scale refused it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scale did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transfer was broken off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link was not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scale library was given what it cannot send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scale&apos;s answer was garbled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scale rejected the frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file could not be read or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than a scale takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scale closed the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scale refused the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link was already lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scale library lacks this function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtraLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DemiBold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtraBold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FDiagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDiagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiagCross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; is no whole number of pixels from 1 to %2; the text keeps its size of %3 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of rows can only be between 1~%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of characters can only be between 1~%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would be %2 x %3 dots, larger than the %4 x %5 dot label; it is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vailid left value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vailid Top value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left value out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top value out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm lies between two dots of the label (one dot is 0.125 mm): type %2 or %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify label size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (larger than the label)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These data fields lay outside the %1 x %2 mm label and were moved onto it: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom label size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCR Files (*.scr *.qlx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no font named &quot;%1&quot;. %2 stays %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the current file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 was not added: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 was not added: it cannot be read as a picture, it is larger than %2 dots a side, or the label&apos;s pictures would hold more than %3 dots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Img</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg);;BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was not opened: %2
The label is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only label files (.qlx, .scr) can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds what this editor does not keep: %2. They are not shown and will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving over %1 drops what it holds and this editor does not keep: %2.

Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qlx Files (*.qlx);;Scr Files (*.scr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the drawing only as one picture: its texts, shapes and pictures can no longer be moved or edited when it is opened again, as they can in %2. Save as %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to regenerate the font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uint Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LFCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shelf life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clerk No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net-wight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UintPriceRebate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traceability Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrition information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ice Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rectangleFill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roundedReactangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rounded Reactangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roundedRectangleFill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ellipseFill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ellipse Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectBlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SupName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SupAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SupTele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WJY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set qrcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrintDirection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.00Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.75Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.50Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.25Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.50Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.75Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.00Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ean-13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar_3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be resolved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be resolved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>BarCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LFCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Price Rebate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goods Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascend Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P-ackage Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shelf life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabricate date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clerk No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ice Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trace image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Telphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WJY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYFS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QRCodeSetDialog</name>
    <message>
        <source>Set QRCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err_level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CellWidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit_price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total_price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lfCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original_price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time_of_seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>md5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remain12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remain%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QrTemplateFit</name>
    <message>
        <source>The QR code template holds %1 bytes, the rows %2 bytes too many: rows %3 are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows %1 come after the end row %2 and are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleChanges</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale was changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 more may have arrived unanswered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the factory settings were replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the factory settings may have been replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the firmware was upgraded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the firmware upgrade did not end: %1 parts were sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the firmware upgrade may have begun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PLU table was cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PLU table may have been cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PLUs were sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the prices of %1 PLUs were updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 messages were sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the advertising texts were replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 advertising texts (head, tail) were sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hotkeys were replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hotkey packets were sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label %1 was replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label %1 was partly replaced: %2 frames were sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label %1 may have been changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the function settings were replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the function settings may have been replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the custom barcodes were replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the custom barcodes may have been replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the font file %1 was replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the font file %1 was partly replaced: %2 packets were sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the font file %1 may have been changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the weight-unit names were replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the weight-unit names may have been replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the exchange rate was replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the exchange rate may have been replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cashier passwords were replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cashier passwords may have been replaced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialComm</name>
    <message>
        <source>Open the serial port error<byte value="xd"/>
This serial does not exist or occupied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadDownDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current package:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total package:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlLabelFile</name>
    <message>
        <source>its pictures hold more than %1 dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its elements are nested deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: its XML ends at line %1 before the label does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a label file: its XML could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a label file: %1 (line %2, column %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no &lt;Label&gt; element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a label file: its root element is &lt;%1&gt;, not &lt;Labels&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 drawn item it cannot show (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 drawn items it cannot show (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 more label, whose drawn items it puts on one label with the first one&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more labels, whose drawn items it puts on one label with the first one&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 element it does not read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 elements it does not read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQAboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WJB1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build 2020.11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ Scale Systems Co., Ltd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.zqscale.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQCommucationProcess</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing DLL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Send Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Plu Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update PLU Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear PLU data Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update MSG Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Ad Info Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Price fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Hotkey fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Message fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Ad Header fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Ad Tail fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale claims more sales records than a scale holds (at most %1); none was uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Scale Data fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Vender Password fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label is too large for the scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Label-D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Label-D0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font files %1 could not be made in %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Firmware fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font file %1 could not be made again (%2); it was not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font file %1 is too large: the scale takes at most %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Scale Config fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings of the scale do not fit their fields and were not taken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Scale Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format of %1 cannot be sent to the scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of %1 cannot be sent to the scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Scale Config fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Scale Config Finsh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad CustomBar Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Weight Unit fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exchange Rate fail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQCommunicationConfig</name>
    <message>
        <source>Communication Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BaudRate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale No./IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the correct IP adress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port not recognized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the name of a serial port: a serial port is named COM..., tty... or /dev/...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a baud rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQComponGraphicsItem</name>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content per 100g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NRV%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQGraphicsScene</name>
    <message>
        <source>Nutrition name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WJY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to WJB series label scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZQNewDialog</name>
    <message>
        <source>Custom Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Hight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is no whole number of millimetres: it must be between 30mm and 56mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width must be between 30mm and 56mm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height &quot;%1&quot; is no whole number of millimetres: it must be between 15mm and 140mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hight must be between 15mm and 140mm!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::UploadDownDlg</name>
    <message>
        <source>Download Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label upload was cancelled: the label being edited is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font download was cancelled after its last part was sent: the scale may have taken the font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font download was cancelled: the font did not reach the scale (%1 of %2 parts were sent).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font download was cancelled: the font did not reach the scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label download was cancelled: nothing of it reached the scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label download was cancelled. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total package:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::ZQCommucationProcess</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL File missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Send Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label is too large for the scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Label Data Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label on the scale is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label on the scale cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UploadLabel Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get BG Data Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font file %1 could not be made (%2); it was not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Font Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>create font[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download font[%1]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
