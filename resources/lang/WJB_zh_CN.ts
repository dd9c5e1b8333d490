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
    <name>HotkeyFile</name>
    <message>
        <source>The file name does not lead into the work directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than a hotkey file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends after %1 of %2 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not an LF code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputFileNameDlg</name>
    <message>
        <source>Please input file name：</source>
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
        <source>Input file name</source>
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
    <name>LabelFileReader</name>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be resolved as a label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a label file the manager can read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a label the scale cannot take</source>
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
    <name>LoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was not opened: %2.
The scale table is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines past its %1 rows, not all of them read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines past its %1 rows: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines with fields past the twelve of a line: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds more than the scale table shows (%2). Saving writes the table only, and that would be lost. Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WJB1000 Files (*.WJB *.L32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WJB1000 File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WJB1000 Files (*.WJB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click to select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name of department(&lt;20 Chinese characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name of scale (&lt;20 Chinese characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select label format from the table on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU file (*.TXP) from the table on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select hotkey file (*.key) from the table on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale list holds each cell on one line: the tabs and line breaks given to row %1, &quot;%2&quot; became blanks, as the file holds them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a tab or a line break, which the scale list cannot hold; row %2, &quot;%3&quot; keeps what it named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload (scale function settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (scale function settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (cashier passwords)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>job %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot start now: &quot;%2&quot; is running on the scales. Give it again when that has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Sales records read from the scales will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was not read: %2.
Sales are stored without department rates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files (*.Hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to regenerate the font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font files %1 could not be made in %2 (%3).
They are not sent: the scales keep the fonts they have, and the download shows them as failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key overrides of the sales database were not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label is too large for the scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainWindow</source>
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
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale set function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale connection test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download plu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update plu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload sales records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale detail query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change system password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cashier password setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plu File is Null.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PLU file %1 cannot be read; the hotkey sheet is not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a job on one scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the font creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled &quot;%1&quot; waits until &quot;%2&quot; has ended</source>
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
    <name>PasswordCipher</name>
    <message>
        <source>the password holds characters the file cannot keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cipher key is not valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluTextFile</name>
    <message>
        <source>field %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no LF code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printpreview</name>
    <message>
        <source>Printpreview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portriat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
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
    <name>SaleDetailQueryDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaleTime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LFCode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScaleIP：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU Name：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Detail Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily settlement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebate(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TickNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF code: &quot;%1&quot; is not a whole number. Give whole numbers for the range, or leave it empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Files (*.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the sales lines...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Excel Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalesDatabase</name>
    <message>
        <source>The sales database %1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sales database %1 could not be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its tables are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sales database %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalesUploadIntake</name>
    <message>
        <source>the sales database cannot store them (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sales database cannot be opened (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the upload ended before the records were committed</source>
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
    <name>ScaleListFile</name>
    <message>
        <source>it is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not a line of a scale list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists no scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleListModel</name>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale No./Scale IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label(D0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label(D1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU update file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scalefunsetting</name>
    <message>
        <source>Paper type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package torlance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total price precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: 2.445-&gt;2.5&amp;2.444-&gt;2.4
2~4: Reserved
5: 2.45-&gt;2.5&amp;2.44-&gt;2.4
6: 2.46-&gt;2.5&amp;2.45-&gt;2.4
7: 2.47-&gt;2.5&amp;2.46-&gt;2.4
8: 2.48-&gt;2.5&amp;2.47-&gt;2.4
9: 2.49-&gt;2.5&amp;2.48-&gt;2.4
10: All round off
11: 1.00~1.24-&gt;1.00&amp;1.25~1.74-&gt;1.50&amp;1.75~2.0-&gt;2.00
12~19: 2.4X-&gt;2.5 , X=(12~19)-10
20: 2.41-&gt;2.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode print method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long screen, old keyboard, exit and print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long screen, old keyboard, not exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long screen, new keyboard, exit and print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long screen, new keyboard, not Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Screen, old Keyboard, exit and print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square screen, old keyboard, not exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square screen, new keyboard, exit and print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square screen, new keyboard, not exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0: Long screen, old keyboard, exit and print
1: Long screen, old keyboard, not exit
2: Long screen, new keyboard, exit and print
3: Long screen, new keyboard, not Exit
4: Square Screen, old Keyboard, exit and print
5: Square screen, old keyboard, not exit
6: Square screen, new keyboard, exit and print
7: Square screen, new keyboard, not exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0:Close
Others: Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight brightness  level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0:Full bright 
4:darkest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow print zero weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep time(Minute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0:Close
Others: Sleep time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticket &amp;&amp; PLU name align type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale date adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable by-weight &amp;&amp; by-piece label type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable by-weight &amp;&amp; by-piece barcode type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All by-weight label type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All weighing barcode type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All by piece label type </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All by-piece barcode type </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print weight unit of unit price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print discount mark line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use extended hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto adjust PLU name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print weight unit of weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use original price in barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use new shelf time mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use message 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total price discount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No print EAN-13 barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount PLU belongs to Department23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No print after price change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use extended shelf time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-on paper picking detect by default </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow print zero price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show unit in total price &amp;&amp; unit price column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power-on auto print by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long press [Price] to enable permanently change price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close permanently change price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close allow specify total Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close print zero weight price label </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale send weight from serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close print price Prefix on label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Number + Total price and print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label print month in English abbreviations </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price by auto transformation from KG to 500g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print custom ticket content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 times the weight in the barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off display time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off the function of  ticket accumulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update with computer time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No gap label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0:Fastest
1
2
3
4
5
6
7:Slowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*Paper exit position fine-tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*Horizontal offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 99 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 101 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 103 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 102 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 104 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 105 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 106 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 107 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 110 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 108 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode 109 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock system function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock account function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock PLU button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock discount button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock change price button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock tare button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only hotkeys can be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of the entries of its list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a custom barcode format the scale can print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a label type of its list, or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1] must be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings of %1 do not fit their fields and were not taken; the fields show their defaults:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar code format is incorrect, please re-enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of [%1] can not be greater than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of fields in the current barcode format [%1] cannot be greater than [%2],Note: 0..9 each bit counts as one field, and the others are consecutively counted as one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scale cannot print [%1] in a custom barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decimals of [%1] can not be greater than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ini File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WJB1000 Files (*.cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ini Files(*.cfg *.ini);;All File(*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was not imported: %2
The settings shown are left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no scale function settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale set function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic setting1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic setting2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight/Quantity Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L: LF Code (6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I: Code (10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P: Total Price (7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D: Department (3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U: Unit Price (7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R: Rebate (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W: Weight or Quantity (6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C: Check (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0..9: Constant (3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J: Check 2(1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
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
    <name>SetpwdDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Two inputs are inconsistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This password cannot be stored: use only letters, digits and signs of the Western European character set (Latin-1). The password was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrictSpinBox</name>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3 and was not taken; the box keeps %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadDownDlg</name>
    <message>
        <source>Upload PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Department info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Department info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Nutrition Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload PLU Model Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Ad Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Scale Config Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Scale Config Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download  Vender Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was cancelled. %2</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>UserDelegate</name>
    <message>
        <source>A cashier name is at most %1 characters, as the scale holds it. What was typed was not taken; the cell keeps its name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserIDDelegate</name>
    <message>
        <source>A cashier password is at most six digits (0 to 9). What was typed was not taken; the cell keeps its password.</source>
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
    <name>ZQCashier_passwordDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is six digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cashier password setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cashier passwords could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; has %3 characters; the scale takes at most %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the password is not up to six digits (0 to 9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved or sent: the scale cannot take these cashier values.
%1
Change them here, then DownLoad again.</source>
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
    <name>ZQCreateFontDialog</name>
    <message>
        <source>Create Font</source>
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
</context>
<context>
    <name>ZQDownloadDataSelectDlg</name>
    <message>
        <source>PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label-D0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label-D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-byte font(eg.English)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-byte font(eg.Chinese)-LFZK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User weight unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory parameter setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange rate setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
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
    <name>ZQtestconnectionDialog</name>
    <message>
        <source>upload
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload plu
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload plu end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update plu
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update plu end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Department information
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Department information end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Nutrient elements
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Nutrient elements end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download hotkey
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download hotkey end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload plu model
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload plu model end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Nutrition information
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Nutrition information end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Advertising information
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Advertising information end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download msg information
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download msg information end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Firmware
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Firmware end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload Transaction information
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload Transaction information end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update price
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update price end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload scale config
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload scale config end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload single scale config
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload signle scale config end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download scale config
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download scale config end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download label D0
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download label D0 end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download label D1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download label D1 end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download WJB data
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download WJB data end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download weight unit
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download weight unit end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 8*16.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 8*16.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 8*24.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 8*24.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 16*32.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 16*32.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 12*24.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 12*24.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 8H16.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 8H16.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 16H16.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 16H16.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Other.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download Other.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 24L24.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 24L24.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 12L24.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download 12L24.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download HZWORD.font
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download HZWORD.font end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory param set success
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download  Vender password
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNDEFINE
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNDEFINE end
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale NO./Scale IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Firmware fail
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Fail
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect Fail...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fail
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start At:%1 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label file D0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label file D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU update file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hotkey file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: no %1 is named for this scale
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1 %2: %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not in the work directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey file %1 assigns no key. Sending it clears every hotkey of the scale %2 (%3). Send it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it assigns no key, and clearing the scale&apos;s hotkeys was not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent to this scale
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent to this scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the sales database cannot be opened, records are not stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: a sale record could not be stored in the sales database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not everything asked was sent
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Connect:%1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored %1 of %2 sales records
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, cut short: %1 sales records received, %2 of them stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These scales got only part of it:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These scales did not get it:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was cancelled. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZqSetHotKey</name>
    <message>
        <source>Name   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background cc    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Code            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font              </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import PLU HotKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Auto Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load plu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use page2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel page2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checkall(Ctrl+A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey file %1 cannot be read: %2.
The file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key is selected. Click the key to change first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PLU has the LF code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.bmp *.jpg *.pbm *.pgm *.png *.ppm *.xbm *.xpm);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2; the keys are left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 is too large for a key (at most %2 x %2 pixels); the keys are left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 cannot be read; the keys are left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (LF code %2), hotkey %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These PLUs share their hotkey with a later PLU and are on no key:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create File fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save hotkey File success.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZqsethotkeyLoadPLUdialog</name>
    <message>
        <source>PLU Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LF Code</source>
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
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preferencesDialog</name>
    <message>
        <source>Quantity type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>currency symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU decimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common items </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight unit name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-byte font(e.g.English)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-byte font（eg.Chinese）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 24x24 format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set label scale fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set auto upload &amp;download time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour:Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute:second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload sales records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name displayed on the scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is shown as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings of %1 do not fit their fields and are shown as below; OK stores what is shown.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
