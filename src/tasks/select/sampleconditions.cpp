/*
 * Judges one catalog record at a time against the limits of a selection. The setters store the
 * limits, testRecord decodes a record into members, and each test reads those members and leaves
 * its verdict in passed, overwriting the one before, so a caller has to look at passed after every
 * test. Longitudes of an area across 180 are shifted both when the limits are stored and when a
 * record is tested; the flag must therefore be the same at both times. The function tests share
 * one template and differ only in how it combines the values.
 */
#include "sampleconditions.h"

#include "dictionary.h"
#include "magnitudefunction.h"
#include "priorityreduction.h"
#include "recordvalues.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double radiansPerDegree = 0.017453292519943295;
constexpr double earthRadiusKm = 6378.16;

// The distance from a point whose latitude has the given cosine and sine. The cosine sum
// is kept within [-1, 1]: rounding can take it just past either end (at the point itself,
// or at its antipode), where acos would give a NaN.
inline double distanceFrom(double cosLat1, double sinLat1, double lat2, double lon1, double lon2)
{
    // Longitudes 170 and -170 differ by 340, which becomes the 20 degrees of the shorter way
    // round.
    double deltaLon = std::fabs(lon2 - lon1);
    if (deltaLon > 180.0)
        deltaLon = 360.0 - deltaLon;
    const double phi2 = lat2 * radiansPerDegree;
    const double lambda = deltaLon * radiansPerDegree;
    // Spherical law of cosines: c is the cosine of the angle between the two points at the earth's
    // centre, so c = 0, a quarter circle, gives about 10019 km.
    const double c = cosLat1 * std::cos(phi2) * std::cos(lambda) + sinLat1 * std::sin(phi2);
    return std::acos(std::clamp(c, -1.0, 1.0)) * earthRadiusKm;
}

} // namespace

double greatCircleDistance(double lat1, double lat2, double lon1, double lon2)
{
    const double phi1 = lat1 * radiansPerDegree;
    return distanceFrom(std::cos(phi1), std::sin(phi1), lat2, lon1, lon2);
}

SampleConditions::SampleConditions() : tolerance(valueEpsilon()) {}

void SampleConditions::setRectangle(float latMin, float latMax, float lonMin, float lonMax)
{
    latitudeMin = latMin;
    latitudeMax = latMax;
    // Across 180 the limits 170 and -170 become -10 and 10. Unshifted, no longitude could be both
    // at least 170 and at most -170.
    longitudeMin = rectangleAcross180 ? shiftAcross180(lonMin) : lonMin;
    longitudeMax = rectangleAcross180 ? shiftAcross180(lonMax) : lonMax;
}

void SampleConditions::setIntensityRange(int min, int max)
{
    intensityMin = qint16(min);
    intensityMax = qint16(max);
}

void SampleConditions::setPolygon(const QVector<Vertex> &vertices)
{
    polygonVertices.clear();
    polygonVertices.reserve(vertices.size());
    for (const Vertex &vertex : vertices) {
        const float latitude = float(vertex.first);
        const float longitude = float(vertex.second);
        polygonVertices.append(
            Vertex(latitude, polygonAcross180 ? shiftAcross180(longitude) : longitude));
    }
    // The edges are built from the shifted vertices, so a later change of polygonAcross180 takes
    // effect on them only through another setPolygon.
    polygonEdges.build(polygonVertices);
}

void SampleConditions::setMagnitudeFunctions(const std::vector<int> &priorityList,
                                             const std::vector<QString> &functions)
{
    MagnitudeFunction::readEntries(priorityList, functions, priority, threshold, slope,
                                   intercept, below);
}

void SampleConditions::testRecord(const char *bytes)
{
    // Copying, rather than casting the pointer, keeps the read valid whatever the alignment of
    // bytes.
    std::memcpy(&record, bytes, sizeof record);
    RecordValues::decode(record, recordLatitude, recordLongitude, recordDepth, recordM1, recordM2,
                         recordM3, recordM4);
}

void SampleConditions::testDepth() { passInterval(recordDepth, depthMin, depthMax); }
void SampleConditions::testM1() { passInterval(recordM1, m1Min, m1Max); }
void SampleConditions::testM2() { passInterval(recordM2, m2Min, m2Max); }
void SampleConditions::testM3() { passInterval(recordM3, m3Min, m3Max); }
void SampleConditions::testM4() { passInterval(recordM4, m4Min, m4Max); }

