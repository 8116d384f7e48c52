/*
 * Builds project files byte by byte, loads them into ProjectParameters and compares members,
 * prompts and re-saved bytes. A file is a magic number and a version followed by pairs of an id
 * and a text; loading keeps the known pairs in file order and then appends the parameters the file
 * lacks. A ScriptedPrompt takes the place of the message boxes, so it is created, with its answer
 * queued, before a load or save that reports something. A set that cannot be loaded ends invalid
 * and empty, and a save that fails leaves an existing file as it was.
 */
#include "childprocess.h"
#include "defaultproject.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "projectmembers.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using DefaultProject::header;
using DefaultProject::int32;
using DefaultProject::pair;

namespace {

const QString title = QStringLiteral("Project Parameters");
// Fields are separated by @; the first, 1, enables the function and the second is its magnitude
// index, here 0.
const QString identityM1 = QStringLiteral("1@0@0.0@1.0@0.0@0.0");

// The pairs of the default project for every row whose id is not in `skip`, in order.
QByteArray defaultPairs(const QList<int> &skip)
{
    // Rebuilds the tail a save writes after the pairs a file supplied: the default rows in table
    // order, without the ids the file already had.
    QByteArray bytes;
    for (const DefaultProject::Row &row : DefaultProject::rows()) {
        if (!skip.contains(row.id))
            bytes += pair(row.id, DefaultProject::textOf(row));
    }
    return bytes;
}

} // namespace

