/*
 * Replays short scripts of events on a CatalogCheckState, with no window or catalog file, and
 * compares what the state answers afterwards. Each data row holds one script, which play() turns
 * into calls on a single state, so the order of the events is part of the case. The test then asks
 * the resulting state for its next pass, its commands and its refusal text.
 */
#include "catalogcheckstate.h"

#include "catalogviewmessages.h"
#include "dictionary.h"
#include "testregistry.h"

#include <QTest>

namespace {

using Pass = CatalogCheckState::Pass;

// Plays what befalls a catalog, from its attaching on: "import" or "open" (attached),
// "record" and "range" (a reading ran that pass), "found" (and it listed faults),
// "none" (and listed nothing), "in order" and "not in order" (the order judged),
// "faulty save" (records the program refuses were saved), "range faults" (the range
// check found records outside its limits).
CatalogCheckState play(const QString &events)
{
    CatalogCheckState state;
    // Keeps the pass last named by "record" or "range" for the "found" or "none" that follows; a
    // script without such a name would hand Pass::None to passDone().
    Pass pass = Pass::None;
    // Splits at a comma followed by a space, so "not in order" stays one event; with the space
    // left out, the joined text ends in qFatal().
    for (const QString &event : events.split(QStringLiteral(", "))) {
        if (event == QLatin1String("import") || event == QLatin1String("open"))
            state = CatalogCheckState::attached(event == QLatin1String("import"));
        else if (event == QLatin1String("record"))
            pass = Pass::RecordCheck;
        else if (event == QLatin1String("range"))
            pass = Pass::RangeCheck;
        else if (event == QLatin1String("found") || event == QLatin1String("none"))
            state.passDone(pass, event == QLatin1String("found"));
        else if (event == QLatin1String("in order") || event == QLatin1String("not in order"))
            state.judgeOrder(event == QLatin1String("in order"));
        else if (event == QLatin1String("faulty save"))
            state.recordCheckDue();
        else if (event == QLatin1String("range faults"))
            state.rangeCheckDue();
        else
            qFatal("unknown event %s", qPrintable(event));
    }
    return state;
}

} // namespace

Q_DECLARE_METATYPE(CatalogCheckState::Pass)

// The catalog's check state: which check the next reading runs, which catalog commands
// are on offer and why the tools refuse, after what the checks found.
class TestCatalogCheckState : public QObject
{
    Q_OBJECT

private slots:
    void commandsFollowWhatTheChecksFound_data()
    {
        const QString notChecked = checkOrderNotCheckedText();
        const QString notSorted = CatalogViewMessage::catalogNotSorted();
        QTest::addColumn<QString>("events");
        QTest::addColumn<Pass>("nextPass");
        QTest::addColumn<bool>("canSave");
        // An empty text stands for no refusal. Otherwise the wording itself is compared, since it
        // tells the two reasons apart.
        QTest::addColumn<QString>("toolsRefusal");

        QTest::newRow("opened, in order") << "open, in order" << Pass::None << true << "";
        QTest::newRow("opened, not in order")
            << "open, not in order" << Pass::None << true << notSorted;
        QTest::newRow("imported, before its reading")
            << "import" << Pass::RecordCheck << true << notSorted;
        QTest::newRow("imported with refused records")
            << "import, record, found" << Pass::RecordCheck << false << notChecked;
        // Judging the order lifts the refusal of the tools only; the refused records still block
        // saving and keep the record check due.
        QTest::newRow("imported with refused records, then Check order")
            << "import, record, found, in order" << Pass::RecordCheck << false << "";
        QTest::newRow("imported sound")
            << "import, record, none, in order" << Pass::None << true << "";
        // Unlike refused records, range faults leave saving on offer and the order judged before
        // them valid.
        QTest::newRow("range check faults")
            << "open, in order, range faults, range, found" << Pass::RangeCheck << true << "";
        QTest::newRow("range check faults, then Check order")
            << "open, in order, range faults, range, found, in order" << Pass::RangeCheck
            << true << "";
        QTest::newRow("range check faults, no longer found")
            << "open, in order, range faults, range, found, range, none" << Pass::None << true
            << "";
        // The faulty save puts the record check in place of the range check and drops the judged
        // order, yet saving stays on offer until a reading has listed the faults.
        QTest::newRow("range check faults, then a faulty save")
            << "open, in order, range faults, range, found, faulty save" << Pass::RecordCheck
            << true << notSorted;
        QTest::newRow("range check faults, a faulty save listed")
            << "open, in order, range faults, range, found, faulty save, record, found"
            << Pass::RecordCheck << false << notChecked;
        // Once the record check lists nothing, no pass is due: the range check that the faulty
        // save displaced does not come back.
        QTest::newRow("range check faults, a faulty save mended")
            << "open, in order, range faults, range, found, faulty save, record, found, record, "
               "none, in order"
            << Pass::None << true << "";
        // The earlier findings stand here, so saving stays refused and the reason is notChecked,
        // where the same save after range faults gives notSorted.
        QTest::newRow("a faulty save on refused records keeps them")
            << "import, record, found, in order, faulty save" << Pass::RecordCheck << false
            << notChecked;
        QTest::newRow("a new catalog forgets everything")
            << "import, record, found, open" << Pass::None << true << notSorted;
    }

    void commandsFollowWhatTheChecksFound()
    {
        QFETCH(QString, events);
        QFETCH(Pass, nextPass);
        QFETCH(bool, canSave);
        QFETCH(QString, toolsRefusal);
        const CatalogCheckState state = play(events);
        QCOMPARE(state.nextPass(), nextPass);
        QCOMPARE(state.canSave(), canSave);
        // Export has no column of its own: in every row it must be on offer exactly when saving
        // is.
        QCOMPARE(state.canExport(), canSave);
        QCOMPARE(state.toolsRefusal(), toolsRefusal);
    }
};

TREMLIST_TEST(TestCatalogCheckState)
#include "tst_catalogcheckstate.moc"
