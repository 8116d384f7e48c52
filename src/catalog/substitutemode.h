#pragma once
// How the span of an add-in catalog lies to the span of the catalog in progress, and so
// how the substitute task puts the add-in in.

enum class SubstituteMode : int {
    ReplaceAll = 0,     // the add-in replaces the whole catalog in progress
    Prepend = 1,        // the add-in goes before it
    Append = 2,         // the add-in goes after it
    ReplaceInside = 3,  // the add-in replaces, or goes among, records inside its span
    ReplaceFirst = 4,   // the add-in replaces the first records, the rest follows
    ReplaceLast = 5,    // the add-in replaces the last records
    Undefined = 6       // no arrangement fits; the task stops
};
