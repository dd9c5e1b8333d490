<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoundedFile</name>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>it is larger than a file of its kind can be (at most %1 bytes)</source>
        <translation>它超过了此类文件的最大大小（最多 %1 字节）</translation>
    </message>
    <message>
        <source>it has more lines than a file of its kind holds (at most %1)</source>
        <translation>它的行数超过了此类文件的容量（最多 %1 行）</translation>
    </message>
    <message>
        <source>its line %1 is longer than a line of its kind can be (at most %2 bytes)</source>
        <translation>它的第 %1 行超过了此类行的最大长度（最多 %2 字节）</translation>
    </message>
    <message>
        <source>it changed while it was read; another program may still be writing it</source>
        <translation>读取时它发生了变化；可能有其他程序仍在写入它</translation>
    </message>
    <message>
        <source>its last line, line %1, has no line end: the file is cut short or still being written</source>
        <translation>它的最后一行（第 %1 行）没有行结束符：文件被截短或仍在写入</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>它是%1，不是文件</translation>
    </message>
</context>
<context>
    <name>CompoundFileReader</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>The compound file has a broken sector chain.</source>
        <translation>复合文件的扇区链已损坏。</translation>
    </message>
    <message>
        <source>The compound file has a looping sector chain.</source>
        <translation>复合文件的扇区链出现循环。</translation>
    </message>
    <message>
        <source>A stream of the compound file is shorter than its size.</source>
        <translation>复合文件中的一个流比其声明的大小短。</translation>
    </message>
    <message>
        <source>The file is not a compound file.</source>
        <translation>该文件不是复合文件。</translation>
    </message>
    <message>
        <source>The compound file has an unsupported header.</source>
        <translation>复合文件的文件头不受支持。</translation>
    </message>
    <message>
        <source>The compound file is truncated.</source>
        <translation>复合文件不完整。</translation>
    </message>
    <message>
        <source>The compound file has a bad sector table.</source>
        <translation>复合文件的扇区表已损坏。</translation>
    </message>
    <message>
        <source>The compound file has no root storage.</source>
        <translation>复合文件没有根存储。</translation>
    </message>
    <message>
        <source>The compound file&apos;s mini stream is larger than the file.</source>
        <translation>复合文件的小流大于文件本身。</translation>
    </message>
    <message>
        <source>The compound file has no stream &quot;%1&quot;.</source>
        <translation>复合文件中没有流“%1”。</translation>
    </message>
    <message>
        <source>The stream &quot;%1&quot; is larger than the file.</source>
        <translation>流“%1”大于文件本身。</translation>
    </message>
    <message>
        <source>The stream &quot;%1&quot; is shorter than its size.</source>
        <translation>流“%1”比其声明的大小短。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 is too large to open as a workbook (at most %2 bytes).</source>
        <translation>文件 %1 太大，无法作为工作簿打开（最多 %2 字节）。</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>its folder does not exist</source>
        <translation>它所在的文件夹不存在</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>无法创建它的锁文件 %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made: %2</source>
        <translation>无法创建它的锁文件 %1：%2</translation>
    </message>
    <message>
        <source>%1 (process %2) keeps it locked</source>
        <translation>%1（进程 %2）锁定着它</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>另一个程序锁定着它</translation>
    </message>
    <message>
        <source>its lock %1 is %2</source>
        <translation>它的锁 %1 是%2</translation>
    </message>
    <message>
        <source>its lock&apos;s helper file %1 is %2</source>
        <translation>它的锁的辅助文件 %1 是%2</translation>
    </message>
    <message>
        <source>%1 to %2, which is %3</source>
        <translation>%1，指向 %2，它是%3</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>一个文件</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>The file %1 has been changed by someone else since it was saved here.</source>
        <translation>文件 %1 在此处保存之后已被他人更改。</translation>
    </message>
    <message>
        <source>The file %1 has been changed by someone else since it was opened.</source>
        <translation>文件 %1 在打开之后已被他人更改。</translation>
    </message>
    <message>
        <source>Saving replaces that version with what this window shows.</source>
        <translation>保存将用此窗口显示的内容替换该版本。</translation>
    </message>
    <message>
        <source>The file %1 is no longer there: it was removed or renamed since it was saved here.</source>
        <translation>文件 %1 已不存在：在此处保存之后它被删除或重命名了。</translation>
    </message>
    <message>
        <source>The file %1 is no longer there: it was removed or renamed since it was opened.</source>
        <translation>文件 %1 已不存在：在打开之后它被删除或重命名了。</translation>
    </message>
    <message>
        <source>Saving makes it anew with what this window shows.</source>
        <translation>保存将用此窗口显示的内容重新创建它。</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>仍要保存吗？</translation>
    </message>