void SampleConditions::testIntensity()
{
    passed = intensityMin <= record.intensity && record.intensity <= intensityMax;
}

bool SampleConditions::entryGiven(int i) const
{
    // i counts priority entries and priority[i] picks the magnitude: with priority {2, 0}, entry 0
    // asks for recordMagnitudes[2].
    return MagnitudeFunction::isGiven(recordMagnitudes[priority[std::size_t(i)]], tolerance);
}

float SampleConditions::functionOf(int i) const
{
    return MagnitudeFunction::value<float>(recordMagnitudes[priority[std::size_t(i)]],
                                           threshold[i], slope[i], intercept[i], below[i],
                                           tolerance);
}

bool SampleConditions::startFunctionTest()
{
    if (priority.empty()) {
        passed = true;
        return false;
    }
    MagnitudeFunction::setMagnitudes(recordMagnitudes, recordM1, recordM2, recordM3, recordM4);
    return true;
}

// The upper limit plays no part when nothing was combined: a record without usable magnitudes
// passes a range of 0 to 5 and fails one of 3 to 5.
void SampleConditions::passFunction(bool combined, float value)
{
    if (combined)
        passInterval(value, functionMin, functionMax);
    else
        passed = std::fabs(functionMin) < tolerance;
}

template <class Reduce>
void SampleConditions::testCombined(Reduce reduce)
{
    if (!startFunctionTest())
        return;
    float v = 0.0f;
    // v is read only when reduce returns true, so its starting value never decides a test.
    const bool combined = reduce(
        int(priority.size()), [this](int i) { return entryGiven(i); },
        [this](int i) { return functionOf(i); }, v);
    passFunction(combined, v);
}

void SampleConditions::testFunctionValue() { testCombined(PriorityReduction::First()); }

void SampleConditions::testFunctionMaximum() { testCombined(PriorityReduction::Maximum()); }

void SampleConditions::testFunctionMinimum() { testCombined(PriorityReduction::Minimum()); }

void SampleConditions::testFunctionAverage() { testCombined(PriorityReduction::Mean()); }

SampleConditions::Test SampleConditions::functionTest(int combination)
{
    switch (combination) {
    case 1: return &SampleConditions::testFunctionMaximum;
    case 2: return &SampleConditions::testFunctionMinimum;
    case 3: return &SampleConditions::testFunctionAverage;
    default: return &SampleConditions::testFunctionValue;
    }
}

void SampleConditions::testRectangle()
{
    if (recordLatitude < latitudeMin || recordLatitude > latitudeMax) {
        passed = false;
        return;
    }
    // The record needs the same shift as the limits: between -10 and 10, longitude 175 is tested
    // as -5 and passes, while 0 is tested as 180 and fails.
    const float longitude = rectangleAcross180 ? shiftAcross180(recordLongitude) : recordLongitude;
    passInterval(longitude, longitudeMin, longitudeMax);
}

void SampleConditions::testCircle()
{
    // Comparing latitudes lets circleLatitude be assigned directly: a new centre is noticed at the
    // next record. The members' initial values already fit a centre on the equator.
    if (circleLatitude != centreLatitude) {
        const double phi = circleLatitude * radiansPerDegree;
        centreLatitude = circleLatitude;
        centreCos = std::cos(phi);
        centreSin = std::sin(phi);
    }
    const double d =
        distanceFrom(centreCos, centreSin, recordLatitude, circleLongitude, recordLongitude);
    // A distance equal to the radius passes.
    passed = !(d > circleRadius);
}

void SampleConditions::testPolygon()
{
    const float longitude = polygonAcross180 ? shiftAcross180(recordLongitude) : recordLongitude;
    passed = polygonEdges.contains(recordLatitude, longitude);
}

// Works on the vertices as given, without the built edges or a shift; for a polygon across 180 the
// caller has to shift both vertices and point.
bool SampleConditions::pointInPolygon(double latitude, double longitude,
                                      const QVector<Vertex> &vertices)
{
    return PolygonEdges::containsOverAllEdges(latitude, longitude, vertices);
}