// The project file: the bytes a default set writes, the round trip, the versions, the
// pairs a reader passes over or repeats, files of earlier versions, damaged files and
// failed saves.
class TestProjectFile : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    QString path(const QString &name = QStringLiteral("project.pro")) const
    {
        return scratch.filePath(name);
    }

    // Loads bytes written to a project file; the prompt records what the load showed.
    std::unique_ptr<ProjectParameters> load(const QByteArray &bytes, ScriptedPrompt &prompt)
    {
        if (!Fixture::writeBytes(path(), bytes))
            return nullptr;
        // The answer is queued before the constructor runs, because loading and its message box
        // happen inside it. A load that shows nothing leaves it unused.
        prompt.answer(QMessageBox::Ok);
        return std::make_unique<ProjectParameters>(path());
    }

    QByteArray saved(const ProjectParameters &set)
    {
        // A separate name keeps the file written by load() intact. A failed save gives an empty
        // array, which cannot equal the bytes of a full file.
        const QString name = path(QStringLiteral("saved.pro"));
        return set.save(name) ? Fixture::readBytes(name) : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(scratch.isValid()); }

    void defaultSetWritesTheGoldenFile()
    {
        ScriptedPrompt prompt;
        const ProjectParameters set;
        const QByteArray bytes = saved(set);
        QCOMPARE(bytes, DefaultProject::file());
        // Magic, version 121, then id 1 with the text "-90.000".
        QCOMPARE(bytes.left(30).toHex(' '),
                 QByteArray("98 c5 8f 10 00 00 00 79 00 00 00 01 00 00 00 0e "
                            "00 2d 00 39 00 30 00 2e 00 30 00 30 00 30"));
        QVERIFY(prompt.shown.isEmpty());
    }

    void roundTripKeepsEveryValue()
    {
        ScriptedPrompt prompt;
        const ProjectParameters defaults;
        auto set = load(DefaultProject::file(), prompt);
        QVERIFY(set && set->valid);
        QCOMPARE(prompt.messages(), QStringList());
        QCOMPARE(set->values.size(), defaults.values.size());
        for (size_t i = 0; i < defaults.values.size(); ++i) {
            const PropertyValue *value = set->values.at(i);
            const PropertyValue *expected = defaults.values.at(i);
            QCOMPARE(value->id, expected->id);
            QCOMPARE(value->name, expected->name);
            QCOMPARE(value->type, expected->type);
            QCOMPARE(value->value, expected->value);
            // QString compares null and empty as equal, so the null state needs its own check; the
            // file format keeps the two apart.
            QCOMPARE(value->value.isNull(), expected->value.isNull());
            QCOMPARE(value->savedValue, expected->value);
            QCOMPARE(value->initialValue, expected->value);
            QCOMPARE(value->defaultValue, expected->defaultValue);
        }
        ProjectMembers::verifyComplete(*set);
        QVERIFY(!set->updateModified());
        QCOMPARE(saved(*set), DefaultProject::file());
    }

    void editedValuesRoundTrip()
    {
        ScriptedPrompt prompt;
        ProjectParameters set;
        set.projectAction->setList({QStringLiteral("Convert magnitudes"),
                                    QStringLiteral("Remove duplicates")});
        set.projectCatalog->setValue(QStringLiteral("/data/Çatalog \u03a3.csf"));
        set.compareReference->setValue(QLatin1String(""));
        set.subcatalogDateMin->setValue(QStringLiteral("1990-01-01T00:00:00"));
        set.convertFunctions[2][0]->setValue(QStringLiteral("1@0@3.5@0.8@0.6@0.0"));
        set.convertModes[3]->setValue(QStringLiteral("2"));
        QVERIFY(set.updateModified());
        const QByteArray bytes = saved(set);
        QVERIFY(set.isModified());  // saving changes neither saved copies nor flags
        QCOMPARE(set.projectCatalog->savedValue, QString());

        auto loaded = load(bytes, prompt);
        QVERIFY(loaded && loaded->valid);
        QCOMPARE(loaded->projectAction->items, set.projectAction->items);
        QCOMPARE(loaded->projectCatalog->value, set.projectCatalog->value);
        QVERIFY(!loaded->compareReference->value.isNull());
        QCOMPARE(loaded->projectCatalog->defaultValue, QString());
        QCOMPARE(loaded->subcatalogDateMin->savedValue, QStringLiteral("1990-01-01T00:00:00"));
        QCOMPARE(loaded->convertFunctions[2][0]->threshold, QStringLiteral("3.5"));
        QVERIFY(loaded->convertFunctions[2][0]->enabled);
        QCOMPARE(loaded->convertModes[3]->value, QStringLiteral("2"));
        QVERIFY(!loaded->updateModified());
        QCOMPARE(saved(*loaded), bytes);
    }

    void loadedDefaultsAreTheDefaultProjects()
    {
        ScriptedPrompt prompt;
        auto set = load(DefaultProject::file(), prompt);
        QVERIFY(set && set->valid);
        for (auto &list : set->convertFunctions) {
            // Switches the functions on, so that the check afterwards cannot pass on untouched
            // values: by default only function k of list k is enabled, four in sixteen.
            for (PropertyTransformFunction *function : list)
                function->setValue(identityM1);
        }
        set->restoreDefaultValues();
        for (int k = 0; k < 4; ++k) {
            for (int j = 0; j < 4; ++j)
                QCOMPARE(set->convertFunctions[size_t(k)].at(j)->enabled, j == k);
        }
        QCOMPARE(saved(*set), DefaultProject::file());
    }

    void versions_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("streamVersion");
        // The version picks the stream version: 110, 115 and 120 give 7, the other rows 9,
        // including 100 and -1. None of these versions is refused, and the pairs read alike under
        // both stream versions.
        QTest::newRow("100, below both ranges") << 100 << 9;
        QTest::newRow("110") << 110 << 7;
        QTest::newRow("115") << 115 << 7;
        QTest::newRow("120") << 120 << 7;
        QTest::newRow("121") << 121 << 9;
        QTest::newRow("130") << 130 << 9;
        QTest::newRow("131") << 131 << 9;
        QTest::newRow("200") << 200 << 9;
        QTest::newRow("negative") << -1 << 9;
    }

    void versions()
    {
        QFETCH(int, version);
        QFETCH(int, streamVersion);
        QCOMPARE(ProjectParameters::streamVersionFor(version), streamVersion);
        ScriptedPrompt prompt;
        auto set = load(header(version) + pair(8, QStringLiteral("7.5")) + pair(102, "x.csf"),
                        prompt);
        QVERIFY(set && set->valid);
        QCOMPARE(prompt.messages(), QStringList());
        QCOMPARE(set->rangeM1Max->value, QStringLiteral("7.5"));
        QCOMPARE(set->projectCatalog->value, QStringLiteral("x.csf"));
    }

    void headerWithoutPairsIsTheDefaultProject()
    {
        ScriptedPrompt prompt;
        // Eight bytes, magic and version, are a complete file; the data may end wherever a pair
        // could begin.
        auto set = load(header(), prompt);
        QVERIFY(set && set->valid);
        QCOMPARE(prompt.messages(), QStringList());
        QCOMPARE(saved(*set), DefaultProject::file());
    }

    void unknownIdsArePassedOver()
    {
        ScriptedPrompt prompt;
        // The ids 500, 0, -7 and 1021 belong to no parameter. Their texts must still be read in
        // full, or the next id would be taken from the wrong place, but they are not written back.
        auto set = load(header() + pair(500, "x") + pair(1, "-45.000") + pair(0, QString())
                            + pair(-7, "y") + pair(1021, "z"),
                        prompt);
        QVERIFY(set && set->valid);
        QCOMPARE(prompt.messages(), QStringList());
        QCOMPARE(set->rangeLatMin->value, QStringLiteral("-45.000"));
        QCOMPARE(int(set->values.size()), 123);
        // The pair read comes first, then the parameters the file lacked in table order.
        QCOMPARE(saved(*set), header() + pair(1, "-45.000") + defaultPairs({1}));
    }

    void repeatedIdsKeepEveryPair()
    {
        ScriptedPrompt prompt;
        const QString first = QStringLiteral("0@2@0.0@1.0@0.0@0.0");
        const QString second = QStringLiteral("1@1@0.0@1.0@0.0@0.0");
        const QByteArray pairs = pair(56, "10") + pair(1005, first) + pair(56, "20")
            + pair(1005, second);
        auto set = load(header() + pairs, prompt);
        QVERIFY(set && set->valid);
        // Four pairs are read and 121 of the 123 parameters are missing, which makes 125 values.
        // The member points to the later value of a repeated id, yet both pairs are saved in their
        // old order.
        QCOMPARE(int(set->values.size()), 125);
        QCOMPARE(set->subcatalogNumberMax->value, QStringLiteral("20"));
        QCOMPARE(set->convertFunctions[0].at(0)->value, second);
        ProjectMembers::verifyComplete(*set);
        QCOMPARE(saved(*set), header() + pairs + defaultPairs({56, 1005}));
    }

    void olderFileIsCompletedFromTheDefaults()
    {
        ScriptedPrompt prompt;
        // Id 1007 comes before 1005 and 1006 is missing, so a function must find its place by id
        // and not by the order of reading; 1006 gets its default in the gap between them.
        const QByteArray pairs = pair(1007, "1@2@0.0@1.0@0.0@0.0") + pair(1005, "0@0@0.0@1.0@0.0@0.0")
            + pair(102, "/data/old.csf") + pair(1001, "2");
        auto set = load(header(115) + pairs, prompt);
        QVERIFY(set && set->valid);
        ProjectMembers::verifyComplete(*set);
        QVERIFY(set->convertFunctions[0].at(2)->enabled);
        QVERIFY(!set->convertFunctions[0].at(0)->enabled);
        QCOMPARE(set->convertFunctions[0].at(1)->value, QStringLiteral("0@1@0.0@1.0@0.0@0.0"));
        QCOMPARE(set->convertModes.at(0)->value, QStringLiteral("2"));
        QCOMPARE(set->projectCatalog->value, QStringLiteral("/data/old.csf"));
        QCOMPARE(set->duplicateDeltaTime->value, QStringLiteral("60"));
        QVERIFY(!set->updateModified());
        // The old version 115 is not kept: the save writes the current header, then the pairs in
        // their old order and the defaults after them.
        QCOMPARE(saved(*set), header() + pairs + defaultPairs({1007, 1005, 102, 1001}));
    }

    void nullAndEmptyTextsStayApart()
    {
        ScriptedPrompt prompt;
        auto set = load(header() + pair(48, QString()) + pair(102, QLatin1String("")), prompt);
        QVERIFY(set && set->valid);
        QVERIFY(set->compareReference->value.isNull());
        QVERIFY(set->projectCatalog->value.isEmpty() && !set->projectCatalog->value.isNull());
        const QByteArray bytes = saved(*set);
        // Neither pair carries text bytes, so both fit into the 16 bytes after the 8-byte header.
        // A byte count of 0xFFFFFFFF marks a null text, 0 an empty one.
        QCOMPARE(bytes.mid(8, 16), int32(48) + int32(0xFFFFFFFFu) + int32(102) + int32(0));
    }

    void outOfRangeTextsAreKept()
    {
        ScriptedPrompt prompt;
        // Loading does not judge a text by its parameter's range or type, so 7, abc and -3 stay as
        // they are in the values.
        auto set = load(header() + pair(30, "7") + pair(1, "abc") + pair(1006, "1@9@0.0@1.0@0.0@0.0")
                            + pair(104, "-3"),
                        prompt);
        QVERIFY(set && set->valid);
        QCOMPARE(set->duplicatePriorityMagnitude1->value, QStringLiteral("7"));
        QCOMPARE(set->rangeLatMin->value, QStringLiteral("abc"));
        QCOMPARE(set->projectKind->value, QStringLiteral("-3"));
        QCOMPARE(set->convertFunctions[0].at(1)->value, QStringLiteral("1@9@0.0@1.0@0.0@0.0"));
        // The text keeps its 9 while the index parsed from it is limited to 3.
        QCOMPARE(set->convertFunctions[0].at(1)->magnitudeIndex, 3);
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString bad = QStringLiteral("File %1 is not a project file. Bad Format.");
        const QString truncated = QStringLiteral("Error reading from file %1: the file is truncated");
        const QString damaged = QStringLiteral("Error reading from file %1: the file is damaged");
        const QByteArray first = pair(1, "-90.000");
        // Fewer than four bytes cannot hold the magic number, so the file counts as no project at
        // all; only after a right magic does a short file count as truncated.
        QTest::newRow("empty") << QByteArray() << bad;
        QTest::newRow("three bytes") << QByteArray("\x98\xc5\x8f", 3) << bad;
        QTest::newRow("wrong magic") << int32(0x98C58F11u) + int32(121) + first << bad;
        QTest::newRow("catalog file") << int32(5) + int32(0x97C73F12u) + QByteArray(24, '\0') << bad;
        QTest::newRow("cut in the version") << int32(0x98C58F10u) + QByteArray(2, '\0') << truncated;
        QTest::newRow("cut in an id") << header() + first + QByteArray(3, '\0') << truncated;
        QTest::newRow("cut in a length") << header() + first + int32(2) + QByteArray(2, '\0')
                                         << truncated;
        // The whole pair takes 4 + 4 + 14 = 22 bytes; without the last three, the count still
        // promises 14 text bytes where 11 remain.
        QTest::newRow("cut in a text") << header() + first.left(first.size() - 3) << truncated;
        QTest::newRow("count past the data")
            << header() + int32(2) + int32(100) + first << truncated;
        // The count is even and so could belong to a text, but it promises about 2 GB where 22
        // bytes follow. It has to be judged by the data present.
        QTest::newRow("huge count") << header() + int32(2) + int32(0x7FFFFFFEu) + first << truncated;
        // A text consists of two-byte units, so a count of 3 is wrong in itself although the bytes
        // are there; hence damaged and not truncated.
        QTest::newRow("odd byte count") << header() + int32(2) + int32(3) + QByteArray(3, 'a') + first
                                        << damaged;
    }

    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        ScriptedPrompt prompt;
        auto set = load(bytes, prompt);
        QVERIFY(set);
        QVERIFY(!set->valid);
        // Several rows fail after a good first pair, so a refusal must also drop what was already
        // read and leave the named pointers null, not pointing to deleted values.
        QVERIFY(set->values.empty());
        QVERIFY(set->convertModes.isEmpty());
        for (const auto &[value, id] : ProjectMembers::named(*set))
            QVERIFY2(!value, qPrintable(QString::number(id)));
        QCOMPARE(prompt.titles(), QStringList(title));
        QCOMPARE(prompt.messages(), QStringList(message.arg(path())));
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Warning);
        QCOMPARE(prompt.unanswered(), 0);
    }

    void unreadableFileIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QStringLiteral("missing.pro");
        QTest::newRow("folder") << QStringLiteral("folder.pro");
    }

    void unreadableFileIsReported()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("folder.pro")));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        name = path(name);
        const ProjectParameters set(name);
        QVERIFY(!set.valid);
        QVERIFY(set.values.empty());
        QCOMPARE(prompt.titles(), QStringList(title));
        const QString prefix = QStringLiteral("Cannot open file %1 for reading: ").arg(name);
        // The system words the reason after the prefix, so only the prefix is compared and the
        // rest must merely not be empty. value(0) gives an empty text when nothing was shown, so
        // the check fails instead of going out of bounds.
        QVERIFY2(prompt.messages().value(0).startsWith(prefix), qPrintable(prompt.messages().value(0)));
        QVERIFY(prompt.messages().value(0).size() > prefix.size());
    }

