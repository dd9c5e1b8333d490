<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BinaryLabelFile</name>
    <message>
        <source>it is not a label file: it does not begin with DL, BL or AL as a .scr label does</source>
        <translation>它不是标签文件：不像 .scr 标签那样以 DL、BL 或 AL 开头</translation>
    </message>
    <message>
        <source>it is cut short: %1 bytes, fewer than a label file&apos;s header and label block take</source>
        <translation>它被截短了：只有 %1 字节，少于标签文件的文件头和标签块所需</translation>
    </message>
</context>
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
    <name>FactoryConfig</name>
    <message>
        <source>The factory settings file %1 is missing</source>
        <translation>缺少出厂设置文件 %1</translation>
    </message>
    <message>
        <source>The file %1 was not read: %2</source>
        <translation>未读取文件 %1：%2</translation>
    </message>
    <message>
        <source>The factory settings file %1 cannot be read</source>
        <translation>无法读取出厂设置文件 %1</translation>
    </message>
    <message>
        <source>The factory settings file %1 cannot be read: %2</source>
        <translation>无法读取出厂设置文件 %1：%2</translation>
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
    <name>FirmwareFile</name>
    <message>
        <source>Firmware file not found: %1</source>
        <translation>找不到固件文件：%1</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty</source>
        <translation>固件文件 %1 是空的</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read</source>
        <translation>无法读取固件文件 %1</translation>
    </message>
    <message>
        <source>The firmware file %1 is not an Intel HEX file: %2</source>
        <translation>固件文件 %1 不是 Intel HEX 文件：%2</translation>
    </message>
    <message>
        <source>The firmware file %1 is too large: a scale takes at most %2 bytes</source>
        <translation>固件文件 %1 太大：秤最多接受 %2 字节</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read: %2</source>
        <translation>无法读取固件文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>HotkeyFile</name>
    <message>
        <source>The file name does not lead into the work directory.</source>
        <translation>文件名没有指向工作目录内。</translation>
    </message>
    <message>
        <source>it is larger than a hotkey file</source>
        <translation>它比热键文件大</translation>
    </message>
    <message>
        <source>it ends after %1 of %2 lines</source>
        <translation>它在第 %1 行（共 %2 行）后结束</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>它超过 %1 行</translation>
    </message>
    <message>
        <source>line %1 is not an LF code</source>
        <translation>第 %1 行不是生鲜码</translation>
    </message>
</context>
<context>
    <name>InputFileNameDlg</name>
    <message>
        <source>Please input file name：</source>
        <translation>请输入文件名：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input file name</source>
        <translation>输入文件名</translation>
    </message>
</context>
<context>
    <name>IntelHexFile</name>
    <message>
        <source>line %1 is not an Intel HEX record</source>
        <translation>第 %1 行不是 Intel HEX 记录</translation>
    </message>
    <message>
        <source>the byte count of line %1 does not match its record</source>
        <translation>第 %1 行的字节数与其记录不符</translation>
    </message>
    <message>
        <source>the check sum of line %1 is wrong</source>
        <translation>第 %1 行的校验和错误</translation>
    </message>
    <message>
        <source>line %1 has the unknown record type %2</source>
        <translation>第 %1 行的记录类型 %2 未知</translation>
    </message>
    <message>
        <source>line %1 is a record of type %2 with %3 data bytes</source>
        <translation>第 %1 行是类型 %2 的记录，含 %3 个数据字节</translation>
    </message>
    <message>
        <source>it holds no Intel HEX records</source>
        <translation>它不含任何 Intel HEX 记录</translation>
    </message>
    <message>
        <source>it holds no data</source>
        <translation>它不含任何数据</translation>
    </message>
    <message>
        <source>it ends without an end-of-file record</source>
        <translation>它缺少文件结束记录</translation>
    </message>
</context>
<context>
    <name>LabelBitmap</name>
    <message>
        <source>its label of %1 x %2 dots is not one a scale prints (a width of whole bytes, at most %3 x %4 dots)</source>
        <translation>它的标签尺寸 %1 x %2 点不是秤能打印的尺寸（宽度为整字节，最大 %3 x %4 点）</translation>
    </message>
    <message>
        <source>its label of %1 x %2 mm is not one a scale prints (at most %3 x %4 mm)</source>
        <translation>它的标签尺寸 %1 x %2 mm 不是秤能打印的尺寸（最大 %3 x %4 mm）</translation>
    </message>
</context>
<context>
    <name>LabelBlockCheck</name>
    <message>
        <source>BarCode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>总价</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>包装日期</translation>
    </message>
    <message>
        <source>Message1</source>
        <translation>信息1</translation>
    </message>
    <message>
        <source>Message2</source>
        <translation>信息2</translation>
    </message>
    <message>
        <source>LFCode</source>
        <translation>生鲜码</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>表头</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>表尾</translation>
    </message>
    <message>
        <source>Rebate</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Unit Price Rebate</source>
        <translation>单价折扣</translation>
    </message>
    <message>
        <source>Goods Number</source>
        <translation>货号</translation>
    </message>
    <message>
        <source>Ascend Number</source>
        <translation>递增编号</translation>
    </message>
    <message>
        <source>Sale Number</source>
        <translation>销售编号</translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation>销售日期</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>皮重</translation>
    </message>
    <message>
        <source>Gross Weight</source>
        <translation>毛重</translation>
    </message>
    <message>
        <source>Temporary information</source>
        <translation>临时信息</translation>
    </message>
    <message>
        <source>page Number</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Valid Time</source>
        <translation>有效时间</translation>
    </message>
    <message>
        <source>P-ackage Time</source>
        <translation>包装时间</translation>
    </message>
    <message>
        <source>Shelf life</source>
        <translation>保质期</translation>
    </message>
    <message>
        <source>Fabricate date</source>
        <translation>制造日期</translation>
    </message>
    <message>
        <source>Clerk No.</source>
        <translation>收银员号</translation>
    </message>
    <message>
        <source>Ice Content</source>
        <translation>含冰量</translation>
    </message>
    <message>
        <source>Production Date</source>
        <translation>生产日期</translation>
    </message>
    <message>
        <source>trace image</source>
        <translation>追溯图像</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>print direction</source>
        <translation>打印方向</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>chars</source>
        <translation>字符数</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>barcode height</source>
        <translation>条码高度</translation>
    </message>
    <message>
        <source>scale font</source>
        <translation>秤字体</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>alignment</source>
        <translation>对齐方式</translation>
    </message>
    <message>
        <source>The label&apos;s %1 %2 is out of range (%3).</source>
        <translation>标签的%1 %2 超出范围（%3）。</translation>
    </message>
    <message>
        <source>Data field %1%2: %3 %4 is out of range (%5).</source>
        <translation>数据字段 %1%2：%3 %4 超出范围（%5）。</translation>
    </message>
</context>
<context>
    <name>LabelFileContent</name>
    <message>
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>it is cut short: %1 bytes, where its label needs %2</source>
        <translation>它被截短了：只有 %1 字节，而它的标签需要 %2 字节</translation>
    </message>
</context>
<context>
    <name>LabelFileDecoder</name>
    <message>
        <source>its label has two sizes: the &lt;Label&gt; element says %1 x %2 mm (%3 x %4 dots), %5 says %6 x %7 dots</source>
        <translation>它的标签有两种尺寸：&lt;Label&gt; 元素为 %1 x %2 mm（%3 x %4 点），%5 为 %6 x %7 点</translation>
    </message>
    <message>
        <source>its label block (&lt;Component&gt;)</source>
        <translation>它的标签块（&lt;Component&gt;）</translation>
    </message>
    <message>
        <source>its base map (&lt;BaseMap&gt;) holds %1 bytes, where its label of %2 x %3 mm (%4 rows of %5 bytes) takes %6</source>
        <translation>它的底图（&lt;BaseMap&gt;）有 %1 字节，而 %2 x %3 mm 的标签（%4 行，每行 %5 字节）需要 %6 字节</translation>
    </message>
</context>
<context>
    <name>LabelFileDiff</name>
    <message>
        <source>outside the label&apos;s elements</source>
        <translation>标签元素之外</translation>
    </message>
    <message>
        <source>%1, attribute %2</source>
        <translation>%1，属性 %2</translation>
    </message>
    <message>
        <source>%1, value of %2</source>
        <translation>%1，%2 的值</translation>
    </message>
    <message>
        <source>%1, text</source>
        <translation>%1，文本</translation>
    </message>
    <message>
        <source>%1, comment</source>
        <translation>%1，注释</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1（%2 次）</translation>
    </message>
    <message>
        <source>1 more</source>
        <translation>另有 1 处</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>另有 %1 处</translation>
    </message>
</context>
<context>
    <name>LabelFileLimits</name>
    <message>
        <source>it holds more than any label can (at most %1 elements of %2 attributes)</source>
        <translation>它的内容超过任何标签的容量（最多 %1 个元素，每个 %2 个属性）</translation>
    </message>
</context>
<context>
    <name>LabelFileReader</name>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>无法打开它</translation>
    </message>
    <message>
        <source>the file could not be resolved as a label</source>
        <translation>无法将该文件解析为标签</translation>
    </message>
    <message>
        <source>it is not a label file the manager can read</source>
        <translation>它不是管理程序能读取的标签文件</translation>
    </message>
    <message>
        <source>it holds no label</source>
        <translation>它不含标签</translation>
    </message>
    <message>
        <source>it holds a label the scale cannot take</source>
        <translation>它含有秤无法接受的标签</translation>
    </message>
    <message>
        <source>the file could not be resolved as a label: %1</source>
        <translation>无法将该文件解析为标签：%1</translation>
    </message>
    <message>
        <source>it is not a label file the manager can read: %1</source>
        <translation>它不是本管理程序能读取的标签文件：%1</translation>
    </message>