</context>
<context>
    <name>LocalText</name>
    <message>
        <source>its line %1 holds the byte %2 at position %3, which is no UTF-8 text; settings files are read as UTF-8</source>
        <translation>其第 %1 行在位置 %3 含有字节 %2，它不是 UTF-8 文本；设置文件按 UTF-8 读取</translation>
    </message>
    <message>
        <source>its line %1 holds the byte %2 at position %3, which is no %4 text; the program reads text files in the encoding of its locale (%4) and keeps their bytes as they are: run it under a locale of the file&apos;s encoding, or convert the file to %4 (for example with iconv)</source>
        <translation>其第 %1 行在位置 %3 含有字节 %2，它不是 %4 文本；程序按其区域设置的编码（%4）读取文本文件，并原样保留其字节：请在与该文件编码相同的区域设置下运行程序，或把文件转换为 %4（例如用 iconv）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the character U+%2, which the encoding of the program&apos;s locale (%3) cannot write; run the program under a locale whose encoding has it (UTF-8 has every character)</source>
        <translation>“%1”含有字符 U+%2，程序区域设置的编码（%3）无法写入该字符；请在编码含有该字符的区域设置下运行程序（UTF-8 含有所有字符）</translation>
    </message>
</context>
<context>
    <name>OneLineGuard</name>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>OneLineText</name>
    <message>
        <source>&quot;%1&quot; holds its text on one line: the tabs, line breaks and zero characters given to it became blanks.</source>
        <translation>“%1”的文本只占一行：输入其中的制表符、换行符和零字符已变为空格。</translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>a symbolic link</source>
        <translation>符号链接</translation>
    </message>
    <message>
        <source>a symbolic link that leads nowhere</source>
        <translation>无指向目标的符号链接</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO（命名管道）</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>PluApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
</context>
<context>
    <name>PluClock</name>
    <message>
        <source>The computer&apos;s clock was not set: this program lacks the right to change it.</source>
        <translation>未设置电脑时钟：本程序没有修改时钟的权限。</translation>
    </message>
    <message>
        <source>The computer&apos;s clock was not set: %1</source>
        <translation>未设置电脑时钟：%1</translation>
    </message>
