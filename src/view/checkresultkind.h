#pragma once
// The kind of a check result shown in the Errors tab: bit 1 is set for the order check,
// bit 0 when the entry list was cut at the errors page size.

enum class CheckResultKind : int {
    RangeCheck = 0,
    RangeCheckTruncated = 1,
    OrderCheck = 2,
    OrderCheckTruncated = 3,
};

inline bool isOrderCheck(CheckResultKind kind)
{
    return (int(kind) & 2) != 0;
}

inline bool isTruncated(CheckResultKind kind)
{
    return (int(kind) & 1) != 0;
}

inline CheckResultKind checkResultKind(bool orderCheck, bool truncated)
{
    return CheckResultKind((orderCheck ? 2 : 0) | (truncated ? 1 : 0));
}
