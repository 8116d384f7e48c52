// The histogram data built from what the panel holds: apart from the binning itself, so
// that the binning stays free of widgets.

#include "histogramcontrol.h"
#include "histogramdata.h"

#include <QFile>

namespace {

HistogramData::Inputs panelInputs(const HistogramControl &panel)
{
    HistogramData::Inputs inputs;
    inputs.intensity = panel.drawnIntensity;
    inputs.coefficientA = panel.lineEditWeightA->text();
    inputs.coefficientB = panel.lineEditWeightB->text();
    inputs.weightMagnitude = panel.drawnWeightMagnitude;
    inputs.catalogStream = panel.catalogStream;
    return inputs;
}

} // namespace

HistogramData::HistogramData(HistogramControl *panel, HistogramGrid *grid, int xParam,
                             int yParam, int zParam, int minMaxParam, Scope wanted)
    : HistogramData(panelInputs(*panel), grid, xParam, yParam, zParam, minMaxParam, wanted)
{
}