</context>
<context>
    <name>PluEngine</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Not looking for the scale.</source>
        <translation>已停止查找秤。</translation>
    </message>
    <message>
        <source>Upload stopped: the link was lost after %1 of %2 records. The sheet holds only those, so it is not a complete copy of the scale&apos;s PLUs.</source>
        <translation>上传已停止：在 %2 条记录中的第 %1 条之后连接中断。表格中只有这些记录，并不是秤中 PLU 的完整副本。</translation>
    </message>
    <message>
        <source>Download stopped: the link was lost after %1 of %2 records. %3 Download the sheet again when the link is back.</source>
        <translation>下载已停止：在 %2 条记录中的第 %1 条之后连接中断。%3连接恢复后请重新下载表格。</translation>
    </message>
    <message>
        <source>Pair failed: the link was lost before the scale took the date and time.</source>
        <translation>对时失败：秤收到日期和时间之前连接已中断。</translation>
    </message>
    <message>
        <source>Not looking for the scale: the port cannot be opened. Choose one in Serial Set.</source>
        <translation>已停止查找秤：无法打开串口。请在“串口设置”中选择串口。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Connecting the scale.</source>
        <translation>正在连接秤。</translation>
    </message>
    <message>
        <source>The Scale is connected.</source>
        <translation>秤已连接。</translation>
    </message>
    <message>
        <source>Pair successful.</source>
        <translation>对时成功。</translation>
    </message>
    <message>
        <source>UpLoading Mode</source>
        <translation>上传模式</translation>
    </message>
    <message>
        <source>Stop downloading!</source>
        <translation>已停止下载！</translation>
    </message>
    <message>
        <source>Download successful.</source>
        <translation>下载成功。</translation>
    </message>
    <message>
        <source>Upload successful.</source>
        <translation>上传成功。</translation>
    </message>
    <message>
        <source>Downloading No.</source>
        <translation>正在下载第</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数</translation>
    </message>
    <message>
        <source>The scale sent PLU number %1, outside 1 to %2.</source>
        <translation>秤发送的 PLU 编号 %1 不在 1 到 %2 之间。</translation>
    </message>
    <message>
        <source>Uploading No.</source>
        <translation>正在上传第</translation>
    </message>
    <message>
        <source>Data errors.</source>
        <translation>数据有错误。</translation>
    </message>
    <message>
        <source>Downloading Business Name</source>
        <translation>正在下载店名</translation>
    </message>
    <message>
        <source>This sheet holds an upload that stopped after %1 of %2 records.</source>
        <translation>此表格中是一次在 %2 条记录中的第 %1 条之后停止的上传。</translation>
    </message>
    <message>
        <source>The workbook this sheet was opened from had filled rows past the PLU table (%1), which the sheet dropped.</source>
        <translation>打开此表格的工作簿在 PLU 表之外还有已填写的行（%1 行），表格已将其舍弃。</translation>
    </message>
    <message>
        <source>A download now sends the PLUs that the sheet has no data for as empty records: the scale would lose up to %1 of its PLUs.</source>
        <translation>现在下载会把表格中没有数据的 PLU 作为空记录发送：秤最多会丢失 %1 个 PLU。</translation>
    </message>
    <message>
        <source>Download anyway?</source>
        <translation>仍要下载吗？</translation>
    </message>
    <message>
        <source>Upload stopped after %1 of %2 records: the link was there, but %3. The sheet holds only those, so it is not a complete copy of the scale&apos;s PLUs.</source>
        <translation>上传在 %2 条记录中的第 %1 条之后停止：连接正常，但%3。表格中只有这些记录，并不是秤中 PLU 的完整副本。</translation>
    </message>
    <message>
        <source>Download stopped after %1 of %2 records: the link was there, but %3. %4</source>
        <translation>下载在 %2 条记录中的第 %1 条之后停止：连接正常，但%3。%4</translation>
    </message>
    <message>
        <source>Pair failed: the link was there, but %1. The scale did not take the date and time.</source>
        <translation>对时失败：连接正常，但%1。秤没有接收日期和时间。</translation>
    </message>
    <message>
        <source>the scale answered %1, which is no answer to the frame sent</source>
        <translation>秤回答了 %1，这不是对所发送帧的应答</translation>
    </message>
    <message>
        <source>the scale asked for the same frame again %1 times</source>
        <translation>秤 %1 次要求重发同一帧</translation>
    </message>
    <message>
        <source>the scale&apos;s answers were garbled</source>
        <translation>秤的应答已损坏</translation>
    </message>
    <message>
        <source>the scale answered %1 to the date and time</source>
        <translation>秤对日期和时间回答了 %1</translation>
    </message>
    <message>
        <source>the record after PLU %1 came with a wrong check word each time</source>
        <translation>PLU %1 之后的记录每次的校验码都错误</translation>
    </message>
    <message>
        <source>the business name came with a wrong check word each time</source>
        <translation>店名每次的校验码都错误</translation>
    </message>
    <message>
        <source>A download to the scale is running: %1 of %2 records sent. Closing stops it here. %3

