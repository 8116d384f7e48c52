/*
 * Reads one output's stored conversion rows and produces from them both the record that computes
 * the output and the text that describes it. The two are built from the same priority and function
 * lists, so the description matches what is computed.
 */
#include "conversiondescription.h"

#include "magnitudefunction.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertytransformfunction.h"

namespace {

constexpr int combinationCount = 4;

QString outputName(int output) { return QStringLiteral("M%1").arg(output + 1); }
QString sourceName(int magnitude) { return QStringLiteral("m%1").arg(magnitude + 1); }

} // namespace

int ConversionDescription::combinationIndex(const QString &choice)
{
    // For example "2" gives 2, while "7", "-1" and "abc" give 0.
    bool read = false;
    const int index = choice.toInt(&read, 10);
    return read && index >= 0 && index < combinationCount ? index : 0;
}

QString ConversionDescription::describeOutput(
    const ProjectParameters &project, int output, const QString &catalogSummary,
    QList<MagnitudeTransform *> &transforms,
    std::vector<MagnitudeTransform::Combination> &combiners)
{
    const int combination = combinationIndex(project.convertModes.at(output)->value);
    const QList<PropertyTransformFunction *> &rows = project.convertFunctions[size_t(output)];

    // The sources in row order, each with the function typed in its own row.
    std::vector<int> priority;
    // Grows in step with priority: position k of both belongs to one source. Enabled rows with
    // magnitude indexes 2 and 0 give the sources m3, m1.
    std::vector<QString> functions;
    for (const PropertyTransformFunction *row : rows) {
        if (!row->enabled)
            continue;
        priority.push_back(row->magnitudeIndex);
        functions.push_back(MagnitudeFunction::taskForm(*row));
    }
    if (priority.empty())
        return QString();

    // Both lists grow together, so equal positions belong together. Positions are not output
    // numbers: if only M1 and M3 have sources, M3 is at position 1.
    transforms.append(new MagnitudeTransform(priority, functions, output));
    combiners.push_back(MagnitudeTransform::combination(combination));

    return catalogSummary + QStringLiteral("Magnitude ") + outputName(output)
        + QStringLiteral(" equals to")
        + MagnitudeFunction::combinedList(priority, combination, sourceName)
        + MagnitudeFunction::functionLines(QString(), priority, functions, sourceName)
        + QLatin1Char('\n');
}