#ifdef Q_OS_UNIX
    // A FIFO under a project's name is refused before it is opened, which would block.
    void aFifoIsRefused()
    {
        const QString name = path(QStringLiteral("pipe.pro"));
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
        const QStringList expected{QStringLiteral("Cannot open file %1 for reading: Not a regular "
                                                  "file: a FIFO (named pipe)")
                                       .arg(name)};
        // Opening a FIFO that has no writer would wait without end, so the load runs in a child
        // process with a time limit. The child reports through its exit code, 0 for a pass, since
        // QCOMPARE returns without a value and cannot be used in a lambda that returns int.
        const ChildOutcome child = runInChildWithin(5, [&] {
            ScriptedPrompt prompt;
            prompt.answer(QMessageBox::Ok);
            const ProjectParameters set(name);
            return !set.valid && prompt.messages() == expected ? 0 : 1;
        });
        QCOMPARE(child.signal, 0);
        QCOMPARE(child.exitCode, 0);
    }
#endif

    void saveThatCannotOpenReports()
    {
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        const ProjectParameters set;
        const QString name = path(QStringLiteral("no/such/folder/project.pro"));
        QVERIFY(!set.save(name));
        QCOMPARE(prompt.titles(), QStringList(title));
        const QString prefix = QStringLiteral("Cannot open file %1 for writing: ").arg(name);
        QVERIFY2(prompt.messages().value(0).startsWith(prefix), qPrintable(prompt.messages().value(0)));
        QVERIFY(!QFile::exists(name));
    }

    // A project file without write bits is refused, even where the system would let the
    // user replace it.
    void saveRefusesAReadOnlyFile()
    {
        const QString name = path(QStringLiteral("read-only.pro"));
        const QByteArray old = header() + pair(1, "-45.000");
        QVERIFY(Fixture::writeBytes(name, old));
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        const ProjectParameters set;
        QVERIFY(!set.save(name));
        QCOMPARE(prompt.titles(), QStringList(title));
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("Cannot open file %1 for writing: ").arg(name)
                             + qt_error_string(EACCES)));
        QCOMPARE(Fixture::readBytes(name), old);
        // Gives the write permission back so that the scratch folder can be removed, since some
        // systems, Windows among them, do not delete a read-only file.
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
    }

    void failedWriteKeepsTheOldFile()
    {
#ifdef Q_OS_UNIX
        // A folder of its own lets the listing below show stray files: after the failure only
        // kept.pro may be there, hidden entries included.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString name = folder.filePath(QStringLiteral("kept.pro"));
        const QByteArray old = header() + pair(1, "-45.000");
        QVERIFY(Fixture::writeBytes(name, old));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        const ProjectParameters set;
        bool result = true;
        {
            // The limit covers the save alone and ends with the block, so that reading back and
            // the later save run without it.
            FileSizeLimit limit(1024);  // the project needs several kilobytes
            result = set.save(name);
        }
        QVERIFY(!result);
        QCOMPARE(Fixture::readBytes(name), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QStringLiteral("kept.pro")));
        QCOMPARE(prompt.titles(), QStringList(title));
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("Error writing to file %1: ").arg(name)
                             + qt_error_string(EFBIG)));
        // The same set saves in full once the limit is gone, so the failed attempt must leave
        // nothing in it that blocks a retry.
        QVERIFY(set.save(name));
        QCOMPARE(Fixture::readBytes(name), DefaultProject::file());
#else
        QSKIP("needs a file size limit");
#endif
    }
};

TREMLIST_TEST(TestProjectFile)
#include "tst_projectfile.moc"