Stop the download and close?</source>
        <translation>正在向秤下载：已发送 %2 条记录中的 %1 条。关闭会在此处停止下载。%3

停止下载并关闭吗？</translation>
    </message>
    <message>
        <source>The scale&apos;s PLUs are as they were; the business name may have reached it.</source>
        <translation>秤中的 PLU 保持原样；店名可能已经送达。</translation>
    </message>
    <message>
        <source>The scale&apos;s PLUs are as they were.</source>
        <translation>秤中的 PLU 保持原样。</translation>
    </message>
    <message>
        <source>The scale holds the business name and all %1 PLUs of the sheet.</source>
        <translation>秤现在保存着表格中的店名和全部 %1 个 PLU。</translation>
    </message>
    <message>
        <source>The scale holds the business name of the sheet</source>
        <translation>秤现在保存着表格中的店名</translation>
    </message>
    <message>
        <source>The scale holds the business name and PLUs 1 to %1 of the sheet</source>
        <translation>秤现在保存着表格中的店名和第 1 到 %1 个 PLU</translation>
    </message>
    <message>
        <source>; PLU %1 may have reached it too</source>
        <translation>；第 %1 个 PLU 可能也已送达</translation>
    </message>
    <message>
        <source>; its PLU %1 is as it was</source>
        <translation>；其第 %1 个 PLU 保持原样</translation>
    </message>
    <message>
        <source>; its PLUs %1 to %2 are as they were</source>
        <translation>；其第 %1 到 %2 个 PLU 保持原样</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the end of a sentence made of parts</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>an upload from the scale (%1 of %2 records received)</source>
        <translation>从秤上传（已收到 %1 / %2 条记录）</translation>
    </message>
    <message>
        <source>a download to the scale (%1 of %2 records sent)</source>
        <translation>下载到秤（已发送 %1 / %2 条记录）</translation>
    </message>
    <message>
        <source>the sending of the date and time to the scale</source>
        <translation>向秤发送日期和时间</translation>
    </message>
    <message>
        <source>An upload from the scale is running: %1 of %2 records received. Closing stops it, and the sheet holds only those records.

Stop the upload and close?</source>
        <translation>正在从秤上传：已收到 %1 / %2 条记录。关闭将停止上传，表中只保留这些记录。

停止上传并关闭吗？</translation>
    </message>
    <message>
        <source>The date and time are being sent to the scale. Closing stops it, and the scale may not take them.

Stop and close?</source>
        <translation>正在向秤发送日期和时间。关闭将停止发送，秤可能无法接收。

停止并关闭吗？</translation>
    </message>
    <message>
        <source>%1: %2 is running. Try again when it has ended.</source>
        <translation>%1：正在进行%2。请在其结束后再试。</translation>
    </message>
    <message>
        <source>The download was not started</source>
        <translation>下载未开始</translation>
    </message>
    <message>
        <source>The upload was not started</source>
        <translation>上传未开始</translation>
    </message>
    <message>
        <source>The date and time were not sent</source>
        <translation>日期和时间未发送</translation>
    </message>
</context>
<context>
    <name>PluReadProgress</name>
    <message>
        <source>Opening %1...</source>
        <translation>正在打开 %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PluTextFile</name>
    <message>
        <source>Cell %1 holds a character a text file cannot hold (%2, character %3 of its text). Change the cell, or save the sheet as an Excel workbook.</source>
        <translation>单元格 %1 含有文本文件无法保存的字符（%2，其文本的第 %3 个字符）。请修改该单元格，或将工作表保存为 Excel 工作簿。</translation>
    </message>
</context>
<context>
    <name>ProgramTranslation</name>
    <message>
        <source>The translation file %1 for the language %2 is missing or cannot be read: the texts stay in English.</source>
        <translation>语言 %2 的翻译文件 %1 缺失或无法读取：文本保持为英文。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which leads nowhere</source>
        <translation>它是指向 %1 的符号链接，而该目标不存在</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which is %2</source>
        <translation>它是指向 %1 的符号链接，而该目标是%2</translation>
    </message>
    <message>
        <source>it was replaced while it was written</source>
        <translation>写入期间它被替换了</translation>
    </message>
