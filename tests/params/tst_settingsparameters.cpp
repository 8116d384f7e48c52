/*
 * Puts texts into the application's own QSettings store and checks which of them a newly built
 * SettingsParameters takes over, which it replaces by defaults and what it writes back. The store
 * outlives the test functions, so init() empties it before they run and their order does not
 * matter. A parameters object reads the store while it is constructed: a test either stores its
 * text first or calls readSettings() afterwards. The data-driven tests address a value by its
 * position in the values list, and emptyStoreGivesTheDefaults() ties those positions to the named
 * members.
 */
#include "dictionary.h"
#include "propertyintspinvalue.h"
#include "settingsparameters.h"
#include "testregistry.h"

#include <QDir>
#include <QSettings>
#include <QTest>

#include <memory>

// The six application settings in a test-mode settings store: defaults, bounds on what
// the store gives back, the round trip and the modified test.
class TestSettingsParameters : public QObject
{
    Q_OBJECT

    static void store(const QString &key, const QVariant &text)
    {
        // QSettings objects on the same location share their data within a process, so the text is
        // visible to the next reader at once, without a sync().
        QSettings settings(appOrganizationName(), settingsApplicationName());
        settings.setValue(key, text);
    }

    // The current texts in list order, so that one comparison covers the whole object and also
    // catches values that changed places.
    static QStringList texts(const SettingsParameters &parameters)
    {
        QStringList list;
        for (const PropertyIntSpinValue *value : parameters.values)
            list << value->value;
        return list;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. A text stored
    // for one row therefore cannot leak into the next, and roundTrip() can count the keys it
    // finds.
    void init()
    {
        QSettings settings(appOrganizationName(), settingsApplicationName());
        settings.clear();
    }

    void storeNames()
    {
        QCOMPARE(appOrganizationName(), QStringLiteral("Tremlist"));
        QCOMPARE(settingsApplicationName(), QStringLiteral("QuakeledgerSettings"));
        QSettings settings(appOrganizationName(), settingsApplicationName());
        // The constructor taking two names uses the native format whatever
        // QSettings::setDefaultFormat() says.
        QCOMPARE(settings.format(), QSettings::NativeFormat);
        // Never the user's own store: tests keep theirs in a private folder.
        QVERIFY(!settings.fileName().startsWith(QDir::homePath() + QStringLiteral("/.config")));
    }

    // Rows follow the order of the values list. Each default lies within its limits and a whole
    // number of steps above the minimum, for example 1000 = 500 + 5 * 100.
    void emptyStoreGivesTheDefaults_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::newRow("segment") << 0 << 501 << "Change view catalog segment size" << "50" << 25 << 10000 << 25;
        QTest::newRow("errors") << 1 << 502 << "Change errors page size" << "25" << 25 << 200 << 25;
        QTest::newRow("corrections") << 2 << 503 << "Change corrections page size" << "1000" << 500 << 5000 << 100;
        QTest::newRow("axis X") << 3 << 510 << "number interval axis X" << "100" << 10 << 150 << 5;
        QTest::newRow("axis Y") << 4 << 511 << "number interval axis Y" << "100" << 10 << 150 << 5;
        QTest::newRow("axis Z") << 5 << 512 << "number interval axis Z" << "10" << 2 << 20 << 1;
    }

    void emptyStoreGivesTheDefaults()
    {
        QFETCH(int, index);
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        SettingsParameters parameters;
        QCOMPARE(int(parameters.values.size()), 6);
        // Comparing pointers shows that a list entry and its named member are one object, so a
        // change made through either is seen through the other.
        const PropertyIntSpinValue *members[] = {
            parameters.segmentSize, parameters.errorPageSize, parameters.correctionPageSize,
            parameters.intervalsX,  parameters.intervalsY,    parameters.intervalsZ};
        const PropertyIntSpinValue *value = parameters.values.at(size_t(index));
        QCOMPARE(value, members[index]);
        QCOMPARE(value->id, id);
        QCOMPARE(value->name, name);
        QCOMPARE(value->type, 2);
        QCOMPARE(value->value, text);
        // With nothing stored, the saved, initial and default copies start out equal to the
        // current text, so a new object has nothing to report as modified.
        QCOMPARE(value->savedValue, text);
        QCOMPARE(value->initialValue, text);
        QCOMPARE(value->defaultValue, text);
        QCOMPARE(value->minimum, minimum);
        QCOMPARE(value->maximum, maximum);
        QCOMPARE(value->step, step);
        QVERIFY(!value->isModified());
    }

