#pragma once
// The magnitude function of the tasks: f(m) = slope * m + intercept when m reaches the
// threshold (m > threshold, or m within the tolerance of it), the value below otherwise;
// and its task form, the text "threshold@slope@intercept@below" in which a task receives
// the four coefficients of one function. The selection, the conversion, the duplicate
// criteria and the merge evaluate and read their functions only through this header.

#include "exactdecimal.h"
#include "propertytransformfunction.h"

#include <QString>

#include <array>
#include <cmath>
#include <functional>
#include <vector>


namespace MagnitudeFunction {

// Magnitude indices 0 to 3 stand for M1 to M4.
constexpr int magnitudeCount = 4;

// The positions of the coefficients in the task form.
enum Coefficient { Threshold, Slope, Intercept, Below, CoefficientCount };

// f(m). Real is the precision of the tolerance test and of the linear branch: the
// criteria and the selection evaluate in float (the conversion exactly: exactValue).
template <class Real>
inline Real value(float m, float threshold, float slope, float intercept, float below,
                  float tolerance)
{
    if (m > threshold || std::fabs(Real(m) - Real(threshold)) < Real(tolerance))
        return Real(slope) * Real(m) + Real(intercept);
    return Real(below);
}

// The exact form of f, for the conversion, which stores its results: the coefficients as
// typed and the threshold tolerance in ExactDecimal units, the magnitude in the record's
// hundredths. f comes out in hundredths of a unit, where slope * m and the intercept are
// whole numbers: nothing is rounded. The threshold test is the one above, on these exact
// values.
using Exact = ExactDecimal::Exact;
inline Exact exactValue(int hundredths, Exact threshold, Exact slope, Exact intercept,
                        Exact below, Exact tolerance)
{
    const Exact distance = Exact(hundredths) * (ExactDecimal::unit / 100) - threshold;
    if (distance > 0 || (distance < 0 ? -distance : distance) < tolerance)
        return slope * hundredths + intercept * 100;
    return below * 100;
}

// The task form of four coefficient texts, each inserted as it stands.
QString taskForm(const QString &threshold, const QString &slope, const QString &intercept,
                 const QString &below);
QString taskForm(const PropertyTransformFunction &function);

// A function row of a task dialog into its function: a ticked row gives its magnitude and
// coefficient texts (in task-form order), a cleared row the magnitude and coefficients of
// the function's saved copy (the text the project held when it was made or loaded); the
// function's text is rebuilt from the parts.
void storeRow(PropertyTransformFunction &function, bool ticked, int magnitudeIndex,
              const std::array<QString, CoefficientCount> &coefficients);
// What a dialog's function row shows, as storeRow would store it back: the function's text
// read again (Project restores the text alone); a ticked row its own parts, a cleared row
// the magnitude and coefficients of the saved copy.
PropertyTransformFunction::Parts shownRow(PropertyTransformFunction &function);

// The pieces in which the task descriptions write the functions of the ticked rows:
// priority lists the magnitude of each ticked row, functions holds the task form of each
// ticked row's coefficients (entry i for entry i of priority); nameOf gives the name a
// magnitude has in the text.
// The word of a combination (0 to 3) with its leading blank; empty for any other index.
QString combinationWord(int combination);
// " f(a), f(b) ": the function of each ticked magnitude, the last comma turned into a blank.
QString functionList(const std::vector<int> &priority, const std::function<QString(int)> &nameOf);
// The list after "equals to" or "F =": with two or more ticked magnitudes the word of
// combination and " { " functionList " }", with one " " functionList " "; and the line end.
QString combinedList(const std::vector<int> &priority, int combination,
                     const std::function<QString(int)> &nameOf);
// "<lead>f(m) = A * m + B if m greater or equal to D else <lead>f(m) = C" and the line end,
// from a function's task form.
QString functionLine(const QString &lead, const QString &m, const QString &taskForm);
// functionLine of every entry of priority in order, each with its own row's function.
QString functionLines(const QString &lead, const std::vector<int> &priority,
                      const std::vector<QString> &functions,
                      const std::function<QString(int)> &nameOf);
// The block of the duplicate removal and the merge on the functions that give the delta
// magnitude: a heading; with two or more ticked magnitudes the word of combination over
// their list; then each ticked row's function, written out.
QString describeFunctions(const std::vector<int> &priority, const std::vector<QString> &functions,
                          int combination, const std::function<QString(int)> &nameOf);

// The four coefficient texts of a task form, by position; a missing part is empty and
// parts after the fourth are ignored.
std::array<QString, CoefficientCount> taskFormParts(const QString &text);

// The functions of the entries of a priority list, as the tasks evaluate them: entry i is
// the magnitude that ticked row i lists, with the coefficients typed in that row (task-form
// text i of functions), so two rows that list one magnitude each apply their own. Entries
// that name no magnitude are dropped together with their text. Fills `entries` with the
// magnitude indices kept and the four coefficient vectors with one value per kept entry;
// each part is read as every task reads a number, and a missing text or part gives 0.
void readEntries(const std::vector<int> &priority, const std::vector<QString> &functions,
                 std::vector<int> &entries, std::vector<float> &threshold,
                 std::vector<float> &slope, std::vector<float> &intercept,
                 std::vector<float> &below);
// The same with each part read exactly (ExactDecimal::read).
void readEntries(const std::vector<int> &priority, const std::vector<QString> &functions,
                 std::vector<int> &entries, std::vector<Exact> &threshold,
                 std::vector<Exact> &slope, std::vector<Exact> &intercept,
                 std::vector<Exact> &below);

// A magnitude of 0 means the record does not give it: a given magnitude is at least the
// tolerance in size. No conversion, function test or pair match takes a magnitude that
// is not given.
inline bool isGiven(float m, float tolerance) { return std::fabs(m) >= tolerance; }

// Sizes a record's magnitude vector to four entries (allocating only the first time) and
// sets M1..M4, in magnitude units.
inline void setMagnitudes(std::vector<float> &magnitudes, float m1, float m2, float m3, float m4)
{
    magnitudes.resize(magnitudeCount);
    float *m = magnitudes.data();
    m[0] = m1;
    m[1] = m2;
    m[2] = m3;
    m[3] = m4;
}

// The entries of a priority list that name a magnitude index, in order: the removal
// criteria index their magnitude vectors with them.
std::vector<int> validPriority(const std::vector<int> &priority);

} // namespace MagnitudeFunction
