#include "csffixture.h"
#include "testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

QString sourceFile(const QString &name)
{
    QFile file(QStringLiteral(TREMLIST_SOURCE_DIR "/") + name);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll())
                                                            : QString();
}

// The README's first section: everything before its first heading of the second level.
QString firstSection()
{
    const QString readme = sourceFile(QStringLiteral("README.md"));
    return readme.left(readme.indexOf(QStringLiteral("\n## ")));
}

} // namespace

// What the README's first section tells a new user, checked against the program: its two
// commands come first, and it says which text the import reads and where the format file
// that a user extends lies.
class TestReadme : public QObject
{
    Q_OBJECT

private slots:
    void commandsComeFirst()
    {
        const QString section = firstSection();
        QRegularExpression command(QStringLiteral("^    (\\S.*)$"),
                                   QRegularExpression::MultilineOption);
        QStringList commands;
        for (auto it = command.globalMatch(section); it.hasNext();)
            commands << it.next().captured(1);
        QCOMPARE(commands, QStringList({"bash scripts/run.sh samples/scedc_socal_1994-01.csf",
                                        "bash scripts/test.sh"}));
    }

    // Only fixed columns, delimited files converted first; the format file the section
    // names is the one the program reads, beside bin/ where run.sh installs it.
    void importFormatsAreExplained()
    {
        const QString section = firstSection().simplified();
        for (const QString &words :
             {QStringLiteral("fixed columns only"), QStringLiteral("ComCat CSV"),
              QStringLiteral("TSV bulletin"), QStringLiteral("converted to fixed columns first"),
              QStringLiteral("`ref/standardformat.list`"),
              QStringLiteral("`build/install/ref/standardformat.list` for `scripts/run.sh`")})
            QVERIFY2(section.contains(words), qPrintable(words));
        QVERIFY(section.indexOf(QStringLiteral("fixed columns only"))
                > section.indexOf(QStringLiteral("bash scripts/test.sh")));
        QVERIFY(QFileInfo::exists(QStringLiteral(TREMLIST_SOURCE_DIR "/ref/standardformat.list")));
        QVERIFY(QFileInfo::exists(Fixture::stagePath(QStringLiteral("ref/standardformat.list"))));
        QVERIFY(sourceFile(QStringLiteral("scripts/run.sh"))
                    .contains(QStringLiteral("--prefix \"$root/build/install\"")));
        QVERIFY(sourceFile(QStringLiteral("scripts/run.sh"))
                    .contains(QStringLiteral("exec \"$root/build/install/bin/tremlist\"")));
    }
};

TREMLIST_TEST(TestReadme)
#include "tst_readme.moc"
