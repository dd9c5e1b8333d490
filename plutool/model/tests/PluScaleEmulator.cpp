/*
 * Plays a scale on a serial port. onReadyRead gathers bytes, cuts out the STX to CR ETX frames,
 * records each body and hands it to handle(), which picks an answer from the body's leading
 * letters. reply() wraps the answer with PluFrames::envelope and, according to the test's
 * switches, delays, repeats or garbles it, then sends it through write(), which may split it. On
 * the upload side, m_cursor walks over uploadRecords on "BU", "U" and "UA". The m_*Done sets make
 * each once-only fault fire a single time.
 */
#include "PluScaleEmulator.h"
#include "PluFrames.h"

#include <QTimer>

PluScaleEmulator::PluScaleEmulator(QObject *parent)
    : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &PluScaleEmulator::onReadyRead);
}

bool PluScaleEmulator::open(const QString &portName)
{
    m_port.setPortName(portName);
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    // A scale that comes back has forgotten what was sent to it meanwhile.
    m_port.clear();
    m_buffer.clear();
    return true;
}

void PluScaleEmulator::close()
{
    m_port.close();
}

QByteArray PluScaleEmulator::uploadRecord(int plu, const QByteArray &name, const QByteArray &ingredients,
    int life, int unit, int priceHundredths, int tare, int itemCode)
{
    // The layout is a 3-digit PLU, a 20-character name and 80-character ingredients (padded or
    // cut), a 3-digit life, the unit, a 6-digit price, a 6-digit tare and a 5-digit item code: 124
    // characters, or 128 with the 4-character check. Numbers wider than their field are not cut.
    QByteArray body = QByteArray::number(plu).rightJustified(3, '0');
    body += name.leftJustified(20, ' ', true);
    body += ingredients.leftJustified(80, ' ', true);
    body += QByteArray::number(life).rightJustified(3, '0');
    body += QByteArray::number(unit);
    body += QByteArray::number(priceHundredths).rightJustified(6, '0');
    body += QByteArray::number(tare).rightJustified(6, '0');
    body += QByteArray::number(itemCode).rightJustified(5, '0');
    return body + PluFrames::Crc16Hex(body, 124);
}

void PluScaleEmulator::onReadyRead()
{
    m_buffer += m_port.readAll();
    for (;;) {
        const int start = m_buffer.indexOf('\x02');
        if (start < 0) {
            // Without an STX, everything buffered is dropped.
            m_buffer.clear();
            return;
        }
        const int end = m_buffer.indexOf("\r\x03", start);
        if (end < 0) {
            // Bytes before the STX are dropped, and the unfinished frame waits for more data.
            m_buffer.remove(0, start);
            return;
        }
        const QByteArray body = m_buffer.mid(start + 1, end - start - 1);
        // Removing through the CR ETX (end + 2) lets the next pass of the loop look past this
        // frame.
        m_buffer.remove(0, end + 2);
        received << body;
        if (onFrame)
            onFrame(body);
        if (!silent && m_port.isOpen())
            handle(body);
        // A handler may have closed the port; the rest of the buffer is then left unread.
        if (!m_port.isOpen())
            return;
    }
}

void PluScaleEmulator::reply(const QByteArray &body)
{
    QByteArray frame = PluFrames::envelope(body);
    if (garbleAnswers && body != identity)
        frame.chop(1);
    const auto answer = [this, frame, body] {
        replies << body;
        write(frame);
    };
    if (replyDelayMs > 0)
        QTimer::singleShot(replyDelayMs, this, answer);
    else
        answer();
    // The copy is timed from the start: with a delay of 100 and a gap of 50 it goes out at 150 ms.
    // It is not added to replies.
    if (repeatGapMs >= 0)
        QTimer::singleShot(replyDelayMs + repeatGapMs, this, [this, frame] { write(frame); });
}

void PluScaleEmulator::write(const QByteArray &frame)
{
    if (!m_port.isOpen())
        return;
    if (!splitReplies) {
        m_port.write(frame);
        return;
    }
    // A 10-byte frame goes out as 5 bytes, and the other 5 follow 30 ms later; the flush pushes
    // the first piece out before the pause.
    const int half = frame.size() / 2;
    m_port.write(frame.left(half));
    m_port.flush();
    const QByteArray rest = frame.mid(half);
    QTimer::singleShot(30, this, [this, rest] { m_port.write(rest); });
}