</context>
<context>
    <name>SerialComm</name>
    <message>
        <source>Open the serial port error<byte value="xd"/>
This serial does not exist or occupied</source>
        <translation>打开串口出错<byte value="xd"/>
该串口不存在或已被占用</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>it was not read, as %1; the default settings are used</source>
        <translation>未读取它，因为%1；使用默认设置</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: %2; the default settings are used.</source>
        <translation>未读取设置文件 %1：%2；使用默认设置。</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>无法读取它：%1</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, whose line %2 is neither a group, a key nor a comment</source>
        <translation>它是指向 %1 的符号链接，其第 %2 行既不是组、键，也不是注释</translation>
    </message>
    <message>
        <source>no temporary folder could be made</source>
        <translation>无法创建临时文件夹</translation>
    </message>
    <message>
        <source>a temporary copy could not be written: %1</source>
        <translation>无法写入临时副本：%1</translation>
    </message>
    <message>
        <source>the settings could not be put together</source>
        <translation>无法组合这些设置</translation>
    </message>
    <message>
        <source>the settings would make it larger than a file of its kind can be (at most %1 bytes)</source>
        <translation>这些设置会使它超过此类文件的最大大小（最多 %1 字节）</translation>
    </message>
    <message>
        <source>the setting %1 holds a character past U+FFFF, which a settings file cannot hold</source>
        <translation>设置 %1 含有 U+FFFF 以外的字符，设置文件无法保存该字符</translation>
    </message>
</context>
<context>
    <name>SettingsNotice</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Settings cannot be stored: %1

Changes to the settings will be lost when the program ends.</source>
        <translation>无法保存设置：%1

程序结束时对设置的更改将会丢失。</translation>
    </message>
    <message>
        <source>The settings were not stored: %1</source>
        <translation>设置未保存：%1</translation>
    </message>
</context>
<context>
    <name>TextLengthGuard</name>
    <message>
        <source>%1 holds at most %2 characters: a text of %3 characters was not taken, and it keeps what it held.</source>
        <translation>%1 最多容纳 %2 个字符：%3 个字符的文本未被接受，其内容保持不变。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>TfrmCommPort</name>
    <message>
        <source>Open Port</source>
        <translation>打开串口</translation>
    </message>
    <message>
        <source>Comm Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>串口：</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>数据格式：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The port was not changed: %1 is running. Change it when it has ended.</source>
        <translation>端口未更改：正在进行%1。请在其结束后再更改。</translation>
    </message>
</context>
<context>
    <name>TfrmDateTime</name>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Date And Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The scale&apos;s date and time were set to %1, the time shown; the computer&apos;s clock was not changed.</source>
        <translation>秤的日期和时间已设为显示的时间 %1；计算机的时钟未更改。</translation>
    </message>
    <message>
        <source>The scale is sent the date and time shown, %1.</source>
        <translation>向秤发送显示的日期和时间 %1。</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>UpLoad</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>对时</translation>
    </message>
    <message>
        <source>Serial Set</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下画线</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source> Thin  </source>
        <translation> 细  </translation>
    </message>
    <message>
        <source> Medium</source>
        <translation> 中等</translation>
    </message>
    <message>
        <source> Thick </source>
        <translation> 粗 </translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>边框线颜色</translation>
    </message>
    <message>
        <source>Set border</source>
        <translation>设置边框线</translation>
    </message>
    <message>
        <source>Linking......</source>
        <translation>正在连接......</translation>
    </message>
    <message>
        <source> PRS Formular</source>
        <translation> PRS 表格</translation>
    </message>
    <message>
        <source> RS Formular</source>
        <translation> RS 表格</translation>
    </message>
    <message>
        <source> (incomplete upload)</source>
        <translation>（上传不完整）</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Save the current form?</source>
        <translation>是否保存当前表格？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Excel File(*.xls)</source>
        <translation>Excel 文件(*.xls)</translation>
    </message>
    <message>
        <source>Excel workbooks cannot be opened by this program.</source>
        <translation>本程序无法打开 Excel 工作簿。</translation>
    </message>
    <message>
        <source>the sheet </source>
        <translation>工作表 </translation>
    </message>
    <message>
        <source>the sheets </source>
        <translation>工作表 </translation>
    </message>
    <message>
        <source> and </source>
        <translation> 以及 </translation>
    </message>
    <message>
        <source>1 more sheet of the workbook that was not opened</source>
        <translation>工作簿中另外 1 个未打开的工作表</translation>
    </message>
    <message>
        <source>%1 more sheets of the workbook that were not opened</source>
        <translation>工作簿中另外 %1 个未打开的工作表</translation>
    </message>
    <message>
        <source>Only the PLU table of the sheet &quot;%1&quot; is saved to &quot;%2&quot;; %3 will not be in the file.

