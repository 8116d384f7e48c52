/*
 * Pins the values that the dictionary's accessors return: texts, whole numbers, single-precision
 * bounds and the paths set at start-up. Texts run as data rows through texts(), while numbers and
 * floats are compared directly. The usableTempPath() tests build real folders and files in a
 * scratch directory and check which of them are accepted and which give way to /tmp. The path test
 * changes state that the whole process shares, so it first expects that state to be empty and puts
 * it back at the end.
 */
#include "dictionary.h"
#include "lockedfolder.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDictionary : public QObject
{
    Q_OBJECT

private slots:
    // Values are read while the rows are built, and texts() only compares them, so a failure is
    // reported under the accessor's name.
    void texts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("appTitle") << appTitle() << "Zemlar Panel";
        QTest::newRow("tempDirPrefix") << tempDirPrefix() << "qlpTemp-";
        QTest::newRow("openBinFileName") << openBinFileName() << "openbin";
        QTest::newRow("tempMergeBinFileName") << tempMergeBinFileName() << "tempmergebin";
        QTest::newRow("projectBinFileName") << projectBinFileName() << "projectbin";
        QTest::newRow("catalogFileExtension") << catalogFileExtension() << ".csf";
        QTest::newRow("protocolFileExtension") << protocolFileExtension() << ".protocol";
        QTest::newRow("userExportFileExtension") << userExportFileExtension() << ".txt";
        QTest::newRow("verticesFileExtension") << verticesFileExtension() << ".txt";
        QTest::newRow("userExportTitle") << userExportTitle() << "User defined TEXT output";
        QTest::newRow("formatListSeparator") << formatListSeparator() << QString(26, QLatin1Char('-'));
        QTest::newRow("projectVersionRangeStream9") << projectVersionRangeStream9() << "121 130";
        QTest::newRow("taskEndMarker") << taskEndMarker() << "*** End of Task: ";
        QTest::newRow("fieldLatitudeMask") << fieldLatitudeMask() << "W-89.999";
        QTest::newRow("fieldM3Mask") << fieldM3Mask() << "-19.99";
        QTest::newRow("fieldSecondName") << fieldSecondName() << "sec";
        QTest::newRow("fieldNumberName") << fieldNumberName() << "#";
        QTest::newRow("checkLatitudeName") << checkLatitudeName() << "Latitude";
        QTest::newRow("errorColumnIconTitle") << errorColumnIconTitle() << " ";
        QTest::newRow("errorColumnNumberWidthText") << errorColumnNumberWidthText() << "19999999";
        // Both names go in with one call: "Latitude" and "Lat" give "Latitude (Lat)". The two
        // leading blanks belong to the dictionary's text.
        QTest::newRow("out of range")
            << checkOutOfRangeText().arg(checkLatitudeName(), fieldLatitudeName())
            << "  Latitude (Lat) is out of range";
        QTest::newRow("invalid date") << checkInvalidText().arg(checkDateName())
                                      << "  Date is invalid";
    }

    void texts()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(value, expected);
    }

    void numbers()
    {
        QCOMPARE(fieldCount(), 15);
        // Indexes count from 0, so with 15 fields index 14 is the last one and intensity at 13
        // stands just before it.
        QCOMPARE(fieldNumberIndex(), 14);
        QCOMPARE(fieldIntensityIndex(), 13);
        QCOMPARE(fieldYearUpper(), 8000);
        QCOMPARE(fieldMonthLower(), 1);
        QCOMPARE(fieldDepthDecimals(), 1);
        QCOMPARE(fieldSecondScale(), 100);
        QCOMPARE(fieldMagnitudeScale(), 100);
        QCOMPARE(recordNumberUpper(), 2500000);
        QCOMPARE(errorColumnNumberIndex(), 3);
    }

    void floatsAreSinglePrecision()
    {
        // 59.99 has no exact binary form; the nearest float lies slightly above it, which is the
        // value expected here.
        QCOMPARE(double(fieldSecondUpper()), 59.9900016784668);
        // A second of 5999 hundredths is 59.99 as a double, and it passes the bound only because
        // the float was rounded up.
        QVERIFY(5999 / 100.0 <= double(fieldSecondUpper()));
        QCOMPARE(double(valueEpsilon()), double(5e-5f));
        QCOMPARE(double(timeKeyEpsilon()), double(5e-6f));
        QCOMPARE(double(fieldLatitudeLower()), -90.0);
        // A minimum of 1.0 is not less than a maximum of 1.00004, but less than 1.0001.
        QVERIFY(1.0 > 1.00004 - double(valueEpsilon()));
        // 1.0001 less 0.00005 is 1.00005, still above 1.0, whereas 1.00004 less 0.00005 is 0.99999
        // and falls below it.
        QVERIFY(!(1.0 > 1.0001 - double(valueEpsilon())));
        QCOMPARE(double(openLowerBound()), -1000000.0);
        QCOMPARE(double(openUpperBound()), 1000000.0);
    }

    void textCopiesDoNotChangeTheDictionary()
    {
        QString title = appTitle();
        // append() detaches the local copy, so the next appTitle() call must still give the old
        // text.
        title.append(QStringLiteral(" changed"));
        QCOMPARE(appTitle(), QStringLiteral("Zemlar Panel"));
    }

    // The temporary directory that the environment names serves only where this user may
    // make folders in it; otherwise the work folder goes to the system's own.
    void usableTempPath_data()
    {
        QTest::addColumn<QString>("preferred");  // in the scratch folder
        QTest::addColumn<bool>("used");
        QTest::newRow("a folder") << "folder" << true;
        QTest::newRow("a missing folder") << "missing" << false;
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("no name") << "" << false;
    }

    void usableTempPath()
    {
        QFETCH(QString, preferred);
        QFETCH(bool, used);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("folder")));
        // Opening for writing creates the file, which gives the "file" row a path that exists but
        // is no folder.
        QFile file(scratch.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An empty name must become a null path: joined to the scratch folder it would name that
        // folder, which exists and could be used.
        const QString path = preferred.isEmpty() ? QString() : scratch.filePath(preferred);
        // The leading :: reaches the dictionary's function, which the test method of the same name
        // hides.
        QCOMPARE(::usableTempPath(path), used ? path : QStringLiteral("/tmp"));
    }

