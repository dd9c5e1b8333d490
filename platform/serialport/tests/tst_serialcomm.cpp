/*
 * Runs SerialComm against a socat pseudo-terminal pair, with a plain QSerialPort on the far end
 * playing the device. Each test opens a fresh pair through openPair and checks the chunks that
 * receiveData hands on. The tests cover gathering of split frames and splitting of joined frames.
 * They also cover delivery at silence and at MaxChunk, delivery during a nested event loop, and
 * the dropping of stale input. Without socat, openPair returns false and every test that verifies
 * it fails.
 */
#include <QtTest>

#include "PtyPair.h"
#include "SerialComm.h"

#include <QThread>

class TestSerialComm : public QObject
{
    Q_OBJECT
private:
    // Opens our port on one end of a fresh pair and a plain port on the other.
    bool openPair(PtyPair &pair, SerialComm &comm, QSerialPort &peer)
    {
        if (!pair.isReady())
            return false;
        SerialComm::Settings s;
        s.portName = pair.endA();
        comm.setSettings(s);
        if (!comm.start())
            return false;
        peer.setPortName(pair.endB());
        return peer.open(QIODevice::ReadWrite);
    }

    static void writeNow(QSerialPort &peer, const QByteArray &bytes)
    {
        peer.write(bytes);
        // flush pushes the bytes out now instead of waiting for the event loop, so the timing
        // between writes stays under the test's control.
        peer.flush();
    }

private slots:
    void missingPortReportsTheUserMessage()
    {
        SerialComm comm;
        SerialComm::Settings s;
        s.portName = QStringLiteral("/nonexistent/ttyNone");
        comm.setSettings(s);
        QVERIFY(!comm.start());
        QVERIFY(!comm.isOpen());
        QCOMPARE(comm.errorString(), QStringLiteral("Open the serial port error\r\nThis serial does not exist or occupied"));
        // An empty name fails before any open is tried, and write on the closed port returns -1.
        s.portName.clear();
        comm.setSettings(s);
        QVERIFY(!comm.start());
        QCOMPARE(comm.write("x"), qint64(-1));
    }

    // A pseudo-terminal refuses DTR and RTS; the port must still open and carry data both ways.
    void opensOnPseudoTerminalAndWrites()
    {
        PtyPair pair;
        SerialComm comm;
        QSerialPort peer;
        QVERIFY(openPair(pair, comm, peer));
        comm.write("\x02L\r\x03");
        QByteArray got;
        QTRY_VERIFY_WITH_TIMEOUT((got += peer.readAll()).size() >= 4, 3000);
        QCOMPARE(got, QByteArray("\x02L\r\x03"));
    }

    void piecesAreGatheredIntoOneChunk()
    {
        PtyPair pair;
        SerialComm comm;
        QSerialPort peer;
        QVERIFY(openPair(pair, comm, peer));
        QSignalSpy spy(&comm, &SerialComm::receiveData);

        // A frame written in three pieces is one chunk, delivered at its CR ETX.
        peer.write("\x02LLQZ");
        peer.flush();
        // Pauses of 30 ms stay below the 100 ms default readIntervalMs, so the pieces are gathered
        // rather than flushed.
        QTest::qWait(30);
        peer.write("1000-25 ");
        peer.flush();
        QTest::qWait(30);
        peer.write("15\r\x03");
        peer.flush();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 3000);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("\x02LLQZ1000-25 15\r\x03"));

        // Bytes without a frame end are delivered after the silence.
        spy.clear();
        QElapsedTimer clock;
        clock.start();
        peer.write("junk");
        peer.flush();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 3000);
        // This is checked against the 100 ms default readIntervalMs with a 10 ms margin.
        QVERIFY(clock.elapsed() >= 90);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("junk"));
    }

    void framesThatArriveTogetherAreSeparateChunks()
    {
        PtyPair pair;
        SerialComm comm;
        QSerialPort peer;
        QVERIFY(openPair(pair, comm, peer));
        QSignalSpy spy(&comm, &SerialComm::receiveData);
        // Two frames and an unfinished one arrive in one write: the first two are cut at their CR
        // ETX, and the trailing STX U waits for silence.
        writeNow(peer, "\x02" "DO\r\x03\x02" "DO\r\x03\x02" "U");
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 3000);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("\x02" "DO\r\x03"));
        QCOMPARE(spy.at(1).at(0).toByteArray(), QByteArray("\x02" "DO\r\x03"));
        QCOMPARE(spy.at(2).at(0).toByteArray(), QByteArray("\x02" "U"));
    }

    // A receiver that opens a message box on a chunk runs a nested event
    // loop; what arrives meanwhile must still be handed on.
    void chunksFlowWhileAReceiverWaits()
    {
        PtyPair pair;
        SerialComm comm;
        QSerialPort peer;
        QVERIFY(openPair(pair, comm, peer));
        QList<QByteArray> got;
        int depth = 0;
        int deliveredInside = 0;
        connect(&comm, &SerialComm::receiveData, this, [&](const QByteArray &chunk) {
            got << chunk;
            if (depth > 0) {
                ++deliveredInside;
                return;
            }
            ++depth;
            // The second frame is written from a timer while the receiver sits in qWaitFor's
            // nested loop; it arrives only if delivery runs outside readyRead.
            QTimer::singleShot(20, &peer, [&peer] {
                writeNow(peer, "\x02" "B\r\x03");
            });
            // Waits up to 1000 ms for a nested delivery; depth makes that nested call return at
            // once.
            QTest::qWaitFor([&] { return deliveredInside > 0; }, 1000);
            --depth;
        });
        writeNow(peer, "\x02" "A\r\x03");
        QTRY_COMPARE_WITH_TIMEOUT(got.size(), 2, 3000);
        QCOMPARE(deliveredInside, 1);
    }

    // What came in before the port opened, or before input is discarded,
    // answers nothing and is never handed on.
    void staleInputIsDropped()
    {
        PtyPair pair;
        SerialComm comm;
        QSerialPort peer;
        QVERIFY(openPair(pair, comm, peer));
        QSignalSpy spy(&comm, &SerialComm::receiveData);
        // While the port is stopped, this frame stays in the pty until start opens the port and
        // discards it.
        comm.stop();
        writeNow(peer, "\x02" "UE\r\x03");
        QThread::msleep(100);
        QVERIFY(comm.start());
        writeNow(peer, "\x02" "DO\r\x03");
        QThread::msleep(100);
        // msleep blocked the event loop, so the DO frame is still unread and is dropped here.
        comm.discardInput();
        // 250 ms covers the silence time-out, so a stale frame would have shown up by now.
        QTest::qWait(250);
        QCOMPARE(spy.count(), 0);
        writeNow(peer, "\x02" "T\r\x03");
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 3000);
        QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("\x02" "T\r\x03"));
    }

    void longInputIsCutIntoLargestChunks()
    {
        PtyPair pair;
        SerialComm comm;
        QSerialPort peer;
        QVERIFY(openPair(pair, comm, peer));
        QSignalSpy spy(&comm, &SerialComm::receiveData);
        // 4106 bytes with no frame end: a MaxChunk chunk goes out as soon as it is gathered, and
        // the last 10 bytes go out after silence.
        peer.write(QByteArray(SerialComm::MaxChunk + 10, 'x'));
        peer.flush();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 3000);
        QCOMPARE(spy.at(0).at(0).toByteArray().size(), SerialComm::MaxChunk);
        QCOMPARE(spy.at(1).at(0).toByteArray().size(), 10);
    }
};

QTEST_GUILESS_MAIN(TestSerialComm)
#include "tst_serialcomm.moc"
