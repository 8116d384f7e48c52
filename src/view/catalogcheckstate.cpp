/*
 * Holds the findings of two checks and a verdict on time order, and answers from them which check
 * runs next and which commands are refused. nextPass picks the check for a reading and passDone
 * stores its outcome. Judging the order leaves the findings as they are.
 */
#include "catalogcheckstate.h"

#include "catalogviewmessages.h"
#include "dictionary.h"

CatalogCheckState CatalogCheckState::attached(bool checkEveryRecord)
{
    CatalogCheckState state;
    if (checkEveryRecord)
        state.records = Findings::Due;
    return state;
}

CatalogCheckState::Pass CatalogCheckState::nextPass() const
{
    if (records != Findings::None)
        return Pass::RecordCheck;
    return ranges != Findings::None ? Pass::RangeCheck : Pass::None;
}

bool CatalogCheckState::canSave() const
{
    return records != Findings::Found;
}

bool CatalogCheckState::canExport() const
{
    return records != Findings::Found;
}

QString CatalogCheckState::toolsRefusal() const
{
    // An order judged good lets the tools open even while the record findings are Found.
    if (timeOrder == Order::InOrder)
        return QString();
    // Records the program refuses keep the order check from running.
    if (timeOrder == Order::Unknown && records == Findings::Found)
        return checkOrderNotCheckedText();
    return CatalogViewMessage::catalogNotSorted();
}

void CatalogCheckState::recordCheckDue()
{
    // Found already makes nextPass choose the record check; lowering it to Due would let canSave
    // and canExport succeed.
    if (records != Findings::Found)
        records = Findings::Due;
    forgetOrder();
}

void CatalogCheckState::rangeCheckDue()
{
    if (ranges != Findings::Found)
        ranges = Findings::Due;
}

void CatalogCheckState::passDone(Pass pass, bool found)
{
    const Findings findings = found ? Findings::Found : Findings::None;
    switch (pass) {
    case Pass::RecordCheck:
        records = findings;
        // Its listing took the place of the range check's.
        ranges = Findings::None;
        break;
    case Pass::RangeCheck:
        ranges = findings;
        break;
    case Pass::None:
        break;
    }
}

void CatalogCheckState::judgeOrder(bool inOrder)
{
    timeOrder = inOrder ? Order::InOrder : Order::NotInOrder;
}

void CatalogCheckState::forgetOrder()
{
    timeOrder = Order::Unknown;
}
