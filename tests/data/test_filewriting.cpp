#include "support/smallfilesystem.h"
#include "support/testmain.h"

#include "data/filewriting.h"

#include <QDir>
#include <QSaveFile>

// A disk that fills up during a write cuts the write short, which the file
// device reports without a reason: whoever writes, the user reads that the
// disk is full.
class FileWritingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One write of the whole, as a writer that streams into the file (an
    // archive) does it, and then the reason is asked for.
    void shortWriteIsToldAsAFullDisk_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("larger than the device's buffer") << 100 * 1024;
        QTest::newRow("within the device's buffer") << 12 * 1024;
    }

    void shortWriteIsToldAsAFullDisk()
    {
        QFETCH(int, bytes);
        SmallFileSystem disk(256 * 1024);
        if (!disk.isMounted())
            QSKIP("mounting a small file system is not allowed here");
        QVERIFY(disk.fillLeaving(8 * 1024));
        QSaveFile file(disk.filePath(QStringLiteral("out.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray data(bytes, 'x');
        QVERIFY(file.write(data) != data.size() || !file.flush());
        QCOMPARE(FileWriting::failureReason(file), QStringLiteral("No space left on device"));
        file.cancelWriting();

        QString reason;
        QVERIFY(!FileWriting::saveWhole(disk.filePath(QStringLiteral("whole.bin")), data, &reason));
        QCOMPARE(reason, QStringLiteral("No space left on device"));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files).filter(QStringLiteral(".bin")), QStringList());
    }
};

TALLYRA_TEST(FileWritingTest)
#include "test_filewriting.moc"
