/*
 * Checks the function that completes a file name with its extension, through a table of name,
 * extension and expected result. Qt Test runs the test method once for each row. The rows cover
 * both accepted spellings, text after the extension, and names too short to hold it.
 */
#include "filenames.h"
#include "testregistry.h"

#include <QTest>

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    // The extension is appended only when neither of its two forms starts within the
    // name's last extension length + 1 characters.
    void withFileExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "/d/abc" << ".csf" << "/d/abc.csf";
        QTest::newRow("lower case") << "/d/abc.csf" << ".csf" << "/d/abc.csf";
        QTest::newRow("upper case") << "/d/ABC.CSF" << ".csf" << "/d/ABC.CSF";
        QTest::newRow("mixed case") << "/d/abc.Csf" << ".csf" << "/d/abc.Csf.csf";
        QTest::newRow("one character after it") << "/d/abc.csfx" << ".csf" << "/d/abc.csfx";
        // The last five characters are csfxy, so .csf starts one place too early to count and is
        // appended again.
        QTest::newRow("two characters after it") << "/d/abc.csfxy" << ".csf" << "/d/abc.csfxy.csf";
        QTest::newRow("only earlier in the name") << "/d/a.csf/b" << ".csf" << "/d/a.csf/b.csf";
        QTest::newRow("shorter than the extension") << "ab" << ".csf" << "ab.csf";
        QTest::newRow("the extension alone") << ".csf" << ".csf" << ".csf";
        QTest::newRow("project") << "/d/p" << ".pro" << "/d/p.pro";
        QTest::newRow("project upper case") << "/d/p.PRO" << ".pro" << "/d/p.PRO";
        QTest::newRow("protocol") << "/d/p.prot" << ".protocol" << "/d/p.prot.protocol";
    }

    void withFileExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        // The leading :: is needed, since the plain name would find this test method instead of
        // the function.
        QCOMPARE(::withFileExtension(name, extension), expected);
    }
};

TREMLIST_TEST(TestFileNames)
#include "tst_filenames.moc"