Save anyway?</source>
        <translation>只有工作表“%1”中的 PLU 表格会保存到“%2”；%3 不会保存在文件中。

仍然保存吗？</translation>
    </message>
    <message>
        <source>Excel workbooks cannot be saved by this program.</source>
        <translation>本程序无法保存 Excel 工作簿。</translation>
    </message>
    <message>
        <source>Formulas were saved as their values.</source>
        <translation>公式已按其计算结果保存。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数</translation>
    </message>
    <message>
        <source>%1 of the %2 pasted rows did not fit below the last row (%3) and were left out.</source>
        <translation>粘贴的 %2 行中有 %1 行超出最后一行（%3），未粘贴。</translation>
    </message>
    <message>
        <source>%1 of the %2 pasted columns did not fit right of the last column (%3) and were left out.</source>
        <translation>粘贴的 %2 列中有 %1 列超出最后一列（%3），未粘贴。</translation>
    </message>
    <message>
        <source>%1 cells are protected and were left unchanged.</source>
        <translation>%1 个单元格受保护，未作更改。</translation>
    </message>
    <message>
        <source>it holds no worksheet.</source>
        <translation>其中没有工作表。</translation>
    </message>
    <message>
        <source>The file %1 was not opened: %2
The sheets are left as they were.</source>
        <translation>未打开文件 %1：%2