void PluScaleEmulator::replyChecked(const QByteArray &body)
{
    reply(body + PluFrames::Crc16Hex(body, quint16(body.size())));
}

void PluScaleEmulator::handle(const QByteArray &body)
{
    const auto checkOk = [&body] {
        // The last four characters must be the check of everything before them; a body of four
        // characters or fewer fails.
        return body.size() > 4 && body.right(4) == PluFrames::Crc16Hex(body, quint16(body.size() - 4));
    };
    if (body == "L") {
        reply(identity);
    } else if (body == "BU") {
        m_cursor = 0;
        replyChecked(uploadLine1.leftJustified(20, ' ', true) + uploadLine2.leftJustified(20, ' ', true));
    } else if (body == "U") {
        ++m_cursor;
        sendUploadPosition(false);
    } else if (body == "UA") {
        sendUploadPosition(true);
    } else if (body.startsWith("BD")) {
        // With answerBaOnce, the first business name is refused even when it is sound; m_baDone
        // records the refusal either way.
        if (!checkOk() || (answerBaOnce && !m_baDone)) {
            m_baDone = true;
            reply("BA");
            return;
        }
        businessName = body.mid(2, 40);
        reply("BD");
    } else if (body == "DE") {
        ++endFrames;
        reply(endReply);
    } else if (body.startsWith("DN")) {
        // The index is three hex digits after "DN": "DN0FF" gives 255.
        const int index = body.mid(2, 3).toInt(nullptr, 16);
        // An empty-record frame is "DN", three digits and the 4-character check, 9 characters in
        // all.
        if (!checkOk() || body.size() != 9) {
            reply("DA");
            return;
        }
        emptied.insert(index);
        if (onRecord)
            onRecord(index);
        reply("DO");
    } else if (body.startsWith('D') && !recordReply.isEmpty()) {
        reply(recordReply);
    } else if (body.startsWith('D')) {
        const int index = body.mid(1, 3).toInt(nullptr, 16);
        // A record frame is "D", three hex digits, the 124-character record and the check: 130
        // characters. Any refusal marks the index, so a first refusal from answerDaOnce lets the
        // resend be taken.
        if (!checkOk() || body.size() != 130 || (answerDaOnce.contains(index) && !m_daDone.contains(index))) {
            m_daDone.insert(index);
            reply("DA");
            return;
        }
        records.insert(index, body);
        if (onRecord)
            onRecord(index);
        reply("DO");
    } else if (body.startsWith('T')) {
        // With answerClock off, the clock frame gets no answer at all.
        if (!answerClock)
            return;
        if (!clockReply.isEmpty()) {
            reply(clockReply);
        } else if (checkOk()) {
            clockBody = body;
            reply("T");
        } else {
            reply("TA");
        }
    }
}

void PluScaleEmulator::sendUploadPosition(bool repeat)
{
    // With lastPosition 265, position 266 answers "UE".
    if (m_cursor > lastPosition) {
        reply("UE");
        return;
    }
    // A repeat ("UA") skips the raw and once-bad faults and sends the proper record.
    if (!repeat && rawOnce.contains(m_cursor) && !m_rawDone.contains(m_cursor)) {
        m_rawDone.insert(m_cursor);
        reply(rawOnce.value(m_cursor));
        return;
    }
    if (!uploadRecords.contains(m_cursor)) {
        // Position 7 without a record answers "N007".
        reply("N" + QByteArray::number(m_cursor).rightJustified(3, '0'));
        return;
    }
    QByteArray body = uploadRecords.value(m_cursor);
    if (badCheckAlways.contains(m_cursor) || (!repeat && badCheckOnce.contains(m_cursor) && !m_badDone.contains(m_cursor))) {
        m_badDone.insert(m_cursor);
        // Flipping the last check character between '0' and '1' makes the check wrong.
        body[body.size() - 1] = body.at(body.size() - 1) == '0' ? '1' : '0';
    }
    reply(body);
}
