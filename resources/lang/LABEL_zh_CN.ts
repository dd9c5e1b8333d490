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
    <name>MainWindow</name>
    <message>
        <source>Thin</source>
        <translation>极细</translation>
    </message>
    <message>
        <source>ExtraLight</source>
        <translation>特细</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>细体</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>DemiBold</source>
        <translation>半粗</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>ExtraBold</source>
        <translation>特粗</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑体</translation>
    </message>
    <message>
        <source>Download font</source>
        <translation>下载字体</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>字体名称</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平线</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直线</translation>
    </message>
    <message>
        <source>FDiagonal</source>
        <translation>正斜线</translation>
    </message>
    <message>
        <source>BDiagonal</source>
        <translation>反斜线</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>DiagCross</source>
        <translation>交叉斜线</translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation>%1pt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; is no whole number of pixels from 1 to %2; the text keeps its size of %3 pixels.</source>
        <translation>字号“%1”不是 1 到 %2 之间的整数像素；文本保持 %3 像素的大小。</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The number of rows can only be between 1~%1</source>
        <translation>行数只能在 1~%1 之间</translation>
    </message>
    <message>
        <source>The number of characters can only be between 1~%1</source>
        <translation>字符数只能在 1~%1 之间</translation>
    </message>
    <message>
        <source>%1 would be %2 x %3 dots, larger than the %4 x %5 dot label; it is left as it was.</source>
        <translation>%1 将为 %2 x %3 点，大于 %4 x %5 点的标签；保持不变。</translation>
    </message>
    <message>
        <source>Valid Font</source>
        <translation>有效字体</translation>
    </message>
    <message>
        <source>Vailid left value</source>
        <translation>有效左边距值</translation>
    </message>
    <message>
        <source>Vailid Top value</source>
        <translation>有效上边距值</translation>
    </message>
    <message>
        <source>Left value out of range</source>
        <translation>左边距值超出范围</translation>
    </message>
    <message>
        <source>Top value out of range</source>
        <translation>上边距值超出范围</translation>
    </message>
    <message>
        <source>%1 mm lies between two dots of the label (one dot is 0.125 mm): type %2 or %3.</source>
        <translation>%1 mm 位于标签的两个点之间（一个点为 0.125 mm）：请输入 %2 或 %3。</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Modify label size</source>
        <translation>修改标签尺寸</translation>
    </message>
    <message>
        <source>%1 (larger than the label)</source>
        <translation>%1（大于标签）</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>These data fields lay outside the %1 x %2 mm label and were moved onto it: %3.</source>
        <translation>这些数据字段位于 %1 x %2 mm 标签之外，已移到标签上：%3。</translation>
    </message>
    <message>
        <source>Custom label size</source>
        <translation>自定义标签尺寸</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>SCR Files (*.scr *.qlx)</source>
        <translation>SCR 文件 (*.scr *.qlx)</translation>
    </message>
    <message>
        <source>The text font</source>
        <translation>文本字体</translation>
    </message>
    <message>
        <source>The scale font</source>
        <translation>秤字体</translation>
    </message>
    <message>
        <source>There is no font named &quot;%1&quot;. %2 stays %3.</source>
        <translation>没有名为“%1”的字体。%2 保持为 %3。</translation>
    </message>
    <message>
        <source>Do you want to save the current file?</source>
        <translation>是否保存当前文件？</translation>
    </message>
    <message>
        <source>The picture %1 was not added: %2.</source>
        <translation>未添加图片 %1：%2。</translation>
    </message>
    <message>
        <source>The picture %1 was not added: it cannot be read as a picture, it is larger than %2 dots a side, or the label&apos;s pictures would hold more than %3 dots.</source>
        <translation>未添加图片 %1：无法作为图片读取，边长超过 %2 点，或标签的图片将超过 %3 点。</translation>
    </message>
    <message>
        <source>Select Img</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg);;BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);</source>
        <translation>图片 (*.bmp *.png *.jpg);;BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);</translation>
    </message>
    <message>
        <source>The file %1 was not opened: %2
