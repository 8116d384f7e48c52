#pragma once
// What the checks of the catalog table know of the working catalog, as one value: what the
// record check found (records the program refuses: values outside the field bounds,
// impossible dates), what the range check found (records outside limits the user chose for
// an analysis) and whether the time order is judged. The window's catalog commands and the
// Tools commands' refusals are read from it, so that each finding gates only what it must:
// records the program refuses keep the catalog from being saved, exported or handed to a
// task until they are mended or the order is judged; records outside the user's limits are
// listed and gate nothing.

#include <QString>

class CatalogCheckState
{
public:
    // What a check found in the records. Due: the next reading of the working catalog runs
    // the check over every record; Found: the last pass listed faults, and every reading
    // runs it again until a pass lists none.
    enum class Findings { None, Due, Found };
    enum class Order { Unknown, InOrder, NotInOrder };
    // The check a reading of the working catalog runs over every record.
    enum class Pass { None, RecordCheck, RangeCheck };

    // A catalog just attached: after an import every record is checked; nothing is known
    // of its order.
    static CatalogCheckState attached(bool checkEveryRecord);

    Findings recordFindings() const { return records; }
    Findings rangeFindings() const { return ranges; }
    Order order() const { return timeOrder; }
    bool orderJudged() const { return timeOrder != Order::Unknown; }
    bool inOrder() const { return timeOrder == Order::InOrder; }

    // The record check comes first: what it finds replaces the range check's listing.
    Pass nextPass() const;

    // Save, Save As and Save All; the exports.
    bool canSave() const;
    bool canExport() const;
    // Why the Tools commands refuse the catalog: its order is wrong or not known; empty
    // when they may open their dialogs.
    QString toolsRefusal() const;

    // Records the program refuses were written into the catalog (a segment save): every
    // record is checked at the next reading, and the order waits for them.
    void recordCheckDue();
    // The range check found records outside its limits: the next reading lists them.
    void rangeCheckDue();
    // A reading ran this pass; found: it listed faults.
    void passDone(Pass pass, bool found);
    void judgeOrder(bool inOrder);
    void forgetOrder();

private:
    Findings records = Findings::None;
    Findings ranges = Findings::None;
    Order timeOrder = Order::Unknown;
};