</context>
<context>
    <name>LabelPictureCodec</name>
    <message>
        <source>larger than %1 dots a side</source>
        <translation>单边超过 %1 个点</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
</context>
<context>
    <name>LinkError</name>
    <message>
        <source>the scale refused it</source>
        <translation>秤拒绝了它</translation>
    </message>
    <message>
        <source>the scale did not answer in time</source>
        <translation>秤未及时应答</translation>
    </message>
    <message>
        <source>the transfer was broken off</source>
        <translation>传输被中断</translation>
    </message>
    <message>
        <source>the link was not open</source>
        <translation>连接未打开</translation>
    </message>
    <message>
        <source>the link failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>the scale library was given what it cannot send</source>
        <translation>秤通讯库收到了无法发送的内容</translation>
    </message>
    <message>
        <source>the scale&apos;s answer was garbled</source>
        <translation>秤的应答已损坏</translation>
    </message>
    <message>
        <source>the scale rejected the frame</source>
        <translation>秤拒收了该数据帧</translation>
    </message>
    <message>
        <source>a file could not be read or written</source>
        <translation>无法读取或写入文件</translation>
    </message>
    <message>
        <source>it is larger than a scale takes</source>
        <translation>它超过了秤能接受的大小</translation>
    </message>
    <message>
        <source>the scale closed the link</source>
        <translation>秤关闭了连接</translation>
    </message>
    <message>
        <source>the scale refused the connection</source>
        <translation>秤拒绝了连接</translation>
    </message>
    <message>
        <source>the link was already lost</source>
        <translation>连接已经断开</translation>
    </message>
    <message>
        <source>the scale library lacks this function</source>
        <translation>秤通讯库缺少此功能</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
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
    <name>LoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>login password</source>
        <translation>登录密码</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>密码错误</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation>打开文件错误</translation>
    </message>
    <message>
        <source>The file %1 was not opened: %2.
The scale table is left as it was.</source>
        <translation>未打开文件 %1：%2。
秤列表保持不变。</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>保存文件错误</translation>
    </message>
    <message>
        <source>lines past its %1 rows, not all of them read</source>
        <translation>超过 %1 行之后的行，未全部读取</translation>
    </message>
    <message>
        <source>lines past its %1 rows: %2</source>
        <translation>超过 %1 行之后的行：%2</translation>
    </message>
    <message>
        <source>lines with fields past the twelve of a line: %1</source>
        <translation>字段超过每行十二个的行：%1</translation>
    </message>
    <message>
        <source>The file %1 holds more than the scale table shows (%2). Saving writes the table only, and that would be lost. Save anyway?</source>
        <translation>文件 %1 包含的内容多于秤列表所显示的（%2）。保存只写入列表，这些内容将会丢失。仍然保存吗？</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>WJB1000 Files (*.WJB *.L32)</source>
        <translation>WJB1000 文件 (*.WJB *.L32)</translation>
    </message>
    <message>
        <source>WJB1000 File</source>
        <translation>WJB1000 文件</translation>
    </message>
    <message>
        <source>WJB1000 Files (*.WJB)</source>
        <translation>WJB1000 文件 (*.WJB)</translation>
    </message>
    <message>
        <source>click to select</source>
        <translation>单击选择</translation>
    </message>
    <message>
        <source>Enter name of department(&lt;20 Chinese characters)</source>
        <translation>输入部门名称（少于20个汉字）</translation>
    </message>
    <message>
        <source>Enter name of scale (&lt;20 Chinese characters)</source>
        <translation>输入秤名称（少于20个汉字）</translation>
    </message>
    <message>
        <source>Telephone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Enter IP address</source>
        <translation>输入 IP 地址</translation>
    </message>
    <message>
        <source>Select label format from the table on the right</source>
        <translation>从右侧列表中选择标签格式</translation>
    </message>
    <message>
        <source>PLU file (*.TXP) from the table on the right</source>
        <translation>从右侧列表中选择 PLU 文件 (*.TXP)</translation>
    </message>
    <message>
        <source>Select hotkey file (*.key) from the table on the right</source>
        <translation>从右侧列表中选择热键文件 (*.key)</translation>
    </message>
    <message>
        <source>The scale list holds each cell on one line: the tabs and line breaks given to row %1, &quot;%2&quot; became blanks, as the file holds them.</source>
        <translation>秤列表每个单元格只占一行：第 %1 行“%2”中的制表符和换行已变为空格，与文件中保存的一致。</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a tab or a line break, which the scale list cannot hold; row %2, &quot;%3&quot; keeps what it named.</source>
        <translation>文件名“%1”含有制表符或换行，秤列表无法保存；第 %2 行“%3”保留原来的文件名。</translation>
    </message>
    <message>
        <source>Upload (scale function settings)</source>
        <translation>上传（秤功能设置）</translation>
    </message>
    <message>
        <source>Download (scale function settings)</source>
        <translation>下载（秤功能设置）</translation>
    </message>
    <message>
        <source>Download (cashier passwords)</source>
        <translation>下载（收银员密码）</translation>
    </message>
    <message>
        <source>job %1</source>
        <translation>任务 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot start now: &quot;%2&quot; is running on the scales. Give it again when that has ended.</source>
        <translation>“%1”现在无法开始：秤上正在执行“%2”。请在其结束后再试。</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>无效的文件名</translation>
    </message>
    <message>
        <source>%1
Sales records read from the scales will not be kept.</source>
        <translation>%1
从秤读取的销售记录将不会被保存。</translation>
    </message>
    <message>
        <source>The file %1 was not read: %2.
Sales are stored without department rates.</source>
        <translation>未读取文件 %1：%2。
销售记录将不带部门税率保存。</translation>
    </message>
    <message>
        <source>Files (*.Hex)</source>
        <translation>文件 (*.Hex)</translation>
    </message>
    <message>
        <source>Do you want to regenerate the font</source>
        <translation>是否重新生成字体</translation>
    </message>
    <message>
        <source>The font files %1 could not be made in %2 (%3).
They are not sent: the scales keep the fonts they have, and the download shows them as failed.</source>
        <translation>无法在 %2 中生成字体文件 %1（%3）。
