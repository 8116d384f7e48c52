#include "conversiondescription.h"

#include "magnitudefunction.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertytransformfunction.h"

#include <array>

namespace {

// Names of the combinations in the description, by combination index.
const char *const combinationNames[] = {" Priority Value", " Maximum", " Minimum", " Average"};
constexpr int combinationCount = 4;

QString outputName(int output) { return QStringLiteral("M%1").arg(output + 1); }
QString sourceName(int magnitude) { return QStringLiteral("m%1").arg(magnitude + 1); }

// "f(m2) = 0.85 * m2 + 1.03 if m2 greater or equal to 0.0 else f(m2) = 0.0"
QString functionLine(int source, const QString &taskForm)
{
    const std::array<QString, MagnitudeFunction::CoefficientCount> parts =
        MagnitudeFunction::taskFormParts(taskForm);
    const QString m = sourceName(source);
    const QString f = QStringLiteral("f(") + m + QLatin1Char(')');
    return f + QStringLiteral(" = ") + parts[MagnitudeFunction::Slope] + QStringLiteral(" * ") + m
        + QStringLiteral(" + ") + parts[MagnitudeFunction::Intercept] + QStringLiteral(" if ") + m
        + QStringLiteral(" greater or equal to ") + parts[MagnitudeFunction::Threshold]
        + QStringLiteral(" else ") + f + QStringLiteral(" = ") + parts[MagnitudeFunction::Below]
        + QLatin1Char('\n');
}

} // namespace

int ConversionDescription::combinationIndex(const QString &choice)
{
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

    // The sources in row order; the function text of every row, enabled or not, because
    // the record applies function k to magnitude k.
    std::vector<int> priority;
    std::vector<QString> functions;
    for (const PropertyTransformFunction *row : rows) {
        if (row->enabled)
            priority.push_back(row->magnitudeIndex);
        functions.push_back(MagnitudeFunction::taskForm(*row));
    }
    if (priority.empty())
        return QString();

    QString block = catalogSummary + QStringLiteral("Magnitude ") + outputName(output)
        + QStringLiteral(" equals to");
    if (priority.size() > 1)
        block += QLatin1String(combinationNames[combination]);
    transforms.append(new MagnitudeTransform(priority, functions, output));
    combiners.push_back(MagnitudeTransform::combination(combination));

    QString list;
    for (int source : priority)
        list += QStringLiteral(" f(") + sourceName(source) + QStringLiteral("),");
    list[list.size() - 1] = QLatin1Char(' ');
    block += priority.size() > 1 ? QStringLiteral(" { ") + list + QStringLiteral(" }\n")
                                 : QStringLiteral(" ") + list + QStringLiteral(" \n");
    for (int source : priority)
        block += functionLine(source, source < int(functions.size()) ? functions[size_t(source)]
                                                                     : QString());
    return block + QLatin1Char('\n');
}
