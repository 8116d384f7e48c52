/*
 * Builds conversion settings, plans and indexes for tests and applies a plan to a catalog file
 * record by record. setOutputs() fills the project's four outputs from text, and describe() turns
 * them into the plan's transforms and combiners. convertInPlace() then runs these over the records
 * listed by an index such as indexOf() gives.
 */
#include "conversionfixture.h"

#include "catalogindexer.h"
#include "conversiondescription.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertytransformfunction.h"

#include <QFile>

#include <cstring>
#include <fstream>

namespace ConversionFixture {

void setOutput(ProjectParameters &project, int output, const QString &spec)
{
    const QStringList parts = spec.split(QLatin1Char('|'));
    project.convertModes[output]->setValue(parts.value(0));
    for (int row = 0; row < 4; ++row) {
        const QString text = row + 1 < parts.size()
            ? parts.at(row + 1)
            : QStringLiteral("0@%1@0.0@1.0@0.0@0.0").arg(row);
        project.convertFunctions[size_t(output)][row]->setValue(text);
    }
}

QList<PropertyValue *> outputValues(ProjectParameters &project, int output)
{
    QList<PropertyValue *> values{project.convertModes[output]};
    for (PropertyTransformFunction *row : project.convertFunctions[size_t(output)])
        values << row;
    return values;
}

void setOutputs(ProjectParameters &project, const QStringList &specs)
{
    for (int output = 0; output < 4; ++output)
        setOutput(project, output, specs.value(output, QStringLiteral("0")));
}

void describe(const ProjectParameters &project, Plan &plan, const QString &summary)
{
    for (int output = 0; output < 4; ++output)
        plan.description += ConversionDescription::describeOutput(
            project, output, output == 0 ? summary : QString(), plan.transforms, plan.combiners);
}

TimeIndex indexOf(const QString &path)
{
    TimeIndex index;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(32))
        return index;
    QVector<QString> errors;
    CatalogIndexer::indexRecords(file, index, {}, 0, errors);
    return index;
}

void convertInPlace(const QString &path, const TimeIndex &index, const Plan &plan)
{
    std::fstream stream(QFile::encodeName(path).constData(),
                        std::ios::in | std::ios::out | std::ios::binary);
    stream.clear();
    for (const auto &entry : index) {
        // The first 32 bytes of the file are skipped, so record 0 starts at 32 and record 2 at 96.
        const std::streamoff at = 32 * (std::streamoff(entry.record) + 1);
        CatalogRecord record;
        stream.seekg(at);
        stream.read(reinterpret_cast<char *>(&record), sizeof record);
        // All transforms get the record before a combiner runs, and all combiners finish before
        // the record is changed, so no output feeds into another through it.
        for (MagnitudeTransform *transform : plan.transforms)
            transform->setRecord(record);
        for (int i = 0; i < plan.transforms.size(); ++i)
            (plan.transforms[i]->*plan.combiners[size_t(i)])();
        for (MagnitudeTransform *transform : plan.transforms) {
            const qint16 value = transform->outputValue;
            // Outputs 0 to 3 land at bytes 22, 24, 26 and 28 of the record.
            std::memcpy(reinterpret_cast<char *>(&record) + 22 + 2 * transform->outputIndex,
                        &value, sizeof value);
        }
        // Reading moved the position on, and a file stream needs a seek between a read and a
        // write.
        stream.seekp(at);
        stream.write(reinterpret_cast<const char *>(&record), sizeof record);
    }
}

} // namespace ConversionFixture