工作表保持原样。</translation>
    </message>
    <message>
        <source>in the PLU table&apos;s headings and row labels (rows 1 to 3, column A)</source>
        <translation>位于 PLU 表格的标题和行标签中（第 1 到 3 行，A 列）</translation>
    </message>
    <message>
        <source>outside the PLU table (columns A to H, rows 1 to 268)</source>
        <translation>位于 PLU 表格（A 到 H 列，第 1 到 268 行）之外</translation>
    </message>
    <message>
        <source> (incomplete workbook)</source>
        <translation>（工作簿不完整）</translation>
    </message>
    <message>
        <source>%1 of the %2 pasted rows did not fit the selection and were left out.</source>
        <translation>粘贴的 %2 行中有 %1 行超出所选区域，未粘贴。</translation>
    </message>
    <message>
        <source>%1 of the %2 pasted columns did not fit the selection and were left out.</source>
        <translation>粘贴的 %2 列中有 %1 列超出所选区域，未粘贴。</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3; &quot;%4&quot; was not entered, the cell keeps what it held.</source>
        <translation>%1 只接受 %2 到 %3 的整数；“%4”未输入，单元格保留原值。</translation>
    </message>
    <message>
        <source>the formulas of the PLU table, whose values are saved instead</source>
        <translation>PLU 表格中的公式（改为保存其计算结果）</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; holds %2. Such cells are not shown and will not be saved.</source>
        <translation>工作表“%1”有 %2。这类单元格不会显示，也不会保存。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>the sheet %1 the file holds now</source>
        <translation>文件现有的工作表 %1</translation>
    </message>
    <message>
        <source>the sheets %1 the file holds now</source>
        <translation>文件现有的工作表 %1</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>仍要保存吗？</translation>
    </message>
    <message>
        <source>What it holds now could not be read: %1</source>
        <translation>无法读取它现有的内容：%1</translation>
    </message>
    <message>
        <source>Serial(&amp;S)</source>
        <translation>串口(&amp;S)</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; holds %2, which this program neither shows nor saves.</source>
        <translation>工作表“%1”含有%2，本程序既不显示也不保存它们。</translation>
    </message>
    <message numerus="yes">
        <source>The sheet &quot;%1&quot; holds %n filled cell outside columns A to H, rows 1 to 268, which is not shown.</source>
        <translation>
            <numerusform>工作表“%1”在 A 至 H 列、第 1 至 268 行之外有 %n 个已填单元格，它们不会显示。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sheet &quot;%1&quot; holds %n filled cells outside columns A to H, rows 1 to 268, which are not shown.</source>
        <translation>
            <numerusform>工作表“%1”在 A 至 H 列、第 1 至 268 行之外有 %n 个已填单元格，它们不会显示。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell with TRUE, FALSE or an error value</source>
        <translation>
            <numerusform>%n 个含 TRUE、FALSE 或错误值的单元格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells with TRUE, FALSE or an error value</source>
        <translation>
            <numerusform>%n 个含 TRUE、FALSE 或错误值的单元格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n filled cell</source>
        <translation>
            <numerusform>%n 个已填单元格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n filled cells</source>
        <translation>
            <numerusform>%n 个已填单元格</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note</source>
        <translation>
            <numerusform>%n 个批注</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n 个批注</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture or drawing</source>
        <translation>
            <numerusform>%n 个图片或绘图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures or drawings</source>
        <translation>
            <numerusform>%n 个图片或绘图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n merged area</source>
        <translation>
            <numerusform>%n 个合并区域</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n merged areas</source>
        <translation>
            <numerusform>%n 个合并区域</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hyperlink</source>
        <translation>
            <numerusform>%n 个超链接</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hyperlinks</source>
        <translation>
            <numerusform>%n 个超链接</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n validation</source>
        <translation>
            <numerusform>%n 个数据有效性规则</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n validations</source>
        <translation>
            <numerusform>%n 个数据有效性规则</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conditional format</source>
        <translation>
            <numerusform>%n 个条件格式</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conditional formats</source>
        <translation>
            <numerusform>%n 个条件格式</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name defined in the workbook</source>
        <translation>
            <numerusform>%n 个工作簿中定义的名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names defined in the workbook</source>
        <translation>
            <numerusform>%n 个工作簿中定义的名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sheet &quot;%1&quot; holds %n filled cell %2. It is not shown and will not be saved.</source>
        <translation>
            <numerusform>工作表“%1”有 %n 个已填单元格%2。它们不会显示，也不会保存。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sheet &quot;%1&quot; holds %n filled cells %2. They are not shown and will not be saved.</source>
        <translation>
            <numerusform>工作表“%1”有 %n 个已填单元格%2。它们不会显示，也不会保存。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sheet &quot;%1&quot; holds %n filled cell %2. The table&apos;s own texts replace it, and it will not be saved.</source>
        <translation>
            <numerusform>工作表“%1”有 %n 个已填单元格%2。表格自身的文字将取代它们，它们不会保存。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sheet &quot;%1&quot; holds %n filled cells %2. The table&apos;s own texts replace them, and they will not be saved.</source>
        <translation>
            <numerusform>工作表“%1”有 %n 个已填单元格%2。表格自身的文字将取代它们，它们不会保存。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The sheet &quot;%1&quot; holds %n filled cells the PLU table does not keep: %2 %3, which the table&apos;s own texts replace, and %4 %5, which the window does not show. They will not be saved.</source>
        <translation>
            <numerusform>工作表“%1”有 %n 个 PLU 表格不保留的已填单元格：%2 个%3，将被表格自身的文字取代；%4 个%5，窗口不显示。它们都不会保存。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 outside the PLU table (columns A to H, rows 1 to 268)</source>
        <translation>位于 PLU 表格（A 到 H 列，第 1 到 268 行）之外的%1</translation>
    </message>
    <message>
        <source>%1 the workbook held in the PLU table&apos;s headings and row labels (rows 1 to 3, column A)</source>
        <translation>工作簿在 PLU 表格的标题和行标签中（第 1 到 3 行，A 列）的%1</translation>
    </message>
    <message>
        <source>Reading what %1 holds now...</source>
        <translation>正在读取 %1 当前的内容...</translation>
    </message>
    <message>
        <source>%1 holds at most %2 characters, as many as a workbook cell; the paste would put %3 characters there and was not entered: no cell changed.</source>
        <translation>%1 最多容纳 %2 个字符，与工作簿单元格相同；粘贴会放入 %3 个字符，因此未输入：没有单元格被更改。</translation>
    </message>
    <message>
        <source>%1 holds at most %2 characters, as many as a workbook cell; a text of %3 characters was not entered, the text being typed stays as it was.</source>
        <translation>%1 最多容纳 %2 个字符，与工作簿单元格相同；%3 个字符的文本未输入，正在输入的文本保持不变。</translation>
    </message>