The label is left as it was.</source>
        <translation>未打开文件 %1：%2
标签保持不变。</translation>
    </message>
    <message>
        <source>only label files (.qlx, .scr) can be opened.</source>
        <translation>只能打开标签文件（.qlx、.scr）。</translation>
    </message>
    <message>
        <source>Saving over %1 drops what it holds and this editor does not keep: %2.

Save anyway?</source>
        <translation>覆盖保存 %1 将丢弃其中本编辑器不保留的内容：%2。

仍然保存吗？</translation>
    </message>
    <message>
        <source>Write file failed</source>
        <translation>写入文件失败</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Qlx Files (*.qlx);;Scr Files (*.scr)</source>
        <translation>Qlx 文件 (*.qlx);;Scr 文件 (*.scr)</translation>
    </message>
    <message>
        <source>%1 keeps the drawing only as one picture: its texts, shapes and pictures can no longer be moved or edited when it is opened again, as they can in %2. Save as %1?</source>
        <translation>%1 只把绘图保存为一张图片：再次打开时，其中的文字、形状和图片不能再像在 %2 中那样移动或编辑。保存为 %1 吗？</translation>
    </message>
    <message>
        <source>Do you want to regenerate the font</source>
        <translation>是否重新生成字体</translation>
    </message>
    <message>
        <source>Communication End</source>
        <translation>通讯结束</translation>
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
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整尺寸</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Uint Price</source>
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
        <source>Valid Date</source>
        <translation>有效日期</translation>
    </message>
    <message>
        <source>Package Date</source>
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
        <source>Valid Time</source>
        <translation>有效时间</translation>
    </message>
    <message>
        <source>Package Time</source>
        <translation>包装时间</translation>
    </message>
    <message>
        <source>Shelf life</source>
        <translation>保质期</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>制造日期</translation>
    </message>
    <message>
        <source>Clerk No</source>
        <translation>收银员号</translation>
    </message>
    <message>
        <source>Net-wight</source>
        <translation>净重</translation>
    </message>
    <message>
        <source>Production date</source>
        <translation>生产日期</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Component panel</source>
        <translation>组件面板</translation>
    </message>
    <message>
        <source>Component property</source>
        <translation>组件属性</translation>
    </message>
    <message>
        <source>Paint tool</source>
        <translation>绘图工具</translation>
    </message>
    <message>
        <source>Paint property</source>
        <translation>绘图属性</translation>
    </message>
    <message>
        <source>Download label</source>
        <translation>下载标签</translation>
    </message>
    <message>
        <source>Upload label</source>
        <translation>上传标签</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>UintPriceRebate</source>
        <translation>单价折扣</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>货号</translation>
    </message>
    <message>
        <source>Traceability Code</source>
        <translation>追溯码</translation>
    </message>
    <message>
        <source>Sale number</source>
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
        <source>Gross weight</source>
        <translation>毛重</translation>
    </message>
    <message>
        <source>Nutrition information</source>
        <translation>营养信息</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Ice Content</source>
        <translation>含冰量</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Select Tool</source>
        <translation>选择工具</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>rectangleFill</source>
        <translation>实心矩形</translation>
    </message>
    <message>
        <source>Rectangle Fill</source>
        <translation>实心矩形</translation>
    </message>
    <message>
        <source>roundedReactangle</source>
        <translation>圆角矩形</translation>
    </message>
    <message>
        <source>rounded Reactangle</source>
        <translation>圆角矩形</translation>
    </message>
    <message>
        <source>roundedRectangleFill</source>
        <translation>实心圆角矩形</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>ellipseFill</source>
        <translation>实心椭圆</translation>
    </message>
    <message>
        <source>ellipse Fill</source>
        <translation>实心椭圆</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste form</source>
        <translation>粘贴格式</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>SelectBlock</source>
        <translation>框选</translation>
    </message>
    <message>
        <source>SupName</source>
        <translation>供应商名称</translation>
    </message>
    <message>
        <source>SupAddress</source>
        <translation>供应商地址</translation>
    </message>
    <message>
        <source>SupTele</source>
        <translation>供应商电话</translation>
    </message>
    <message>
        <source>CDName</source>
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
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>组件</translation>
    </message>
    <message>
        <source>Set qrcode</source>
        <translation>设置二维码</translation>
    </message>
    <message>
        <source>PrintDirection</source>
        <translation>打印方向</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>左(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>上(mm)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字体样式</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>1.00Height</source>
        <translation>1.00倍高</translation>
    </message>
    <message>
        <source>0.75Height</source>
        <translation>0.75倍高</translation>
    </message>
    <message>
        <source>0.50Height</source>
        <translation>0.50倍高</translation>
    </message>
    <message>
        <source>1.25Height</source>
        <translation>1.25倍高</translation>
    </message>
    <message>
        <source>1.50Height</source>
        <translation>1.50倍高</translation>
    </message>
    <message>
        <source>1.75Height</source>
        <translation>1.75倍高</translation>
    </message>
    <message>
        <source>2.00Height</source>
        <translation>2.00倍高</translation>
    </message>
    <message>
        <source>Ean-13</source>
        <translation>Ean-13</translation>
    </message>
    <message>
        <source>Int25</source>
        <translation>Int25</translation>
    </message>
    <message>
        <source>%1 Line</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>工具栏2</translation>
    </message>
    <message>
        <source>toolBar_3</source>
        <translation>工具栏3</translation>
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
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Component</source>
        <translation>组件(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Co&amp;mmunicate</source>
        <translation>通讯(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>绘图(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation>%1（“%2”）</translation>
    </message>
    <message>
        <source>The file %1 gives fields a scale font their font list does not offer them: %2. The label keeps the font; the list shows no font for such a field until another is chosen.</source>
        <translation>文件 %1 为字段指定了其字体列表未提供的秤字体：%2。标签保留该字体；在选择其他字体之前，列表中不显示此类字段的字体。</translation>
    </message>
    <message>
        <source>The file %1 holds what this editor does not keep: %2. A save over it drops or changes them.</source>
        <translation>文件 %1 含有本编辑器不保留的内容：%2。覆盖保存会丢弃或改变这些内容。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>正在打开 %1...</translation>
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
    <name>QObject</name>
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
        <source>Super Name</source>
        <translation>供应商名称</translation>
    </message>
    <message>
        <source>Super Address</source>
        <translation>供应商地址</translation>
    </message>
    <message>
        <source>Super Telphone</source>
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
</context>
<context>
    <name>QRCodeSetDialog</name>
    <message>
        <source>Set QRCode</source>
        <translation>设置二维码</translation>
    </message>
    <message>
        <source>Err_level</source>
        <translation>纠错级别</translation>
    </message>
    <message>
        <source>CellWidth</source>
        <translation>单元宽度</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>end</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>unit_price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>total_price</source>
        <translation>总价</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>lfCode</source>
        <translation>生鲜码</translation>
    </message>
    <message>
        <source>code</source>
        <translation>货号</translation>
    </message>
    <message>
        <source>department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>original_price</source>
        <translation>原价</translation>
    </message>
    <message>
        <source>time_of_seconds</source>
        <translation>时间(秒)</translation>
    </message>
    <message>
        <source>md5</source>
        <translation>md5</translation>
    </message>
    <message>
        <source>remain12</source>
        <translation>保留12</translation>
    </message>
    <message>
        <source>remain%1</source>
        <translation>保留%1</translation>
    </message>
    <message>
        <source>QR code text %1</source>
        <translation>二维码文本 %1</translation>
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
    <name>UploadDownDlg</name>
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
    <name>ZQNewDialog</name>
    <message>
        <source>Custom Label</source>
        <translation>自定义标签</translation>
    </message>
    <message>
        <source>Label Width:</source>
        <translation>标签宽度：</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Label Hight:</source>
        <translation>标签高度：</translation>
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
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is no whole number of millimetres: it must be between 30mm and 56mm.</source>
        <translation>宽度“%1”不是整数毫米：必须在 30mm 到 56mm 之间。</translation>
    </message>
    <message>
        <source>Width must be between 30mm and 56mm!</source>
        <translation>宽度必须在 30mm 到 56mm 之间！</translation>
    </message>
    <message>
        <source>The height &quot;%1&quot; is no whole number of millimetres: it must be between 15mm and 140mm.</source>
        <translation>高度“%1”不是整数毫米：必须在 15mm 到 140mm 之间。</translation>
    </message>
    <message>
        <source>Hight must be between 15mm and 140mm!</source>
        <translation>高度必须在 15mm 到 140mm 之间！</translation>
    </message>
</context>
<context>
    <name>editor::UploadDownDlg</name>
    <message>
        <source>Download Label</source>
        <translation>下载标签</translation>
    </message>
    <message>
        <source>Upload Label</source>
        <translation>上传标签</translation>
    </message>
    <message>
        <source>The label upload was cancelled: the label being edited is unchanged.</source>
        <translation>标签上传已取消：正在编辑的标签未改变。</translation>
    </message>
    <message>
        <source>The font download was cancelled after its last part was sent: the scale may have taken the font.</source>
        <translation>字体下载在最后一部分发送后被取消：秤可能已接收该字体。</translation>
    </message>
    <message>
        <source>The font download was cancelled: the font did not reach the scale (%1 of %2 parts were sent).</source>
        <translation>字体下载已取消：字体未到达秤（已发送 %1 / %2 个部分）。</translation>
    </message>
    <message>
        <source>The font download was cancelled: the font did not reach the scale.</source>
        <translation>字体下载已取消：字体未到达秤。</translation>
    </message>
    <message>
        <source>The label download was cancelled: nothing of it reached the scale.</source>
        <translation>标签下载已取消：标签的任何部分都未到达秤。</translation>
    </message>
    <message>
        <source>The label download was cancelled. %1</source>
        <translation>标签下载已取消。%1</translation>
    </message>
    <message>
        <source>Total package:</source>
        <translation>总包数：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>editor::ZQCommucationProcess</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>DLL File missing</source>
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
        <source>Send Data...</source>
        <translation>正在发送数据...</translation>
    </message>
    <message>
        <source>The label is too large for the scale</source>
        <translation>标签对秤来说太大</translation>
    </message>
    <message>
        <source>Get Label Data Fail</source>
        <translation>获取标签数据失败</translation>
    </message>
    <message>
        <source>There is no label</source>
        <translation>没有标签</translation>
    </message>
    <message>
        <source>The label on the scale is too large</source>
        <translation>秤上的标签太大</translation>
    </message>
    <message>
        <source>The label on the scale cannot be opened: %1</source>
        <translation>无法打开秤上的标签：%1</translation>
    </message>
    <message>
        <source>UploadLabel Data...</source>
        <translation>正在上传标签数据...</translation>
    </message>
    <message>
        <source>Get BG Data Fail</source>
        <translation>获取背景数据失败</translation>
    </message>
    <message>
        <source>The font file %1 could not be made (%2); it was not sent</source>
        <translation>无法生成字体文件 %1（%2）；未发送</translation>
    </message>
    <message>
        <source>Download Font Fail</source>
        <translation>下载字体失败</translation>
    </message>
    <message>
        <source>create font[%1]</source>
        <translation>生成字体[%1]</translation>
    </message>
    <message>
        <source>download font[%1]</source>
        <translation>下载字体[%1]</translation>
    </message>
</context>
</TS>
