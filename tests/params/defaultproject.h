/*
 * Builds the expected bytes of a default project file: a header of two integers, then the id and
 * the text of each table row. rows() holds the table, textOf() turns a row's C string into a
 * QString that keeps null apart from empty, and file() appends one pair() for each row, in table
 * order. The encoders stand on one another, int32() under text() and both under pair(), so a
 * change in int32() alters the whole file. The names in the table do not enter the bytes.
 */
#pragma once
// The default project as its file stores it, written out by hand: every parameter in
// creation order with its id, its name and its text (nullptr: the null string). The
// tests compare the set and the bytes of its file with this table, not with the
// dictionary that the set is built from.

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <vector>

namespace DefaultProject {

// The id identifies a row, not the name: "Cat List" belongs to both 49 and 50, and the rows from
// 1001 to 1020 have empty names.
struct Row {
    int id;
    const char *name;
    const char *text;
};

// The table is built on the first call and lives until the program ends, so references to it and
// to its rows stay valid.
inline const std::vector<Row> &rows()
{
    // The order is part of the expected file, and it is not the order of the ids: 124 stands
    // between 24 and 25, 15 to 18 follow 34, and 49 precedes 48. Sorting the rows would change the
    // bytes. The texts count character by character too: id 1 has "-90.000" but id 59 has "-90.0".
    // Rows 1005 to 1020 are four groups of four; the second part of the text is the place in the
    // group, and the first part is 1 just where that place equals the group's number, at 1005,
    // 1010, 1015 and 1020.
    static const std::vector<Row> table = {
        {1, "Lat min", "-90.000"},
        {2, "Lat max", "90.000"},
        {3, "Lon min", "-180.000"},
        {4, "Lon max", "180.000"},
        {5, "Depth min", "-10.0"},
        {6, "Depth max", "9999.9"},
        {7, "M1 min", "0.0"},
        {8, "M1 max", "9.0"},
        {9, "M2 min", "0.0"},
        {10, "M2 max", "9.0"},
        {11, "M3 min", "0.0"},
        {12, "M3 max", "9.0"},
        {13, "M4 min", "0.0"},
        {14, "M4 max", "9.0"},
        {19, "Delta time (sec)", "60"},
        {20, "Delta depth (km)", "1"},
        {21, "Delta latitude (degree)", "0.01"},
        {22, "Delta longitude (degree)", "0.01"},
        {23, "Delta Magnitudes", "1.0"},
        {24, "remove action", "0"},
        {124, "Remove equal", "0"},
        {25, "Removing Duplicate Functions", "0"},
        {26, "Priority is using", "1"},
        {30, "Magnitude of first priority", "0"},
        {27, "Priority is using", "1"},
        {31, "Magnitude of Second priority", "1"},
        {28, "Priority is using", "1"},
        {32, "Magnitude of Third priority", "2"},
        {29, "Priority is using", "1"},
        {33, "Magnitude of Fourth priority", "3"},
        {34, "Delta Magnitude Functions", "0"},
        {15, "Magnitude function of first priority", "1@0@0.0@1.0@0.0@0.0"},
        {16, "Magnitude function of second priority", "1@1@0.0@1.0@0.0@0.0"},
        {17, "Magnitude function of third priority", "1@2@0.0@1.0@0.0@0.0"},
        {18, "Magnitude function of fourth priority", "1@3@0.0@1.0@0.0@0.0"},
        {35, "Delta time (sec)", "60"},
        {36, "Delta depth (km)", "1"},
        {37, "Delta latitude (degree)", "0.01"},
        {38, "Delta longitude (degree)", "0.01"},
        {39, "Delta Magnitudes", "1.0"},
        {40, "Delta Magnitude Functions", "0"},
        {41, "Magnitude function of first priority", "1@0@0.0@1.0@0.0@0.0"},
        {42, "Magnitude function of second priority", "1@1@0.0@1.0@0.0@0.0"},
        {43, "Magnitude function of third priority", "1@2@0.0@1.0@0.0@0.0"},
        {44, "Magnitude function of fourth priority", "1@3@0.0@1.0@0.0@0.0"},
        {45, "Assing duplicate magnitudes", "1"},
        {46, "Selected duplicate magnitude", "3"},
        {47, "Removing duplicate magnitude", "0"},
        {49, "Cat List", nullptr},
        {48, "Cat Name", nullptr},
        {148, "Compare Act", "0"},
        {50, "Cat List", nullptr},
        {51, "Record", "0"},
        {52, "Record Type", "0"},
        {53, "Date Min", "auto"},
        {54, "Date Max", "auto"},
        {55, "Number Min", "auto"},
        {56, "Number Max", "auto"},
        {57, "Hipocenter", "0"},
        {58, "Hipocenter Type", "0"},
        {59, "Latitude Min", "-90.0"},
        {60, "Latitude Max", "90.0"},
        {61, "Longitude Min", "-180.0"},
        {62, "Longitude Max", "180.0"},
        {63, "Hipocenter", "0"},
        {64, "Circle Latitude", "0.0"},
        {65, "Circle Longitude", "0.0"},
        {66, "Circle Radius", "1500.0"},
        {67, "Vertices", "3"},
        {68, "Hipocenter", "0"},
        {69, "List Lat", "0.0*90.0*0.0"},
        {70, "List Lon", "-180.0*0.0*180.0"},
        {71, "Depth", "0"},
        {72, "Depth Min", "0.0"},
        {73, "Depth Max", "999.0"},
        {74, "M1", "0"},
        {75, "M1 Min", "0.0"},
        {76, "M1 Max", "9.0"},
        {77, "M2", "0"},
        {78, "M2 Min", "0.0"},
        {79, "M2 Max", "9.0"},
        {80, "M3", "0"},
        {81, "M3 Min", "0.0"},
        {82, "M3 Max", "9.0"},
        {83, "M4", "0"},
        {84, "M4 Min", "0.0"},
        {85, "M4 Max", "9.0"},
        {86, "Intencity", "0"},
        {87, "Intencity Min", "0"},
        {88, "Intencity Max", "12"},
        {89, "Magnitude Function", "0"},
        {90, "Magnitude Function Type", "1"},
        {91, "Mag Min", "0.0"},
        {92, "Mag Max", "9.0"},
        {93, "Sample Magnitude Functions", "0"},
        {94, "Magnitude function of first priority", "1@0@0.0@1.0@0.0@0.0"},
        {95, "Magnitude function of second priority", "1@1@0.0@1.0@0.0@0.0"},
        {96, "Magnitude function of third priority", "1@2@0.0@1.0@0.0@0.0"},
        {97, "Magnitude function of fourth priority", "1@3@0.0@1.0@0.0@0.0"},
        {1001, "", "0"},
        {1002, "", "0"},
        {1003, "", "0"},
        {1004, "", "0"},
        // The conversion's rows: each the identity from the lowest magnitude a record may
        // hold (-10.00), so that the defaults keep negative magnitudes too.
        {1005, "", "1@0@-10.0@1.0@0.0@0.0"},
        {1006, "", "0@1@-10.0@1.0@0.0@0.0"},
        {1007, "", "0@2@-10.0@1.0@0.0@0.0"},
        {1008, "", "0@3@-10.0@1.0@0.0@0.0"},
        {1009, "", "0@0@-10.0@1.0@0.0@0.0"},
        {1010, "", "1@1@-10.0@1.0@0.0@0.0"},
        {1011, "", "0@2@-10.0@1.0@0.0@0.0"},
        {1012, "", "0@3@-10.0@1.0@0.0@0.0"},
        {1013, "", "0@0@-10.0@1.0@0.0@0.0"},
        {1014, "", "0@1@-10.0@1.0@0.0@0.0"},
        {1015, "", "1@2@-10.0@1.0@0.0@0.0"},
        {1016, "", "0@3@-10.0@1.0@0.0@0.0"},
        {1017, "", "0@0@-10.0@1.0@0.0@0.0"},
        {1018, "", "0@1@-10.0@1.0@0.0@0.0"},
        {1019, "", "0@2@-10.0@1.0@0.0@0.0"},
        {1020, "", "1@3@-10.0@1.0@0.0@0.0"},
        {101, "Project Action", nullptr},
        {102, "Project Catalog", nullptr},
        {103, "CurDoc DefDoc", "1"},
        {104, "Proj choise", "0"},
    };
    return table;
}

inline QString textOf(const Row &row)
{
    // A null pointer must become a null QString and not an empty one, because text() encodes the
    // two differently: 0xFFFFFFFF against a count of 0.
    return row.text ? QString::fromLatin1(row.text) : QString();
}

// The big-endian encodings of the file, by hand: 32-bit integers, and a text as its byte
// count (0xFFFFFFFF for the null string) followed by its UTF-16 code units.
inline QByteArray int32(quint32 number)
{
    // qToBigEndian writes into raw memory, so the four bytes have to exist beforehand. The most
    // significant byte comes first on any host: 121 becomes 00 00 00 79.
    QByteArray bytes(4, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

inline QByteArray text(const QString &value)
{
    // This test has to come before the size is used: a null string also has size 0 and would
    // otherwise be written like an empty one.
    if (value.isNull())
        return int32(0xFFFFFFFFu);
    // The count is in bytes, two for each code unit, not in characters: "60" becomes 00 00 00 04
    // 00 36 00 30.
    QByteArray bytes = int32(quint32(value.size() * 2));
    for (const QChar c : value) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

// A null text still takes its place in the file: the pair is then eight bytes, the id and
// 0xFFFFFFFF.
inline QByteArray pair(int id, const QString &value) { return int32(quint32(id)) + text(value); }

// Eight bytes in all. file() relies on the default version, so changing the default changes the
// expected file as well.
inline QByteArray header(int version = 121) { return int32(0x98C58F10u) + int32(quint32(version)); }

// The whole file of the default project.
inline QByteArray file()
{
    QByteArray bytes = header();
    // No row count and no end mark are written; the pairs run from the header to the end of the
    // bytes.
    for (const Row &row : rows())
        bytes += pair(row.id, textOf(row));
    return bytes;
}

} // namespace DefaultProject
