#pragma once
// What the tests of the magnitude conversion share: conversion parameters of a project
// written compactly, the conversion records they describe, and the conversion as first
// written, record by record in place through a file stream, as the reference of the pass.

#include "magnitudetransform.h"
#include "timeindex.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class ProjectParameters;
class PropertyValue;

namespace ConversionFixture {

// Output k (0 to 3) of the project from "mode|row0|row1|...": the combination value, then
// the rows' project texts; rows not given are disabled identities of their own magnitude.
void setOutput(ProjectParameters &project, int output, const QString &spec);
// The five values of output k: its combination, then its rows.
QList<PropertyValue *> outputValues(ProjectParameters &project, int output);
// Every output: spec k for output k; outputs without a spec get no enabled row.
void setOutputs(ProjectParameters &project, const QStringList &specs);

// The conversion records of all four outputs, owned by the caller, and their description.
struct Plan {
    ~Plan() { qDeleteAll(transforms); }
    QList<MagnitudeTransform *> transforms;
    std::vector<MagnitudeTransform::Combination> combiners;
    QString description;
};
void describe(const ProjectParameters &project, Plan &plan, const QString &summary = QString());

// The time index of a standard binary catalog file, as the catalog table builds it.
TimeIndex indexOf(const QString &path);

// The reference: for every index entry in order, seek to the record, read it, convert it
// and write it back in place, without looking at the stream.
void convertInPlace(const QString &path, const TimeIndex &index, const Plan &plan);

} // namespace ConversionFixture
