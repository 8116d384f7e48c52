/*
 * Converts the magnitude functions between their three shapes: the stored row of a dialog, a task
 * text of four coefficients joined by a separator, and numeric vectors for calculation. Writing
 * goes through taskForm and reading through taskFormParts, so both must keep the order threshold,
 * slope, intercept, below. The description texts are built from the same task texts, with the
 * caller's nameOf supplying the magnitude names. Priority entry i belongs with function text i
 * throughout.
 */
#include "magnitudefunction.h"

#include "parameternumber.h"
#include "propertytransformfunction.h"

#include <QStringList>

#include <algorithm>

namespace {
// Must be the same character as in the pattern that taskForm fills.
const QChar partSeparator = QLatin1Char('@');
}

QString MagnitudeFunction::taskForm(const QString &threshold, const QString &slope,
                                    const QString &intercept, const QString &below)
{
    // The four texts are substituted in one call, so a percent sign followed by a digit inside a
    // coefficient is not taken for a placeholder.
    return QStringLiteral("%1@%2@%3@%4").arg(threshold, slope, intercept, below);
}

QString MagnitudeFunction::taskForm(const PropertyTransformFunction &function)
{
    return taskForm(function.threshold, function.slope, function.intercept, function.below);
}

void MagnitudeFunction::storeRow(PropertyTransformFunction &function, bool ticked,
                                 int magnitudeIndex,
                                 const std::array<QString, CoefficientCount> &coefficients)
{
    // An unticked row ignores the coefficients and index passed in and keeps its saved parts, so
    // that ticking it again can bring them back.
    PropertyTransformFunction::Parts parts = ticked
        ? PropertyTransformFunction::Parts{true, magnitudeIndex, coefficients[Threshold],
                                           coefficients[Slope], coefficients[Intercept],
                                           coefficients[Below]}
        : function.savedParts();
    // Needed for the unticked case, where the saved parts may carry a different enabled state.
    parts.enabled = ticked;
    function.setParts(parts);
    function.assign(function);
}

PropertyTransformFunction::Parts MagnitudeFunction::shownRow(PropertyTransformFunction &function)
{
    // The value is parsed first because enabled and the parts are read from the function
    // afterwards; the call therefore changes the function it is given.
    function.parseValue(function.value);
    if (function.enabled)
        return function.parts();
    PropertyTransformFunction::Parts saved = function.savedParts();
    saved.enabled = false;
    return saved;
}

QString MagnitudeFunction::combinationWord(int combination)
{
    // The order follows the combination indexes of FindDupFunc::create: 0 value, 1 maximum, 2
    // minimum, 3 average. Any other index gives an empty word.
    static const char *const words[] = {" Priority Value", " Maximum", " Minimum", " Average"};
    return combination >= 0 && combination < 4 ? QLatin1String(words[combination]) : QString();
}

QString MagnitudeFunction::functionList(const std::vector<int> &priority,
                                        const std::function<QString(int)> &nameOf)
{
    QString list;
    for (int magnitude : priority)
        list += QLatin1String(" f(") + nameOf(magnitude) + QLatin1String("),");
    // The comma after the last name becomes a space: names M1 and M2 give " f(M1), f(M2) ". An
    // empty list has no comma and stays empty.
    const int comma = list.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        list[comma] = QLatin1Char(' ');
    return list;
}

QString MagnitudeFunction::combinedList(const std::vector<int> &priority, int combination,
                                        const std::function<QString(int)> &nameOf)
{
    const QString list = functionList(priority, nameOf);
    // With M1, M2 and combination 1 the line reads " Maximum {  f(M1), f(M2)  }". A single
    // magnitude has nothing to combine, so its line leaves out the word and the braces.
    if (priority.size() > 1)
        return combinationWord(combination) + QLatin1String(" { ") + list
            + QLatin1String(" }\n");
    return QLatin1Char(' ') + list + QLatin1String(" \n");
}

QString MagnitudeFunction::functionLine(const QString &lead, const QString &m,
                                        const QString &taskForm)
{
    const std::array<QString, CoefficientCount> parts = taskFormParts(taskForm);
    const QString f = lead + QLatin1String("f(") + m + QLatin1String(") = ");
    // The lead is part of f and so appears twice. With a lead of one space, "15@2@1@0" for M1
    // gives " f(M1) = 2 * M1 + 1 if M1 greater or equal to 15 else  f(M1) = 0".
    return f + parts[Slope] + QLatin1String(" * ") + m + QLatin1String(" + ") + parts[Intercept]
        + QLatin1String(" if ") + m + QLatin1String(" greater or equal to ") + parts[Threshold]
        + QLatin1String(" else ") + f + parts[Below] + QLatin1Char('\n');
}

