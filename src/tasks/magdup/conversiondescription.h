#pragma once
// Turns the conversion parameters of a project into what a conversion run needs: for
// each output magnitude M1 to M4 with at least one enabled row, the conversion record
// with its combination, and the block of text that describes the output in the question
// before the run and in the protocol.

#include "magnitudetransform.h"

#include <QList>
#include <QString>

#include <vector>

class ProjectParameters;

namespace ConversionDescription {

// The combination index of a stored choice: 0 Priority Value, 1 Maximum, 2 Minimum,
// 3 Average. Any other text counts as 0, so every conversion record has its combination.
int combinationIndex(const QString &choice);

// The block of output `output` (0 to 3): catalogSummary first (only output 0 has one),
// the combination and the source list, one line per source function, and an empty line.
// Its conversion record and combination are appended to transforms and combiners. An
// output without an enabled row gives an empty text and no record: its magnitude stays.
QString describeOutput(const ProjectParameters &project, int output,
                       const QString &catalogSummary, QList<MagnitudeTransform *> &transforms,
                       std::vector<MagnitudeTransform::Combination> &combiners);

} // namespace ConversionDescription