    // Both limits belong to the range: 25 and 10000 are kept. A number outside is not moved to the
    // nearer limit but gives way to the default, so 7 becomes 50 and not 25.
    void storedTextsAreBounded_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("segment in range") << 0 << "LimitsParameters/limits/spacesize" << QVariant("75") << "75";
        QTest::newRow("segment at its minimum") << 0 << "LimitsParameters/limits/spacesize" << QVariant("25") << "25";
        QTest::newRow("segment at its maximum") << 0 << "LimitsParameters/limits/spacesize" << QVariant("10000") << "10000";
        QTest::newRow("segment below its minimum") << 0 << "LimitsParameters/limits/spacesize" << QVariant("7") << "50";
        QTest::newRow("segment not a number") << 0 << "LimitsParameters/limits/spacesize" << QVariant("abc") << "50";
        QTest::newRow("segment empty") << 0 << "LimitsParameters/limits/spacesize" << QVariant("") << "50";
        // Read with its base prefix this would be 64, which is in range. Expecting 50 pins down
        // that only decimal text counts as a number.
        QTest::newRow("segment not decimal") << 0 << "LimitsParameters/limits/spacesize" << QVariant("0x40") << "50";
        // The number exceeds 2147483647, the largest 32-bit int, so the conversion fails and the
        // text is treated like one that is no number.
        QTest::newRow("segment beyond int") << 0 << "LimitsParameters/limits/spacesize" << QVariant("99999999999") << "50";
        QTest::newRow("errors above its maximum") << 1 << "LimitsParameters/limits/errorlines" << QVariant("201") << "25";
        QTest::newRow("errors negative") << 1 << "LimitsParameters/limits/errorlines" << QVariant("-50") << "25";
        QTest::newRow("corrections in range") << 2 << "LimitsParameters/limits/correctlines" << QVariant("600") << "600";
        // The store may hand back a number instead of a string; the value still has to end up as
        // text.
        QTest::newRow("axis X stored as a number") << 3 << "HistogramParameters/numberintervals/axisX" << QVariant(40) << "40";
        QTest::newRow("axis Y zero") << 4 << "HistogramParameters/numberintervals/axisY" << QVariant("0") << "100";
        QTest::newRow("axis Z at its minimum") << 5 << "HistogramParameters/numberintervals/axisZ" << QVariant("2") << "2";
        QTest::newRow("axis Z below its minimum") << 5 << "HistogramParameters/numberintervals/axisZ" << QVariant("1") << "10";
    }

    void storedTextsAreBounded()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        // This has to come before the parameters object is built, since the constructor does the
        // reading.
        store(key, stored);
        SettingsParameters parameters;
        const PropertyIntSpinValue *value = parameters.values.at(size_t(index));
        QCOMPARE(value->value, text);
        QCOMPARE(value->savedValue, text);
        QCOMPARE(value->initialValue, text);
        // Reading again applies the same bounds, to the current text only.
        SettingsParameters second;
        PropertyIntSpinValue *again = second.values.at(size_t(index));
        // This number is above the maximum of every setting, so it cannot be mistaken for a text
        // from the store. After saveAsInitial() it stands in both the current and the initial
        // text; readSettings() must then replace the first and leave the second. The saved text
        // still dates from construction.
        again->setValue(QStringLiteral("12345678"));
        again->saveAsInitial();
        second.readSettings();
        QCOMPARE(again->value, text);
        QCOMPARE(again->initialValue, QStringLiteral("12345678"));
        QCOMPARE(again->savedValue, text);
    }

    void roundTrip()
    {
        {
            // The inner block destroys this object before anything is read back, so the later
            // texts can come from the store alone. Each new text is in range and differs from its
            // default; 150 and 20 are exactly at their maximum.
            SettingsParameters parameters;
            const QStringList changed{"75", "50", "600", "40", "150", "20"};
            for (size_t i = 0; i < parameters.values.size(); ++i)
                parameters.values[i]->setValue(changed.at(int(i)));
            parameters.writeSettings();
        }
        QSettings settings(appOrganizationName(), settingsApplicationName());
        QCOMPARE(settings.value(QStringLiteral("LimitsParameters/limits/spacesize")),
                 QVariant(QStringLiteral("75")));
        QCOMPARE(settings.value(QStringLiteral("LimitsParameters/limits/errorlines")).toString(),
                 QStringLiteral("50"));
        QCOMPARE(settings.value(QStringLiteral("LimitsParameters/limits/correctlines")).toString(),
                 QStringLiteral("600"));
        QCOMPARE(settings.value(QStringLiteral("HistogramParameters/numberintervals/axisX")).toString(),
                 QStringLiteral("40"));
        QCOMPARE(settings.value(QStringLiteral("HistogramParameters/numberintervals/axisY")).toString(),
                 QStringLiteral("150"));
        QCOMPARE(settings.value(QStringLiteral("HistogramParameters/numberintervals/axisZ")).toString(),
                 QStringLiteral("20"));
        // One key per setting and nothing else; the count relies on init() having emptied the
        // store.
        QCOMPARE(settings.allKeys().size(), 6);

        SettingsParameters reread;
        // The extra parentheses are needed: the preprocessor would otherwise split the braced list
        // at its commas into further macro arguments.
        QCOMPARE(texts(reread), (QStringList{"75", "50", "600", "40", "150", "20"}));
        // Writing what was read changes nothing.
        reread.writeSettings();
        SettingsParameters third;
        QCOMPARE(texts(third), texts(reread));
    }

    void readSettingsTakesTheStoredTexts()
    {
        // Built while the store is empty, so the saved and initial copies hold the defaults. The
        // later readSettings() moves the current texts only, and the four settings without a
        // stored key stay at their defaults.
        SettingsParameters parameters;
        store(QStringLiteral("LimitsParameters/limits/spacesize"), QStringLiteral("100"));
        store(QStringLiteral("HistogramParameters/numberintervals/axisZ"), QStringLiteral("5"));
        parameters.readSettings();
        QCOMPARE(texts(parameters), (QStringList{"100", "25", "1000", "100", "100", "5"}));
        QCOMPARE(parameters.segmentSize->savedValue, QStringLiteral("50"));
        QCOMPARE(parameters.segmentSize->initialValue, QStringLiteral("50"));
        QCOMPARE(parameters.intervalsZ->savedValue, QStringLiteral("10"));
    }

    // "result" is what updateModified() returns for the whole object, "flag" is what the edited
    // value says of itself afterwards. The corrections page size takes no part in either.
    void updateModified_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("flag");
        QTest::newRow("segment") << 0 << true << true;
        QTest::newRow("errors") << 1 << true << true;
        QTest::newRow("corrections alone is no modification") << 2 << false << false;
        QTest::newRow("axis X") << 3 << true << true;
        QTest::newRow("axis Z") << 5 << true << true;
    }

    void updateModified()
    {
        QFETCH(int, index);
        QFETCH(bool, result);
        QFETCH(bool, flag);
        SettingsParameters parameters;
        QCOMPARE(parameters.updateModified(), false);
        PropertyIntSpinValue *value = parameters.values.at(size_t(index));
        // 150 differs from the default of each tested row. It is outside the ranges of the
        // corrections page size and axis Z, yet the outcome expected for them does not depend on
        // that.
        value->setValue(QStringLiteral("150"));
        QCOMPARE(parameters.updateModified(), result);
        QCOMPARE(value->isModified(), flag);
        // The corrections page size keeps whatever flag it had.
        parameters.correctionPageSize->setModified(true);
        // A second pass is needed here to show that the flag just set by hand survives it.
        parameters.updateModified();
        QVERIFY(parameters.correctionPageSize->isModified());
        // Applying the change makes it no modification any more.
        value->saveAsInitial();
        // saveAsInitial() made the current text the initial one, and the comparison is against the
        // initial text, so no difference remains.
        QCOMPARE(parameters.updateModified(), false);
        QVERIFY(!parameters.segmentSize->isModified());
        // In the row with index 2 the edited value is the corrections page size itself, whose flag
        // was set by hand above and is left alone. In the other rows this pass has cleared the
        // flag.
        QCOMPARE(value->isModified(), index == 2);
    }

    void updateModifiedComparesTexts()
    {
        SettingsParameters parameters;
        // The same number as "50" but another text, which is enough to count as modified. Putting
        // the exact text back clears the flag on the next pass.
        parameters.segmentSize->setValue(QStringLiteral("050"));
        QVERIFY(parameters.updateModified());
        parameters.segmentSize->setValue(QStringLiteral("50"));
        QVERIFY(!parameters.updateModified());
        QVERIFY(!parameters.segmentSize->isModified());
    }
};

TREMLIST_TEST(TestSettingsParameters)
#include "tst_settingsparameters.moc"