QString MagnitudeFunction::functionLines(const QString &lead, const std::vector<int> &priority,
                                         const std::vector<QString> &functions,
                                         const std::function<QString(int)> &nameOf)
{
    QString text;
    // A priority entry without a function text still gets its line, with the coefficients left
    // blank.
    for (std::size_t i = 0; i < priority.size(); ++i)
        text += functionLine(lead, nameOf(priority[i]),
                             i < functions.size() ? functions[i] : QString());
    return text;
}

QString MagnitudeFunction::describeFunctions(const std::vector<int> &priority,
                                             const std::vector<QString> &functions,
                                             int combination,
                                             const std::function<QString(int)> &nameOf)
{
    QString text = QStringLiteral("Magnitude function to define Delta Magnitude equals to\n");
    // With one magnitude the function line alone says everything, so the combined list is left
    // out.
    if (priority.size() > 1)
        text += combinedList(priority, combination, nameOf);
    return text + functionLines(QStringLiteral(" "), priority, functions, nameOf);
}

std::array<QString, MagnitudeFunction::CoefficientCount>
MagnitudeFunction::taskFormParts(const QString &text)
{
    // Empty parts are kept so that a blank coefficient does not shift the others: "15@@1@0" has an
    // empty slope and still the intercept 1. Missing parts stay empty and those past the fourth
    // are ignored.
    const QStringList parts = text.split(partSeparator, Qt::KeepEmptyParts);
    std::array<QString, CoefficientCount> texts;
    for (int c = 0; c < CoefficientCount && c < parts.size(); ++c)
        texts[c] = parts.at(c);
    return texts;
}

namespace {

// Shared body of both readEntries overloads; Read turns one coefficient text into a Number. The
// output vectors end up equally long, whatever entries are dropped.
template <class Number, class Read>
void readEntriesAs(const std::vector<int> &priority, const std::vector<QString> &functions,
                   std::vector<int> &entries, std::vector<Number> &threshold,
                   std::vector<Number> &slope, std::vector<Number> &intercept,
                   std::vector<Number> &below, Read read)
{
    using namespace MagnitudeFunction;
    std::vector<Number> *const coefficients[CoefficientCount] = {&threshold, &slope, &intercept,
                                                                 &below};
    // The outputs are emptied before priority is read, so entries must not be the same vector as
    // priority.
    entries.clear();
    for (std::vector<Number> *coefficient : coefficients)
        coefficient->clear();
    for (std::size_t i = 0; i < priority.size(); ++i) {
        if (priority[i] < 0 || priority[i] >= magnitudeCount)
            continue;
        entries.push_back(priority[i]);
        // The text is looked up by the place in the original list, not the filtered one: priority
        // {0, -1, 2} gives entries {0, 2}, and entry 1 takes functions[2].
        const std::array<QString, CoefficientCount> parts =
            taskFormParts(i < functions.size() ? functions[i] : QString());
        for (int c = 0; c < CoefficientCount; ++c)
            coefficients[c]->push_back(read(parts[c]));
    }
}

} // namespace

// The vector types choose the overload: this one reads floats, as the pair test uses them, and the
// next reads exact units for calculation without binary rounding.
void MagnitudeFunction::readEntries(const std::vector<int> &priority,
                                    const std::vector<QString> &functions,
                                    std::vector<int> &entries, std::vector<float> &threshold,
                                    std::vector<float> &slope, std::vector<float> &intercept,
                                    std::vector<float> &below)
{
    readEntriesAs(priority, functions, entries, threshold, slope, intercept, below,
                  ParameterNumber::read);
}

void MagnitudeFunction::readEntries(const std::vector<int> &priority,
                                    const std::vector<QString> &functions,
                                    std::vector<int> &entries, std::vector<Exact> &threshold,
                                    std::vector<Exact> &slope, std::vector<Exact> &intercept,
                                    std::vector<Exact> &below)
{
    readEntriesAs(priority, functions, entries, threshold, slope, intercept, below,
                  ExactDecimal::read);
}

std::vector<int> MagnitudeFunction::validPriority(const std::vector<int> &priority)
{
    // Applies the same range test as readEntries, so the result equals the entries given there;
    // order and duplicates are kept.
    std::vector<int> valid;
    std::copy_if(priority.begin(), priority.end(), std::back_inserter(valid),
                 [](int k) { return k >= 0 && k < magnitudeCount; });
    return valid;
}