这些字体不会发送：秤保留现有字体，下载显示为失败。</translation>
    </message>
    <message>
        <source>the key overrides of the sales database were not read: %1</source>
        <translation>未读取销售数据库中的按键覆盖设置：%1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>它是空的</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>the label is too large for the scale</source>
        <translation>标签对秤来说太大</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Scale set function</source>
        <translation>秤功能设置</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Set communication port</source>
        <translation>设置通讯端口</translation>
    </message>
    <message>
        <source>Scale connection test</source>
        <translation>秤连接测试</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>下载数据</translation>
    </message>
    <message>
        <source>Download plu</source>
        <translation>下载 PLU</translation>
    </message>
    <message>
        <source>Download hotkey</source>
        <translation>下载热键</translation>
    </message>
    <message>
        <source>Update plu</source>
        <translation>更新 PLU</translation>
    </message>
    <message>
        <source>Update Price</source>
        <translation>更新价格</translation>
    </message>
    <message>
        <source>Upload sales records</source>
        <translation>上传销售记录</translation>
    </message>
    <message>
        <source>Sale detail query</source>
        <translation>销售明细查询</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Label editor</source>
        <translation>标签编辑器</translation>
    </message>
    <message>
        <source>PLU manager</source>
        <translation>PLU 管理器</translation>
    </message>
    <message>
        <source>Change system password</source>
        <translation>修改系统密码</translation>
    </message>
    <message>
        <source>Cashier password setting</source>
        <translation>收银员密码设置</translation>
    </message>
    <message>
        <source>Plu File is Null.</source>
        <translation>PLU 文件为空。</translation>
    </message>
    <message>
        <source>The PLU file %1 cannot be read; the hotkey sheet is not opened.</source>
        <translation>无法读取 PLU 文件 %1；热键表未打开。</translation>
    </message>
    <message>
        <source>Communication End</source>
        <translation>通讯结束</translation>
    </message>
    <message>
        <source>a job on one scale</source>
        <translation>单台秤上的任务</translation>
    </message>
    <message>
        <source>the font creation</source>
        <translation>字体生成</translation>
    </message>
    <message>
        <source>Scheduled &quot;%1&quot; waits until &quot;%2&quot; has ended</source>
        <translation>定时任务“%1”等待“%2”结束</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>加载文件失败</translation>
    </message>
    <message>
        <source>The file could not be resolved</source>
        <translation>无法解析该文件</translation>
    </message>
    <message>
        <source>The file could not be resolved: %1</source>
        <translation>无法解析该文件：%1</translation>
    </message>
    <message>
        <source>cells holding a line break, shown with a blank or, for a file name, empty: %1</source>
        <translation>含有换行的单元格（显示为空格，文件名则为空）：%1</translation>
    </message>
    <message>
        <source>Row %1, &quot;%2&quot; keeps what it held: the scale list holds a row in one line of at most %3 bytes, and with the text given it would take %4 bytes.</source>
        <translation>第 %1 行“%2”保留原内容：秤列表的一行最多占 %3 字节，而给定的文本会使它占 %4 字节。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Communication</source>
        <translation>通讯(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Download update</source>
        <translation>下载更新(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>报表(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>程序(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>其他(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Row %1, &quot;%2&quot;</source>
        <translation>第 %1 行，“%2”</translation>
    </message>
    <message>
        <source>Preparing the sales database: building an index of its sales lines</source>
        <translation>正在准备销售数据库：为销售记录建立索引</translation>
    </message>
    <message>
        <source>The sales database is ready.</source>
        <translation>销售数据库已就绪。</translation>
    </message>
    <message>
        <source>The sales database is used without its new index.</source>
        <translation>销售数据库在没有新索引的情况下使用。</translation>
    </message>
    <message>
        <source>%1
It is used without the index: queries over many sales lines take longer. The next start builds it again.</source>
        <translation>%1
数据库在没有索引的情况下使用：查询大量销售记录会较慢。下次启动时将重新建立索引。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot start now. %2</source>
        <translation>“%1”现在无法开始。%2</translation>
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
    <name>PasswordCipher</name>
    <message>
        <source>the password holds characters the file cannot keep</source>
        <translation>密码含有文件无法保存的字符</translation>
    </message>
    <message>
        <source>the cipher key is not valid</source>
        <translation>密钥无效</translation>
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
    <name>PluTextFile</name>
    <message>
        <source>field %1 (%2)</source>
        <translation>字段 %1（%2）</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 不是数字</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 不是整数</translation>
    </message>
    <message>
        <source>there is no LF code</source>
        <translation>没有生鲜码</translation>
    </message>
    <message>
        <source>line %1, %2</source>
        <translation>第 %1 行，%2</translation>
    </message>
</context>
<context>
    <name>Printpreview</name>
    <message>
        <source>Printpreview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Portriat</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>无法启动打印机。</translation>
    </message>
    <message>
        <source>The sheet could not be printed.</source>
        <translation>无法打印该表。</translation>
    </message>
</context>
<context>
    <name>ProgramTranslation</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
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
    <name>QrTemplateFit</name>
    <message>
        <source>The QR code template holds %1 bytes, the rows %2 bytes too many: rows %3 are not kept.</source>
        <translation>二维码模板有 %1 字节，这些行多出 %2 字节：第 %3 行未保留。</translation>
    </message>
    <message>
        <source>Rows %1 come after the end row %2 and are not kept.</source>
        <translation>第 %1 行位于结束行 %2 之后，未保留。</translation>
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
    <name>SaleDetailQueryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>SaleTime:</source>
        <translation>销售时间：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>LFCode:</source>
        <translation>生鲜码：</translation>
    </message>
    <message>
        <source>ScaleIP：</source>
        <translation>秤 IP：</translation>
    </message>
    <message>
        <source>PLU Name：</source>
        <translation>PLU 名称：</translation>
    </message>
    <message>
        <source>query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Count：</source>
        <translation>笔数：</translation>
    </message>
    <message>
        <source>Total：</source>
        <translation>合计：</translation>
    </message>
    <message>
        <source>export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Sale Detail Query</source>
        <translation>销售明细查询</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Scale IP</source>
        <translation>秤 IP</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>LF Code</source>
        <translation>生鲜码</translation>
    </message>
    <message>
        <source>PLU name</source>
        <translation>PLU 名称</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Total price</source>
        <translation>总价</translation>
    </message>
    <message>
        <source>Sale time</source>
        <translation>销售时间</translation>
    </message>
    <message>
        <source>Daily settlement</source>
        <translation>日结</translation>
    </message>
    <message>
        <source>Rebate(%)</source>
        <translation>折扣(%)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Clerk</source>
        <translation>收银员</translation>
    </message>
    <message>
        <source>TickNo</source>
        <translation>小票号</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>LF code: &quot;%1&quot; is not a whole number. Give whole numbers for the range, or leave it empty.</source>
        <translation>生鲜码：“%1”不是整数。请为范围填写整数，或留空。</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>Excel Files (*.xls)</source>
        <translation>Excel 文件 (*.xls)</translation>
    </message>
    <message>
        <source>Exporting the sales lines...</source>
        <translation>正在导出销售记录...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Export Excel Success</source>
        <translation>导出 Excel 成功</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>SalesDatabase</name>
    <message>
        <source>The sales database %1 cannot be opened: %2</source>
        <translation>无法打开销售数据库 %1：%2</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made: %2</source>
        <translation>无法创建其文件夹 %1：%2</translation>
    </message>
    <message>
        <source>The sales database %1 could not be created: %2</source>
        <translation>无法创建销售数据库 %1：%2</translation>
    </message>
    <message>
        <source>its tables are missing</source>
        <translation>缺少其数据表</translation>
    </message>
    <message>
        <source>The sales database %1 could not be read: %2</source>
        <translation>无法读取销售数据库 %1：%2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <translation>它是指向 %1 的符号链接，而 %1 不存在</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which is no sales database</source>
        <translation>它是指向 %1 的符号链接，而 %1 不是销售数据库</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>它是%1</translation>
    </message>
    <message>
        <source>The sales database %1 is being prepared: an index of its sales lines is being built (%2% done). Try again when the status bar says that it is ready.</source>
        <translation>销售数据库 %1 正在准备：正在为销售记录建立索引（已完成 %2%）。请在状态栏显示就绪后再试。</translation>
    </message>
</context>
<context>
    <name>SalesIndexBuilder</name>
    <message>
        <source>The sales database %1 could not be prepared: %2</source>
        <translation>无法准备销售数据库 %1：%2</translation>
    </message>
</context>
<context>
    <name>SalesUploadIntake</name>
    <message>
        <source>the sales database cannot store them (%1)</source>
        <translation>销售数据库无法保存它们（%1）</translation>
    </message>
    <message>
        <source>the sales database cannot be opened (%1)</source>
        <translation>无法打开销售数据库（%1）</translation>
    </message>
    <message>
        <source>the upload ended before the records were committed</source>
        <translation>上传在记录提交前结束</translation>
    </message>
</context>
<context>
    <name>ScaleChanges</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>The scale was changed: %1</source>
        <translation>秤已被更改：%1</translation>
    </message>
    <message>
        <source>, %1 more may have arrived unanswered</source>
        <translation>，另有 %1 条可能已到达但未应答</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>the factory settings were replaced</source>
        <translation>出厂设置已被替换</translation>
    </message>
    <message>
        <source>the factory settings may have been replaced</source>
        <translation>出厂设置可能已被替换</translation>
    </message>
    <message>
        <source>the firmware was upgraded</source>
        <translation>固件已升级</translation>
    </message>
    <message>
        <source>the firmware upgrade did not end: %1 parts were sent</source>
        <translation>固件升级未完成：已发送 %1 个部分</translation>
    </message>
    <message>
        <source>the firmware upgrade may have begun</source>
        <translation>固件升级可能已开始</translation>
    </message>
    <message>
        <source>the PLU table was cleared</source>
        <translation>PLU 表已清空</translation>
    </message>
    <message>
        <source>the PLU table may have been cleared</source>
        <translation>PLU 表可能已被清空</translation>
    </message>
    <message>
        <source>%1 PLUs were sent</source>
        <translation>已发送 %1 个 PLU</translation>
    </message>
    <message>
        <source>the prices of %1 PLUs were updated</source>
        <translation>已更新 %1 个 PLU 的价格</translation>
    </message>
    <message>
        <source>%1 messages were sent</source>
        <translation>已发送 %1 条信息</translation>
    </message>
    <message>
        <source>the advertising texts were replaced</source>
        <translation>广告文本已被替换</translation>
    </message>
    <message>
        <source>%1 advertising texts (head, tail) were sent</source>
        <translation>已发送 %1 条广告文本（表头、表尾）</translation>
    </message>
    <message>
        <source>the hotkeys were replaced</source>
        <translation>热键已被替换</translation>
    </message>
    <message>
        <source>%1 hotkey packets were sent</source>
        <translation>已发送 %1 个热键数据包</translation>
    </message>
    <message>
        <source>label %1 was replaced</source>
        <translation>标签 %1 已被替换</translation>
    </message>
    <message>
        <source>label %1 was partly replaced: %2 frames were sent</source>
        <translation>标签 %1 被部分替换：已发送 %2 帧</translation>
    </message>
    <message>
        <source>label %1 may have been changed</source>
        <translation>标签 %1 可能已被更改</translation>
    </message>
    <message>
        <source>the function settings were replaced</source>
        <translation>功能设置已被替换</translation>
    </message>
    <message>
        <source>the function settings may have been replaced</source>
        <translation>功能设置可能已被替换</translation>
    </message>
    <message>
        <source>the custom barcodes were replaced</source>
        <translation>自定义条码已被替换</translation>
    </message>
    <message>
        <source>the custom barcodes may have been replaced</source>
        <translation>自定义条码可能已被替换</translation>
    </message>
    <message>
        <source>the font file %1 was replaced</source>
        <translation>字体文件 %1 已被替换</translation>
    </message>
    <message>
        <source>the font file %1 was partly replaced: %2 packets were sent</source>
        <translation>字体文件 %1 被部分替换：已发送 %2 个数据包</translation>
    </message>
    <message>
        <source>the font file %1 may have been changed</source>
        <translation>字体文件 %1 可能已被更改</translation>
    </message>
    <message>
        <source>the weight-unit names were replaced</source>
        <translation>重量单位名称已被替换</translation>
    </message>
    <message>
        <source>the weight-unit names may have been replaced</source>
        <translation>重量单位名称可能已被替换</translation>
    </message>
    <message>
        <source>the exchange rate was replaced</source>
        <translation>汇率已被替换</translation>
    </message>
    <message>
        <source>the exchange rate may have been replaced</source>
        <translation>汇率可能已被替换</translation>
    </message>
    <message>
        <source>the cashier passwords were replaced</source>
        <translation>收银员密码已被替换</translation>
    </message>
    <message>
        <source>the cashier passwords may have been replaced</source>
        <translation>收银员密码可能已被替换</translation>
    </message>
</context>
<context>
    <name>ScaleListFile</name>
    <message>
        <source>it is not a text file</source>
        <translation>它不是文本文件</translation>
    </message>
    <message>
        <source>line %1 is not a line of a scale list</source>
        <translation>第 %1 行不是秤列表的行</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>它是空的</translation>
    </message>
    <message>
        <source>it lists no scale</source>
        <translation>它未列出任何秤</translation>
    </message>
    <message>
        <source>row %1 would take a line of %2 bytes, and a line of a scale list holds at most %3 bytes</source>
        <translation>第 %1 行将占 %2 字节，而秤列表的一行最多 %3 字节</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
</context>
<context>
    <name>ScaleListModel</name>
    <message>
        <source>Selected</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Name of Department</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Name of scale</source>
        <translation>秤名称</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Scale No./Scale IP</source>
        <translation>秤号/秤 IP</translation>
    </message>
    <message>
        <source>Label(D0)</source>
        <translation>标签(D0)</translation>
    </message>
    <message>
        <source>Label(D1)</source>
        <translation>标签(D1)</translation>
    </message>
    <message>
        <source>PLU file</source>
        <translation>PLU 文件</translation>
    </message>
    <message>
        <source>PLU update file</source>
        <translation>PLU 更新文件</translation>
    </message>
    <message>
        <source>Hotkey file</source>
        <translation>热键文件</translation>
    </message>
</context>
<context>
    <name>Scalefunsetting</name>
    <message>
        <source>Paper type</source>
        <translation>纸张类型</translation>
    </message>
    <message>
        <source>Label paper</source>
        <translation>标签纸</translation>
    </message>
    <message>
        <source>Receipt paper</source>
        <translation>小票纸</translation>
    </message>
    <message>
        <source>Default Label</source>
        <translation>默认标签</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>条码类型</translation>
    </message>
    <message>
        <source>Package torlance</source>
        <translation>包装误差</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Year format</source>
        <translation>年份格式</translation>
    </message>
    <message>
        <source>Decimal Digits</source>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>Total price precision</source>
        <translation>总价精度</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>舍入</translation>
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
        <translation>1: 2.445-&gt;2.5&amp;2.444-&gt;2.4
2~4: 保留
5: 2.45-&gt;2.5&amp;2.44-&gt;2.4
6: 2.46-&gt;2.5&amp;2.45-&gt;2.4
7: 2.47-&gt;2.5&amp;2.46-&gt;2.4
8: 2.48-&gt;2.5&amp;2.47-&gt;2.4
9: 2.49-&gt;2.5&amp;2.48-&gt;2.4
10: 全部舍去
11: 1.00~1.24-&gt;1.00&amp;1.25~1.74-&gt;1.50&amp;1.75~2.0-&gt;2.00
12~19: 2.4X-&gt;2.5 , X=(12~19)-10
20: 2.41-&gt;2.5</translation>
    </message>
    <message>
        <source>Barcode print method</source>
        <translation>条码打印方式</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>信息 1</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>信息 2</translation>
    </message>
    <message>
        <source>Hardware option</source>
        <translation>硬件选项</translation>
    </message>
    <message>
        <source>Long screen, old keyboard, exit and print</source>
        <translation>长屏，旧键盘，退出并打印</translation>
    </message>
    <message>
        <source>Long screen, old keyboard, not exit</source>
        <translation>长屏，旧键盘，不退出</translation>
    </message>
    <message>
        <source>Long screen, new keyboard, exit and print</source>
        <translation>长屏，新键盘，退出并打印</translation>
    </message>
    <message>
        <source>Long screen, new keyboard, not Exit</source>
        <translation>长屏，新键盘，不退出</translation>
    </message>
    <message>
        <source>Square Screen, old Keyboard, exit and print</source>
        <translation>方屏，旧键盘，退出并打印</translation>
    </message>
    <message>
        <source>Square screen, old keyboard, not exit</source>
        <translation>方屏，旧键盘，不退出</translation>
    </message>
    <message>
        <source>Square screen, new keyboard, exit and print</source>
        <translation>方屏，新键盘，退出并打印</translation>
    </message>
    <message>
        <source>Square screen, new keyboard, not exit</source>
        <translation>方屏，新键盘，不退出</translation>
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
        <translation>0: 长屏，旧键盘，退出并打印
1: 长屏，旧键盘，不退出
2: 长屏，新键盘，退出并打印
3: 长屏，新键盘，不退出
4: 方屏，旧键盘，退出并打印
5: 方屏，旧键盘，不退出
6: 方屏，新键盘，退出并打印
7: 方屏，新键盘，不退出</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>打印份数</translation>
    </message>
    <message>
        <source>0:Close
Others: Copies</source>
        <translation>0：关闭
其他：份数</translation>
    </message>
    <message>
        <source>Backlight brightness  level</source>
        <translation>背光亮度等级</translation>
    </message>
    <message>
        <source>0:Full bright 
4:darkest</source>
        <translation>0：最亮
4：最暗</translation>
    </message>
    <message>
        <source>Allow print zero weight</source>
        <translation>允许打印零重量</translation>
    </message>
    <message>
        <source>Manual print</source>
        <translation>手动打印</translation>
    </message>
    <message>
        <source>No print</source>
        <translation>不打印</translation>
    </message>
    <message>
        <source>Auto print</source>
        <translation>自动打印</translation>
    </message>
    <message>
        <source>Sleep time(Minute)</source>
        <translation>休眠时间(分钟)</translation>
    </message>
    <message>
        <source>0:Close
Others: Sleep time</source>
        <translation>0：关闭
其他：休眠时间</translation>
    </message>
    <message>
        <source>Ticket &amp;&amp; PLU name align type</source>
        <translation>小票和 PLU 名称对齐方式</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Sale date adjust</source>
        <translation>销售日期调整</translation>
    </message>
    <message>
        <source>Enable by-weight &amp;&amp; by-piece label type</source>
        <translation>启用计重和计件标签类型</translation>
    </message>
    <message>
        <source>Enable by-weight &amp;&amp; by-piece barcode type</source>
        <translation>启用计重和计件条码类型</translation>
    </message>
    <message>
        <source>All by-weight label type</source>
        <translation>所有计重标签类型</translation>
    </message>
    <message>
        <source>All weighing barcode type</source>
        <translation>所有计重条码类型</translation>
    </message>
    <message>
        <source>All by piece label type </source>
        <translation>所有计件标签类型</translation>
    </message>
    <message>
        <source>All by-piece barcode type </source>
        <translation>所有计件条码类型</translation>
    </message>
    <message>
        <source>Print weight unit of unit price</source>
        <translation>打印单价的重量单位</translation>
    </message>
    <message>
        <source>Print background</source>
        <translation>打印背景</translation>
    </message>
    <message>
        <source>Print discount mark line</source>
        <translation>打印折扣标记线</translation>
    </message>
    <message>
        <source>Use extended hotkey</source>
        <translation>使用扩展热键</translation>
    </message>
    <message>
        <source>Print quantity</source>
        <translation>打印数量</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>打印时间</translation>
    </message>
    <message>
        <source>Auto adjust PLU name</source>
        <translation>自动调整 PLU 名称</translation>
    </message>
    <message>
        <source>Print weight unit of weight</source>
        <translation>打印重量的重量单位</translation>
    </message>
    <message>
        <source>Lock price</source>
        <translation>锁定价格</translation>
    </message>
    <message>
        <source>Use original price in barcode</source>
        <translation>条码中使用原价</translation>
    </message>
    <message>
        <source>Use new shelf time mode</source>
        <translation>使用新保质期模式</translation>
    </message>
    <message>
        <source>Anti-wind</source>
        <translation>防风</translation>
    </message>
    <message>
        <source>Use message 2</source>
        <translation>使用信息 2</translation>
    </message>
    <message>
        <source>Total price discount</source>
        <translation>总价折扣</translation>
    </message>
    <message>
        <source>No print EAN-13 barcode</source>
        <translation>不打印 EAN-13 条码</translation>
    </message>
    <message>
        <source>Discount PLU belongs to Department23</source>
        <translation>折扣 PLU 归入部门 23</translation>
    </message>
    <message>
        <source>No print after price change</source>
        <translation>改价后不打印</translation>
    </message>
    <message>
        <source>Use extended shelf time</source>
        <translation>使用扩展保质期</translation>
    </message>
    <message>
        <source>Power-on paper picking detect by default </source>
        <translation>开机默认检测取纸</translation>
    </message>
    <message>
        <source>Allow print zero price</source>
        <translation>允许打印零价格</translation>
    </message>
    <message>
        <source>show unit in total price &amp;&amp; unit price column</source>
        <translation>总价和单价栏显示单位</translation>
    </message>
    <message>
        <source>power-on auto print by default</source>
        <translation>开机默认自动打印</translation>
    </message>
    <message>
        <source>Long press [Price] to enable permanently change price</source>
        <translation>长按[价格]启用永久改价</translation>
    </message>
    <message>
        <source>Close permanently change price</source>
        <translation>关闭永久改价</translation>
    </message>
    <message>
        <source>Close allow specify total Sales</source>
        <translation>关闭允许指定总销售额</translation>
    </message>
    <message>
        <source>Close print zero weight price label </source>
        <translation>关闭打印零重量价格标签</translation>
    </message>
    <message>
        <source>Scale send weight from serial port</source>
        <translation>秤从串口发送重量</translation>
    </message>
    <message>
        <source>close print price Prefix on label</source>
        <translation>关闭标签上的价格前缀打印</translation>
    </message>
    <message>
        <source>Press Number + Total price and print</source>
        <translation>按数字 + 总价并打印</translation>
    </message>
    <message>
        <source>Label print month in English abbreviations </source>
        <translation>标签月份以英文缩写打印</translation>
    </message>
    <message>
        <source>Price by auto transformation from KG to 500g</source>
        <translation>价格自动从 KG 换算为 500g</translation>
    </message>
    <message>
        <source>Print custom ticket content</source>
        <translation>打印自定义小票内容</translation>
    </message>
    <message>
        <source>100 times the weight in the barcode</source>
        <translation>条码中重量乘以 100</translation>
    </message>
    <message>
        <source>Turn off display time</source>
        <translation>关闭时间显示</translation>
    </message>
    <message>
        <source>Turn off the function of  ticket accumulation</source>
        <translation>关闭小票累计功能</translation>
    </message>
    <message>
        <source>Update with computer time</source>
        <translation>使用电脑时间更新</translation>
    </message>
    <message>
        <source>No gap label</source>
        <translation>无间隙标签</translation>
    </message>
    <message>
        <source>Print speed:</source>
        <translation>打印速度：</translation>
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
        <translation>0：最快
1
2
3
4
5
6
7：最慢</translation>
    </message>
    <message>
        <source>*Paper exit position fine-tune</source>
        <translation>*出纸位置微调</translation>
    </message>
    <message>
        <source>Align paper</source>
        <translation>纸张对齐</translation>
    </message>
    <message>
        <source>Print direction</source>
        <translation>打印方向</translation>
    </message>
    <message>
        <source>Account type</source>
        <translation>结算方式</translation>
    </message>
    <message>
        <source>Total price</source>
        <translation>总价</translation>
    </message>
    <message>
        <source>Total weight</source>
        <translation>总重量</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>*Horizontal offset</source>
        <translation>*水平偏移</translation>
    </message>
    <message>
        <source>Printing density</source>
        <translation>打印浓度</translation>
    </message>
    <message>
        <source>Barcode 99 format</source>
        <translation>条码 99 格式</translation>
    </message>
    <message>
        <source>Barcode 101 format</source>
        <translation>条码 101 格式</translation>
    </message>
    <message>
        <source>Barcode 103 format</source>
        <translation>条码 103 格式</translation>
    </message>
    <message>
        <source>Barcode 102 format</source>
        <translation>条码 102 格式</translation>
    </message>
    <message>
        <source>Barcode 104 format</source>
        <translation>条码 104 格式</translation>
    </message>
    <message>
        <source>Barcode 105 format</source>
        <translation>条码 105 格式</translation>
    </message>
    <message>
        <source>Barcode 106 format</source>
        <translation>条码 106 格式</translation>
    </message>
    <message>
        <source>Barcode 107 format</source>
        <translation>条码 107 格式</translation>
    </message>
    <message>
        <source>Barcode 110 format</source>
        <translation>条码 110 格式</translation>
    </message>
    <message>
        <source>Barcode 108 format</source>
        <translation>条码 108 格式</translation>
    </message>
    <message>
        <source>Barcode 109 format</source>
        <translation>条码 109 格式</translation>
    </message>
    <message>
        <source>Lock system function</source>
        <translation>锁定系统功能</translation>
    </message>
    <message>
        <source>Lock account function</source>
        <translation>锁定账户功能</translation>
    </message>
    <message>
        <source>Lock PLU button</source>
        <translation>锁定 PLU 键</translation>
    </message>
    <message>
        <source>Lock discount button</source>
        <translation>锁定折扣键</translation>
    </message>
    <message>
        <source>Lock change price button</source>
        <translation>锁定改价键</translation>
    </message>
    <message>
        <source>Lock tare button</source>
        <translation>锁定去皮键</translation>
    </message>
    <message>
        <source>only hotkeys can be used</source>
        <translation>只能使用热键</translation>
    </message>
    <message>
        <source>one of the entries of its list</source>
        <translation>其列表中的一项</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>four digits</source>
        <translation>四位数字</translation>
    </message>
    <message>
        <source>a custom barcode format the scale can print</source>
        <translation>秤能打印的自定义条码格式</translation>
    </message>
    <message>
        <source>a label type of its list, or none</source>
        <translation>其列表中的标签类型，或不选</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>[%1] must be %2</source>
        <translation>[%1] 必须是%2</translation>
    </message>
    <message>
        <source>These settings of %1 do not fit their fields and were not taken; the fields show their defaults:
%2</source>
        <translation>%1 中的这些设置不适合其字段，未被采用；字段显示默认值：
%2</translation>
    </message>
    <message>
        <source>Bar code format is incorrect, please re-enter</source>
        <translation>条码格式不正确，请重新输入</translation>
    </message>
    <message>
        <source>The length of [%1] can not be greater than %2</source>
        <translation>[%1] 的长度不能大于 %2</translation>
    </message>
    <message>
        <source>The number of fields in the current barcode format [%1] cannot be greater than [%2],Note: 0..9 each bit counts as one field, and the others are consecutively counted as one</source>
        <translation>当前条码格式 [%1] 的字段数不能大于 [%2]，注意：0..9 每一位算一个字段，其他连续的字符算一个字段</translation>
    </message>
    <message>
        <source>The scale cannot print [%1] in a custom barcode</source>
        <translation>秤无法在自定义条码中打印 [%1]</translation>
    </message>
    <message>
        <source>The decimals of [%1] can not be greater than %2</source>
        <translation>[%1] 的小数位数不能大于 %2</translation>
    </message>
    <message>
        <source>ini File</source>
        <translation>ini 文件</translation>
    </message>
    <message>
        <source>WJB1000 Files (*.cfg)</source>
        <translation>WJB1000 文件 (*.cfg)</translation>
    </message>
    <message>
        <source>ini Files(*.cfg *.ini);;All File(*)</source>
        <translation>ini 文件(*.cfg *.ini);;所有文件(*)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 was not imported: %2
The settings shown are left as they were.</source>
        <translation>未导入文件 %1：%2
所显示的设置保持不变。</translation>
    </message>
    <message>
        <source>it is empty.</source>
        <translation>它是空的。</translation>
    </message>
    <message>
        <source>it is not a settings file.</source>
        <translation>它不是设置文件。</translation>
    </message>
    <message>
        <source>it holds no scale function settings.</source>
        <translation>它不含秤功能设置。</translation>
    </message>
    <message>
        <source>Scale set function</source>
        <translation>秤功能设置</translation>
    </message>
    <message>
        <source>Basic setting1</source>
        <translation>基本设置1</translation>
    </message>
    <message>
        <source>Basic setting2</source>
        <translation>基本设置2</translation>
    </message>
    <message>
        <source>Advanced function</source>
        <translation>高级功能</translation>
    </message>
    <message>
        <source>Weight unit</source>
        <translation>重量单位</translation>
    </message>
    <message>
        <source>Custom barcode</source>
        <translation>自定义条码</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Weight/Quantity Decimals</source>
        <translation>数(重)量小数位</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>L: LF Code (6)</source>
        <translation>L: 生鲜码 (6)</translation>
    </message>
    <message>
        <source>I: Code (10)</source>
        <translation>I: 货号 (10)</translation>
    </message>
    <message>
        <source>P: Total Price (7)</source>
        <translation>P: 总价 (7)</translation>
    </message>
    <message>
        <source>D: Department (3)</source>
        <translation>D: 部门 (3)</translation>
    </message>
    <message>
        <source>U: Unit Price (7)</source>
        <translation>U: 单价 (7)</translation>
    </message>
    <message>
        <source>R: Rebate (2)</source>
        <translation>R: 折扣 (2)</translation>
    </message>
    <message>
        <source>W: Weight or Quantity (6)</source>
        <translation>W: 数(重)量 (6)</translation>
    </message>
    <message>
        <source>C: Check (1)</source>
        <translation>C: 校验位 (1)</translation>
    </message>
    <message>
        <source>0..9: Constant (3)</source>
        <translation>0..9: 常数 (3)</translation>
    </message>
    <message>
        <source>J: Check 2(1)</source>
        <translation>J: 校验位 2(1)</translation>
    </message>
    <message>
        <source>Enable lock</source>
        <translation>启用锁定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
    <name>SetpwdDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <source>new Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> Two inputs are inconsistent</source>
        <translation>两次输入不一致</translation>
    </message>
    <message>
        <source>This password cannot be stored: use only letters, digits and signs of the Western European character set (Latin-1). The password was not changed.</source>
        <translation>无法保存此密码：只能使用西欧字符集（Latin-1）中的字母、数字和符号。密码未更改。</translation>
    </message>
    <message>
        <source>The password could not be saved: %1</source>
        <translation>无法保存密码：%1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Set successfully</source>
        <translation>设置成功</translation>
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
    <name>StrictSpinBox</name>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3 and was not taken; the box keeps %4.</source>
        <translation>“%1”不是 %2 到 %3 之间的整数，未被采用；输入框保留 %4。</translation>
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
    <name>UploadDownDlg</name>
    <message>
        <source>Upload PLU</source>
        <translation>上传 PLU</translation>
    </message>
    <message>
        <source>Update PLU</source>
        <translation>更新 PLU</translation>
    </message>
    <message>
        <source>Download PLU</source>
        <translation>下载 PLU</translation>
    </message>
    <message>
        <source>Download Department info</source>
        <translation>下载部门信息</translation>
    </message>
    <message>
        <source>Upload Department info</source>
        <translation>上传部门信息</translation>
    </message>
    <message>
        <source>Download Nutrition Element</source>
        <translation>下载营养元素</translation>
    </message>
    <message>
        <source>Upload PLU Model Info</source>
        <translation>上传 PLU 模板信息</translation>
    </message>
    <message>
        <source>Download Ad Infomation</source>
        <translation>下载广告信息</translation>
    </message>
    <message>
        <source>Upload Scale Config Infomation</source>
        <translation>上传秤配置信息</translation>
    </message>
    <message>
        <source>Download Scale Config Infomation</source>
        <translation>下载秤配置信息</translation>
    </message>
    <message>
        <source>Download  Vender Password</source>
        <translation>下载供应商密码</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>下载数据</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was cancelled. %2</source>
        <translation>“%1”已取消。%2</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Current package:</source>
        <translation>当前包：</translation>
    </message>
    <message>
        <source>Total package:</source>
        <translation>总包数：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UserDelegate</name>
    <message>
        <source>A cashier name is at most %1 characters, as the scale holds it. What was typed was not taken; the cell keeps its name.</source>
        <translation>收银员名称最多 %1 个字符，与秤保存的一致。输入的内容未被采用；单元格保留原名称。</translation>
    </message>
    <message>
        <source>The cashier name of row %1</source>
        <translation>第 %1 行的收银员名称</translation>
    </message>
</context>
<context>
    <name>UserIDDelegate</name>
    <message>
        <source>A cashier password is at most six digits (0 to 9). What was typed was not taken; the cell keeps its password.</source>
        <translation>收银员密码最多六位数字（0 到 9）。输入的内容未被采用；单元格保留原密码。</translation>
    </message>
    <message>
        <source>The cashier password of row %1</source>
        <translation>第 %1 行的收银员密码</translation>
    </message>
</context>
<context>
    <name>XmlLabelFile</name>
    <message>
        <source>its pictures hold more than %1 dots</source>
        <translation>它的图片超过 %1 个点</translation>
    </message>
    <message>
        <source>its elements are nested deeper than %1 levels</source>
        <translation>它的元素嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>it is cut short: its XML ends at line %1 before the label does</source>
        <translation>它被截短了：其 XML 在第 %1 行结束，标签尚未结束</translation>
    </message>
    <message>
        <source>it is not a label file: its XML could not be read</source>
        <translation>它不是标签文件：无法读取其 XML</translation>
    </message>
    <message>
        <source>it is not a label file: %1 (line %2, column %3)</source>
        <translation>它不是标签文件：%1（第 %2 行，第 %3 列）</translation>
    </message>
    <message>
        <source>it holds no &lt;Label&gt; element</source>
        <translation>它不含 &lt;Label&gt; 元素</translation>
    </message>
    <message>
        <source>it is not a label file: its root element is &lt;%1&gt;, not &lt;Labels&gt;</source>
        <translation>它不是标签文件：其根元素是 &lt;%1&gt;，而不是 &lt;Labels&gt;</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; of a %3 holds U+%4, which a label file cannot hold</source>
        <translation>%3 的 %1“%2”含有 U+%4，标签文件无法保存该字符</translation>
    </message>
</context>
<context>
    <name>ZQAboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Label edit</source>
        <translation>标签编辑</translation>
    </message>
    <message>
        <source>WJB1000</source>
        <translation>WJB1000</translation>
    </message>
    <message>
        <source>Version 1.01</source>
        <translation>版本 1.01</translation>
    </message>
    <message>
        <source>Build 2020.11</source>
        <translation>构建 2020.11</translation>
    </message>
    <message>
        <source>ZQ Scale Systems Co., Ltd.</source>
        <translation>ZQ Scale Systems Co., Ltd.</translation>
    </message>
    <message>
        <source>www.zqscale.example</source>
        <translation>www.zqscale.example</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ZQCashier_passwordDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Password is six digits</source>
        <translation>密码为六位数字</translation>
    </message>
    <message>
        <source>Cashier password setting</source>
        <translation>收银员密码设置</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The cashier passwords could not be saved: %1</source>
        <translation>无法保存收银员密码：%1</translation>
    </message>
    <message>
        <source>Row %1: the name &quot;%2&quot; has %3 characters; the scale takes at most %4.</source>
        <translation>第 %1 行：名称“%2”有 %3 个字符；秤最多接受 %4 个。</translation>
    </message>
    <message>
        <source>Row %1: the password is not up to six digits (0 to 9).</source>
        <translation>第 %1 行：密码不是六位以内的数字（0 到 9）。</translation>
    </message>
    <message>
        <source>Nothing was saved or sent: the scale cannot take these cashier values.
%1
Change them here, then DownLoad again.</source>
        <translation>未保存也未发送任何内容：秤无法接受这些收银员数据。
%1
请在此修改后再次下载。</translation>
    </message>
</context>
<context>
    <name>ZQCommucationProcess</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Missing DLL file</source>
        <translation>缺少 DLL 文件</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Connect Fail</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Data Send Fail</source>
        <translation>数据发送失败</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Download Plu Error</source>
        <translation>下载 PLU 错误</translation>
    </message>
    <message>
        <source>Update PLU Data</source>
        <translation>更新 PLU 数据</translation>
    </message>
    <message>
        <source>Clear PLU data Error</source>
        <translation>清除 PLU 数据错误</translation>
    </message>
    <message>
        <source>Update MSG Data</source>
        <translation>更新信息数据</translation>
    </message>
    <message>
        <source>Update Ad Info Data</source>
        <translation>更新广告信息数据</translation>
    </message>
    <message>
        <source>Update Price fail</source>
        <translation>更新价格失败</translation>
    </message>
    <message>
        <source>Download Hotkey fail</source>
        <translation>下载热键失败</translation>
    </message>
    <message>
        <source>Download Message fail</source>
        <translation>下载信息失败</translation>
    </message>
    <message>
        <source>Download Ad Header fail</source>
        <translation>下载广告表头失败</translation>
    </message>
    <message>
        <source>Download Ad Tail fail</source>
        <translation>下载广告表尾失败</translation>
    </message>
    <message>
        <source>The scale claims more sales records than a scale holds (at most %1); none was uploaded</source>
        <translation>秤声称的销售记录数超过秤的容量（最多 %1 条）；未上传任何记录</translation>
    </message>
    <message>
        <source>Upload Scale Data fail</source>
        <translation>上传秤数据失败</translation>
    </message>
    <message>
        <source>Download Vender Password fail</source>
        <translation>下载供应商密码失败</translation>
    </message>
    <message>
        <source>Send Data...</source>
        <translation>正在发送数据...</translation>
    </message>
    <message>
        <source>The label is too large for the scale</source>
        <translation>标签对秤来说太大</translation>
    </message>
    <message>
        <source>Download Label-D1</source>
        <translation>下载标签-D1</translation>
    </message>
    <message>
        <source>Download Label-D0</source>
        <translation>下载标签-D0</translation>
    </message>
    <message>
        <source>The font files %1 could not be made in %2: %3</source>
        <translation>无法在 %2 中生成字体文件 %1：%3</translation>
    </message>
    <message>
        <source>Update Firmware fail</source>
        <translation>固件升级失败</translation>
    </message>
    <message>
        <source>The font file %1 could not be made again (%2); it was not sent</source>
        <translation>无法重新生成字体文件 %1（%2）；未发送</translation>
    </message>
    <message>
        <source>The font file %1 is too large: the scale takes at most %2 bytes</source>
        <translation>字体文件 %1 太大：秤最多接受 %2 字节</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>Upload Scale Config fail</source>
        <translation>上传秤配置失败</translation>
    </message>
    <message>
        <source>These settings of the scale do not fit their fields and were not taken: %1</source>
        <translation>秤的这些设置不适合其字段，未被采用：%1</translation>
    </message>
    <message>
        <source>Download Scale Config</source>
        <translation>下载秤配置</translation>
    </message>
    <message>
        <source>The format of %1 cannot be sent to the scale</source>
        <translation>%1 的格式无法发送到秤</translation>
    </message>
    <message>
        <source>The value of %1 cannot be sent to the scale</source>
        <translation>%1 的值无法发送到秤</translation>
    </message>
    <message>
        <source>Download Scale Config fail</source>
        <translation>下载秤配置失败</translation>
    </message>
    <message>
        <source>Download Scale Config Finsh</source>
        <translation>下载秤配置完成</translation>
    </message>
    <message>
        <source>DownLoad CustomBar Fail</source>
        <translation>下载自定义条码失败</translation>
    </message>
    <message>
        <source>Download Weight Unit fail</source>
        <translation>下载重量单位失败</translation>
    </message>
    <message>
        <source>Download Exchange Rate fail</source>
        <translation>下载汇率失败</translation>
    </message>
</context>
<context>
    <name>ZQCommunicationConfig</name>
    <message>
        <source>Communication Config</source>
        <translation>通讯配置</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Communication Mode</source>
        <translation>通讯方式</translation>
    </message>
    <message>
        <source>RS-232</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>BaudRate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Scale No./IP Address</source>
        <translation>秤号/IP 地址</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please input the correct IP adress</source>
        <translation>请输入正确的 IP 地址</translation>
    </message>
    <message>
        <source>Serial port not recognized</source>
        <translation>无法识别串口</translation>
    </message>
    <message>
        <source>%1 is not the name of a serial port: a serial port is named COM..., tty... or /dev/...</source>
        <translation>%1 不是串口名称：串口名称为 COM...、tty... 或 /dev/...</translation>
    </message>
    <message>
        <source>Choose a baud rate</source>
        <translation>请选择波特率</translation>
    </message>
</context>
<context>
    <name>ZQComponGraphicsItem</name>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Content per 100g</source>
        <translation>每100克含量</translation>
    </message>
    <message>
        <source>NRV%</source>
        <translation>NRV%</translation>
    </message>
</context>
<context>
    <name>ZQCreateFontDialog</name>
    <message>
        <source>Create Font</source>
        <translation>生成字体</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Current package:</source>
        <translation>当前包：</translation>
    </message>
    <message>
        <source>Total package:</source>
        <translation>总包数：</translation>
    </message>
</context>
<context>
    <name>ZQDownloadDataSelectDlg</name>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Label-D0</source>
        <translation>标签-D0</translation>
    </message>
    <message>
        <source>Label-D1</source>
        <translation>标签-D1</translation>
    </message>
    <message>
        <source>Function set</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>Single-byte font(eg.English)</source>
        <translation>单字节字体(如英文)</translation>
    </message>
    <message>
        <source>Double-byte font(eg.Chinese)-LFZK</source>
        <translation>双字节字体(如中文)-LFZK</translation>
    </message>
    <message>
        <source>User weight unit</source>
        <translation>用户重量单位</translation>
    </message>
    <message>
        <source>Enter mode</source>
        <translation>输入模式</translation>
    </message>
    <message>
        <source>Factory parameter setting</source>
        <translation>出厂参数设置</translation>
    </message>
    <message>
        <source>Exchange rate setting</source>
        <translation>汇率设置</translation>
    </message>
    <message>
        <source>Download Data</source>
        <translation>下载数据</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZQGraphicsScene</name>
    <message>
        <source>Nutrition name</source>
        <translation>营养名称</translation>
    </message>
    <message>
        <source>Super Name</source>
        <translation>供应商名称</translation>
    </message>
    <message>
        <source>Super Address</source>
        <translation>供应商地址</translation>
    </message>
    <message>
        <source>Super Telephone</source>
        <translation>供应商电话</translation>
    </message>
    <message>
        <source>CD Name</source>
        <translation>产地名称</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>配料</translation>
    </message>
    <message>
        <source>CCFS</source>
        <translation>储存方式</translation>
    </message>
    <message>
        <source>WJY</source>
        <translation>检验员</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>SYFS</source>
        <translation>食用方式</translation>
    </message>
    <message>
        <source>Welcome to WJB series label scale</source>
        <translation>欢迎使用 WJB 系列条码秤</translation>
    </message>
</context>
<context>
    <name>ZQtestconnectionDialog</name>
    <message>
        <source>upload
</source>
        <translation>上传
</translation>
    </message>
    <message>
        <source>upload end
</source>
        <translation>上传结束
</translation>
    </message>
    <message>
        <source>upload plu
</source>
        <translation>上传 PLU
</translation>
    </message>
    <message>
        <source>upload plu end
</source>
        <translation>上传 PLU 结束
</translation>
    </message>
    <message>
        <source>update plu
</source>
        <translation>更新 PLU
</translation>
    </message>
    <message>
        <source>update plu end
</source>
        <translation>更新 PLU 结束
</translation>
    </message>
    <message>
        <source>download Department information
</source>
        <translation>下载部门信息
</translation>
    </message>
    <message>
        <source>download Department information end
</source>
        <translation>下载部门信息结束
</translation>
    </message>
    <message>
        <source>download Nutrient elements
</source>
        <translation>下载营养元素
</translation>
    </message>
    <message>
        <source>download Nutrient elements end
</source>
        <translation>下载营养元素结束
</translation>
    </message>
    <message>
        <source>download hotkey
</source>
        <translation>下载热键
</translation>
    </message>
    <message>
        <source>download hotkey end
</source>
        <translation>下载热键结束
</translation>
    </message>
    <message>
        <source>upload plu model
</source>
        <translation>上传 PLU 模板
</translation>
    </message>
    <message>
        <source>upload plu model end
</source>
        <translation>上传 PLU 模板结束
</translation>
    </message>
    <message>
        <source>download Nutrition information
</source>
        <translation>下载营养信息
</translation>
    </message>
    <message>
        <source>download Nutrition information end
</source>
        <translation>下载营养信息结束
</translation>
    </message>
    <message>
        <source>download Advertising information
</source>
        <translation>下载广告信息
</translation>
    </message>
    <message>
        <source>download Advertising information end
</source>
        <translation>下载广告信息结束
</translation>
    </message>
    <message>
        <source>download msg information
</source>
        <translation>下载信息
</translation>
    </message>
    <message>
        <source>download msg information end
</source>
        <translation>下载信息结束
</translation>
    </message>
    <message>
        <source>Update Firmware
</source>
        <translation>固件升级
</translation>
    </message>
    <message>
        <source>Update Firmware end
</source>
        <translation>固件升级结束
</translation>
    </message>
    <message>
        <source>upload Transaction information
</source>
        <translation>上传交易信息
</translation>
    </message>
    <message>
        <source>upload Transaction information end
</source>
        <translation>上传交易信息结束
</translation>
    </message>
    <message>
        <source>connect...
</source>
        <translation>正在连接...
</translation>
    </message>
    <message>
        <source>update price
</source>
        <translation>更新价格
</translation>
    </message>
    <message>
        <source>update price end
</source>
        <translation>更新价格结束
</translation>
    </message>
    <message>
        <source>upload scale config
</source>
        <translation>上传秤配置
</translation>
    </message>
    <message>
        <source>upload scale config end
</source>
        <translation>上传秤配置结束
</translation>
    </message>
    <message>
        <source>upload single scale config
</source>
        <translation>上传单台秤配置
</translation>
    </message>
    <message>
        <source>upload signle scale config end
</source>
        <translation>上传单台秤配置结束
</translation>
    </message>
    <message>
        <source>download scale config
</source>
        <translation>下载秤配置
</translation>
    </message>
    <message>
        <source>download scale config end
</source>
        <translation>下载秤配置结束
</translation>
    </message>
    <message>
        <source>download label D0
</source>
        <translation>下载标签 D0
</translation>
    </message>
    <message>
        <source>download label D0 end
</source>
        <translation>下载标签 D0 结束
</translation>
    </message>
    <message>
        <source>download label D1
</source>
        <translation>下载标签 D1
</translation>
    </message>
    <message>
        <source>download label D1 end
</source>
        <translation>下载标签 D1 结束
</translation>
    </message>
    <message>
        <source>download WJB data
</source>
        <translation>下载 WJB 数据
</translation>
    </message>
    <message>
        <source>download WJB data end
</source>
        <translation>下载 WJB 数据结束
</translation>
    </message>
    <message>
        <source>download weight unit
</source>
        <translation>下载重量单位
</translation>
    </message>
    <message>
        <source>download weight unit end
</source>
        <translation>下载重量单位结束
</translation>
    </message>
    <message>
        <source>download 8*16.font
</source>
        <translation>下载 8*16 字体
</translation>
    </message>
    <message>
        <source>download 8*16.font end
</source>
        <translation>下载 8*16 字体结束
</translation>
    </message>
    <message>
        <source>download 8*24.font
</source>
        <translation>下载 8*24 字体
</translation>
    </message>
    <message>
        <source>download 8*24.font end
</source>
        <translation>下载 8*24 字体结束
</translation>
    </message>
    <message>
        <source>download 16*32.font
</source>
        <translation>下载 16*32 字体
</translation>
    </message>
    <message>
        <source>download 16*32.font end
</source>
        <translation>下载 16*32 字体结束
</translation>
    </message>
    <message>
        <source>download 12*24.font
</source>
        <translation>下载 12*24 字体
</translation>
    </message>
    <message>
        <source>download 12*24.font end
</source>
        <translation>下载 12*24 字体结束
</translation>
    </message>
    <message>
        <source>download 8H16.font
</source>
        <translation>下载 8H16 字体
</translation>
    </message>
    <message>
        <source>download 8H16.font end
</source>
        <translation>下载 8H16 字体结束
</translation>
    </message>
    <message>
        <source>download 16H16.font
</source>
        <translation>下载 16H16 字体
</translation>
    </message>
    <message>
        <source>download 16H16.font end
</source>
        <translation>下载 16H16 字体结束
</translation>
    </message>
    <message>
        <source>download Other.font
</source>
        <translation>下载其他字体
</translation>
    </message>
    <message>
        <source>download Other.font end
</source>
        <translation>下载其他字体结束
</translation>
    </message>
    <message>
        <source>download 24L24.font
</source>
        <translation>下载 24L24 字体
</translation>
    </message>
    <message>
        <source>download 24L24.font end
</source>
        <translation>下载 24L24 字体结束
</translation>
    </message>
    <message>
        <source>download 12L24.font
</source>
        <translation>下载 12L24 字体
</translation>
    </message>
    <message>
        <source>download 12L24.font end
</source>
        <translation>下载 12L24 字体结束
</translation>
    </message>
    <message>
        <source>download HZWORD.font
</source>
        <translation>下载 HZWORD 字体
</translation>
    </message>
    <message>
        <source>download HZWORD.font end
</source>
        <translation>下载 HZWORD 字体结束
</translation>
    </message>
    <message>
        <source>Factory param set success
</source>
        <translation>出厂参数设置成功
</translation>
    </message>
    <message>
        <source>Download  Vender password
</source>
        <translation>下载供应商密码
</translation>
    </message>
    <message>
        <source>UNDEFINE
</source>
        <translation>未定义
</translation>
    </message>
    <message>
        <source>UNDEFINE end
</source>
        <translation>未定义结束
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Transfer Status</source>
        <translation>传输状态</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Name of department</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Name of scale</source>
        <translation>秤名称</translation>
    </message>
    <message>
        <source>Scale NO./Scale IP</source>
        <translation>秤号/秤 IP</translation>
    </message>
    <message>
        <source>Update Firmware fail
</source>
        <translation>固件升级失败
</translation>
    </message>
    <message>
        <source>Communication Fail
</source>
        <translation>通讯失败
</translation>
    </message>
    <message>
        <source>connect Fail...
</source>
        <translation>连接失败...
</translation>
    </message>
    <message>
        <source>%1 fail
</source>
        <translation>%1 失败
</translation>
    </message>
    <message>
        <source>Department:%1</source>
        <translation>部门：%1</translation>
    </message>
    <message>
        <source>Label:%1</source>
        <translation>秤名称：%1</translation>
    </message>
    <message>
        <source>Serial No:%1</source>
        <translation>地址：%1</translation>
    </message>
    <message>
        <source>Start At:%1 
</source>
        <translation>开始于：%1 
</translation>
    </message>
    <message>
        <source>label file D0</source>
        <translation>标签文件 D0</translation>
    </message>
    <message>
        <source>label file D1</source>
        <translation>标签文件 D1</translation>
    </message>
    <message>
        <source>PLU file</source>
        <translation>PLU 文件</translation>
    </message>
    <message>
        <source>PLU update file</source>
        <translation>PLU 更新文件</translation>
    </message>
    <message>
        <source>hotkey file</source>
        <translation>热键文件</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Error: no %1 is named for this scale
</source>
        <translation>错误：此秤未指定%1
</translation>
    </message>
    <message>
        <source>Error: %1 %2: %3
</source>
        <translation>错误：%1 %2：%3
</translation>
    </message>
    <message>
        <source>it is not in the work directory</source>
        <translation>它不在工作目录中</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取它</translation>
    </message>
    <message>
        <source>it holds no PLU</source>
        <translation>它不含 PLU</translation>
    </message>
    <message>
        <source>Error: %1: %2
</source>
        <translation>错误：%1：%2
</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>The hotkey file %1 assigns no key. Sending it clears every hotkey of the scale %2 (%3). Send it?</source>
        <translation>热键文件 %1 未分配任何按键。发送它会清除秤 %2（%3）的所有热键。要发送吗？</translation>
    </message>
    <message>
        <source>it assigns no key, and clearing the scale&apos;s hotkeys was not confirmed</source>
        <translation>它未分配任何按键，且清除秤热键未获确认</translation>
    </message>
    <message>
        <source>Error: %1
</source>
        <translation>错误：%1
</translation>
    </message>
    <message>
        <source>Nothing was sent to this scale
</source>
        <translation>未向此秤发送任何内容
</translation>
    </message>
    <message>
        <source>Nothing was sent to this scale</source>
        <translation>未向此秤发送任何内容</translation>
    </message>
    <message>
        <source>Error: the sales database cannot be opened, records are not stored</source>
        <translation>错误：无法打开销售数据库，记录未保存</translation>
    </message>
    <message>
        <source>Error: a sale record could not be stored in the sales database</source>
        <translation>错误：一条销售记录无法保存到销售数据库</translation>
    </message>
    <message>
        <source>Not everything asked was sent
</source>
        <translation>并未发送所要求的全部内容
</translation>
    </message>
    <message>
        <source>OK!
</source>
        <translation>成功！
</translation>
    </message>
    <message>
        <source>Disconnect...
</source>
        <translation>正在断开...
</translation>
    </message>
    <message>
        <source>Last Connect:%1
</source>
        <translation>上次连接：%1
</translation>
    </message>
    <message>
        <source>Stored %1 of %2 sales records
</source>
        <translation>已保存 %1 / %2 条销售记录
</translation>
    </message>
    <message>
        <source>row %1: %2 (%3)</source>
        <translation>第 %1 行：%2（%3）</translation>
    </message>
    <message>
        <source>, cut short: %1 sales records received, %2 of them stored</source>
        <translation>，被截断：收到 %1 条销售记录，其中 %2 条已保存</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>These scales got only part of it:
%1</source>
        <translation>这些秤只收到了一部分：
%1</translation>
    </message>
    <message>
        <source>These scales did not get it:
%1</source>
        <translation>这些秤没有收到：
%1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was cancelled. %2</source>
        <translation>“%1”已取消。%2</translation>
    </message>
</context>
<context>
    <name>ZqSetHotKey</name>
    <message>
        <source>Name   </source>
        <translation>名称   </translation>
    </message>
    <message>
        <source>Background cc    </source>
        <translation>背景色    </translation>
    </message>
    <message>
        <source>LF Code            </source>
        <translation>生鲜码            </translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Font              </source>
        <translation>字体              </translation>
    </message>
    <message>
        <source>Import PLU HotKey</source>
        <translation>导入 PLU 热键</translation>
    </message>
    <message>
        <source>Key Auto Sort</source>
        <translation>按键自动排序</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>page1</source>
        <translation>第1页</translation>
    </message>
    <message>
        <source>page2</source>
        <translation>第2页</translation>
    </message>
    <message>
        <source>font set</source>
        <translation>字体设置</translation>
    </message>
    <message>
        <source>load plu</source>
        <translation>加载 PLU</translation>
    </message>
    <message>
        <source>background set</source>
        <translation>背景设置</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>full page</source>
        <translation>整页</translation>
    </message>
    <message>
        <source>show price</source>
        <translation>显示价格</translation>
    </message>
    <message>
        <source>import picture</source>
        <translation>导入图片</translation>
    </message>
    <message>
        <source>cancel picture</source>
        <translation>取消图片</translation>
    </message>
    <message>
        <source>use page2</source>
        <translation>使用第2页</translation>
    </message>
    <message>
        <source>cancel page2</source>
        <translation>取消第2页</translation>
    </message>
    <message>
        <source>checkall(Ctrl+A)</source>
        <translation>全选(Ctrl+A)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The hotkey file %1 cannot be read: %2.
The file is left as it is.</source>
        <translation>无法读取热键文件 %1：%2。
文件保持不变。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>No key is selected. Click the key to change first.</source>
        <translation>未选择按键。请先单击要更改的按键。</translation>
    </message>
    <message>
        <source>No PLU has the LF code %1.</source>
        <translation>没有生鲜码为 %1 的 PLU。</translation>
    </message>
    <message>
        <source>select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>*.bmp *.jpg *.pbm *.pgm *.png *.ppm *.xbm *.xpm);;All files (*.*)</source>
        <translation>*.bmp *.jpg *.pbm *.pgm *.png *.ppm *.xbm *.xpm);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2; the keys are left as they were.</source>
        <translation>无法读取图片 %1：%2；按键保持不变。</translation>
    </message>
    <message>
        <source>The picture %1 is too large for a key (at most %2 x %2 pixels); the keys are left as they were.</source>
        <translation>图片 %1 对按键来说太大（最大 %2 x %2 像素）；按键保持不变。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read; the keys are left as they were.</source>
        <translation>无法读取图片 %1；按键保持不变。</translation>
    </message>
    <message>
        <source>%1 (LF code %2), hotkey %3</source>
        <translation>%1（生鲜码 %2），热键 %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 个</translation>
    </message>
    <message>
        <source>These PLUs share their hotkey with a later PLU and are on no key:
%1</source>
        <translation>这些 PLU 与后面的 PLU 共用热键，未分配到任何按键：
%1</translation>
    </message>
    <message>
        <source>Create File fail</source>
        <translation>创建文件失败</translation>
    </message>
    <message>
        <source>save hotkey File success.</source>
        <translation>热键文件保存成功。</translation>
    </message>
</context>
<context>
    <name>ZqsethotkeyLoadPLUdialog</name>
    <message>
        <source>PLU Load</source>
        <translation>PLU 加载</translation>
    </message>
    <message>
        <source>PLU name</source>
        <translation>PLU 名称</translation>
    </message>
    <message>
        <source>LF Code</source>
        <translation>生鲜码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>单价</translation>
    </message>
</context>
<context>
    <name>preferencesDialog</name>
    <message>
        <source>Quantity type %1</source>
        <translation>数量类型 %1</translation>
    </message>
    <message>
        <source>currency symbol</source>
        <translation>货币符号</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Work directory:</source>
        <translation>工作目录：</translation>
    </message>
    <message>
        <source>PLU decimal digits</source>
        <translation>PLU 小数位数</translation>
    </message>
    <message>
        <source>Common items </source>
        <translation>常用项目 </translation>
    </message>
    <message>
        <source>Weight unit name</source>
        <translation>重量单位名称</translation>
    </message>
    <message>
        <source>Single-byte font(e.g.English)</source>
        <translation>单字节字体(如英文)</translation>
    </message>
    <message>
        <source>Double-byte font（eg.Chinese）</source>
        <translation>双字节字体（如中文）</translation>
    </message>
    <message>
        <source> 24x24 format</source>
        <translation> 24x24 格式</translation>
    </message>
    <message>
        <source>set label scale fonts</source>
        <translation>设置条码秤字体</translation>
    </message>
    <message>
        <source>set auto upload &amp;download time</source>
        <translation>设置自动上传和下载时间(&amp;D)</translation>
    </message>
    <message>
        <source>exchange rate</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>Set exchange rate</source>
        <translation>设置汇率</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Hour:Minute</source>
        <translation>时:分</translation>
    </message>
    <message>
        <source>Per</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Minute:second</source>
        <translation>分:秒</translation>
    </message>
    <message>
        <source>Download PLU</source>
        <translation>下载 PLU</translation>
    </message>
    <message>
        <source>Daily start</source>
        <translation>每日开始</translation>
    </message>
    <message>
        <source>Update PLU</source>
        <translation>更新 PLU</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Update price</source>
        <translation>更新价格</translation>
    </message>
    <message>
        <source>Upload sales records</source>
        <translation>上传销售记录</translation>
    </message>
    <message>
        <source>Unit of weight</source>
        <translation>重量单位</translation>
    </message>
    <message>
        <source>Name displayed on the scale</source>
        <translation>秤上显示的名称</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is shown as %3</source>
        <translation>%1：“%2”显示为 %3</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>These settings of %1 do not fit their fields and are shown as below; OK stores what is shown.
%2</source>
        <translation>%1 中的这些设置不适合其字段，按如下显示；确定将保存所显示的内容。
%2</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
</context>
</TS>