</context>
<context>
    <name>XlsError</name>
    <message>
        <source>List index out of bounds: a formula is invalid</source>
        <translation>列表索引越界：公式无效</translation>
    </message>
    <message>
        <source>The ROW records do not match the rows of cells.</source>
        <translation>ROW记录数与单元格数不相同</translation>
    </message>
    <message>
        <source>Invalid cell value: &quot;%1&quot;</source>
        <translation>无效的单元格值: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A row has more than one ROW record.</source>
        <translation>重复的ROW记录</translation>
    </message>
    <message>
        <source>A record has more than one CONTINUE record chained to it.</source>
        <translation>试图在一个记录上添加多个CONTINUE记录</translation>
    </message>
    <message>
        <source>Too many entries (%1 is more than the most supported, %2).</source>
        <translation>过多的条目 (%1 超过最大支持数%2)</translation>
    </message>
    <message>
        <source>Cannot seek in the workbook stream: %1</source>
        <translation>无法定位工作簿流：%1</translation>
    </message>
    <message>
        <source>Cannot write the workbook stream: %1</source>
        <translation>无法写入工作簿流：%1</translation>
    </message>
    <message>
        <source>A record of type 0x%1 is too long for an Excel 97 workbook (%2 bytes, at most %3).</source>
        <translation>类型为 0x%1 的记录对 Excel 97 工作簿来说太长（%2 字节，最多 %3 字节）。</translation>
    </message>
    <message>
        <source>Record 0x%1 is not valid.</source>
        <translation>0x%1 记录无效</translation>
    </message>
    <message>
        <source>A record could not be read: the file is not valid.</source>
        <translation>读取记录失败. 文件无效</translation>
    </message>
    <message>
        <source>A record could not be read.</source>
        <translation>读取记录出错</translation>
    </message>
    <message>
        <source>Reading the workbook was stopped.</source>
        <translation>已停止读取工作簿。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Cell %1 lies outside an Excel 97 sheet (%2 rows, %3 columns).</source>
        <translation>单元格 %1 超出 Excel 97 工作表的范围（%2 行，%3 列）。</translation>
    </message>
    <message>
        <source>The text of cell %1 is too long for an Excel 97 workbook (%2 characters, at most %3).</source>
        <translation>单元格 %1 的文本对 Excel 97 工作簿来说太长（%2 个字符，最多 %3 个）。</translation>
    </message>
    <message>
        <source>Reading it would take more than %1 MB of memory, more than this program allows a workbook.</source>
        <translation>读取它需要超过 %1 MB 的内存，超出本程序允许一个工作簿使用的内存。</translation>
    </message>
</context>
</TS>
