/*
 * Finds the breaks in a catalog's time order by walking its index and comparing each record with
 * the one before it. Faults are collected in time order, then sorted by record number and turned
 * into texts.
 */
#include "timeordercheck.h"

#include "checkentry.h"

#include <algorithm>
#include <vector>

namespace TimeOrderCheck {

namespace {
struct Fault {
    int recordNumber;
    int place;
    int previousNumber;
};
} // namespace

bool run(const TimeIndex &index, int pageSize, QVector<QString> &entries)
{
    entries.clear();
    std::vector<Fault> faults;
    bool truncated = false;
    int place = 0;
    int previous = 0;
    for (const auto &entry : index) {
        ++place;
        const int current = entry.record;
        // Indexes 0, 2, 1, 3 give faults for records 3, 2 and 4; 64 bits keep the addition from
        // overflowing.
        if (place > 1 && qint64(current) != qint64(previous) + 1) {
            if (CheckEntry::listIsFull(int(faults.size()), pageSize)) {
                truncated = true;
                break;
            }
            faults.push_back(Fault{current + 1, place, previous + 1});
        }
        previous = current;
    }
    std::stable_sort(faults.begin(), faults.end(), [](const Fault &a, const Fault &b) {
        return a.recordNumber < b.recordNumber;
    });
    entries.reserve(int(faults.size()));
    for (const Fault &fault : faults)
        entries.append(CheckEntry::orderFault(fault.place, fault.recordNumber, fault.previousNumber));
    return truncated;
}

} // namespace TimeOrderCheck