#ifdef Q_OS_UNIX
    void usableTempPathOfAFolderWithoutWriteRights()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString folder = scratch.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        // Declared outside the block so that the outcome is still there once the lock object is
        // gone.
        ChildOutcome child;
        {
            // Made after scratch and destroyed before it, so the lock object is gone by the time
            // the scratch folder is removed.
            const LockedFolder locked(scratch.path(), folder);
            QVERIFY(locked.isLocked());
            // The check inside the lambda cannot use the test macros' early return, so it answers
            // with an exit code: 0 when the locked folder was refused in favour of /tmp, 1
            // otherwise.
            child = locked.run(
                [&] { return ::usableTempPath(folder) == QLatin1String("/tmp") ? 0 : 1; });
        }
        QCOMPARE(child.exitCode, 0);
    }
#endif

    void pathsComeFromStartUp()
    {
        QVERIFY(!tempPath().isEmpty());
        QVERIFY(!tempPath().contains(QLatin1Char('\\')));
        QVERIFY(!userHomePath().isEmpty());
        const QString savedApp = appPath();
        const QString savedDoc = docPath();
        // Both paths have to be empty at this point, so a test in the same process that sets them
        // must restore them, as this one does below.
        QVERIFY(savedApp.isEmpty());
        QVERIFY(savedDoc.isEmpty());
        setAppPaths(QStringLiteral("/opt/tremlist"), QStringLiteral("file:///opt/tremlist/doc"));
        QCOMPARE(appPath(), QStringLiteral("/opt/tremlist"));
        QCOMPARE(docPath(), QStringLiteral("file:///opt/tremlist/doc"));
        setAppPaths(savedApp, savedDoc);
    }
};

TREMLIST_TEST(TestDictionary)
#include "tst_dictionary.moc"
