#pragma once
// The condition set of the subcatalog selection: the limits a record must meet to stay in
// the subcatalog (depth, M1 to M4, a magnitude function, intensity, a rectangle, a circle
// or a polygon) and one test per condition. The selection loads each record with
// testRecord and calls its listed tests through pointers to these members; each test
// sets `passed`. No test allocates or reads a text, so a pass over millions of records
// costs only the comparisons.

#include "catalogrecord.h"
#include "polygonedges.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <vector>

// The distance in km along the earth's surface between two points given in degrees.
double greatCircleDistance(double lat1, double lat2, double lon1, double lon2);

class SampleConditions
{
public:
    // A test of the current record, as the selection lists them.
    using Test = void (SampleConditions::*)();
    // A polygon vertex: latitude, longitude.
    using Vertex = PolygonEdges::Vertex;

    SampleConditions();

    // The setters store and check nothing. Set rectangleAcross180 before setRectangle and
    // polygonAcross180 before setPolygon; the circle's members are assigned directly.
    void setRectangle(float latMin, float latMax, float lonMin, float lonMax);
    void setDepthRange(float min, float max) { depthMin = min; depthMax = max; }
    void setM1Range(float min, float max) { m1Min = min; m1Max = max; }
    void setM2Range(float min, float max) { m2Min = min; m2Max = max; }
    void setM3Range(float min, float max) { m3Min = min; m3Max = max; }
    void setM4Range(float min, float max) { m4Min = min; m4Max = max; }
    void setFunctionRange(float min, float max) { functionMin = min; functionMax = max; }
    void setIntensityRange(int min, int max);
    void setPolygon(const QVector<Vertex> &vertices);
    // functions: one task-form text per priority entry, text i for entry i (the row that
    // listed it). Priority entries that name no magnitude are dropped with their text.
    void setMagnitudeFunctions(const std::vector<int> &priority,
                               const std::vector<QString> &functions);

    // Copies the 32 bytes of a record as read from a catalog file and decodes its
    // coordinates, depth and magnitudes; runs no test.
    void testRecord(const char *bytes);

    void testDepth();
    void testM1();
    void testM2();
    void testM3();
    void testM4();
    void testFunctionValue();
    void testFunctionMaximum();
    void testFunctionMinimum();
    void testFunctionAverage();
    void testIntensity();
    void testRectangle();
    void testCircle();
    void testPolygon();

    // The function test of a combination index: 0 value, 1 maximum, 2 minimum, 3 average;
    // an index out of range reads as 0.
    static Test functionTest(int combination);

    // Crossing-number test along the point's meridian: strict comparisons, so a point on
    // an edge is not counted for it and an edge of constant longitude never counts.
    static bool pointInPolygon(double latitude, double longitude,
                               const QVector<Vertex> &vertices);

    // The polygon as testPolygon tests it, from the last setPolygon.
    const PolygonEdges &polygon() const { return polygonEdges; }

    // The shift that moves longitude 180 onto 0, so that an interval or a polygon across
    // 180 (and not across 0) becomes an ordinary one.
    static float shiftAcross180(float longitude)
    {
        return longitude > 0 ? longitude - 180.0f : longitude + 180.0f;
    }

    float latitudeMin = 0.0f;
    float latitudeMax = 0.0f;
    float longitudeMin = 0.0f;
    float longitudeMax = 0.0f;
    bool rectangleAcross180 = false;
    bool polygonAcross180 = false;
    double circleLatitude = 0.0;
    double circleLongitude = 0.0;
    double circleRadius = 0.0;
    std::vector<int> priority;
    // The coefficients by priority entry: entry i is the function of entry i.
    std::vector<float> slope;
    std::vector<float> intercept;
    std::vector<float> below;
    std::vector<float> threshold;
    std::vector<float> recordMagnitudes;
    float depthMin = 0.0f;
    float depthMax = 0.0f;
    float m1Min = 0.0f;
    float m1Max = 0.0f;
    float m2Min = 0.0f;
    float m2Max = 0.0f;
    float m3Min = 0.0f;
    float m3Max = 0.0f;
    float m4Min = 0.0f;
    float m4Max = 0.0f;
    float functionMin = 0.0f;
    float functionMax = 0.0f;
    qint16 intensityMin = 0;
    qint16 intensityMax = 0;
    bool passed = false;
    float recordLatitude = 0.0f;
    float recordLongitude = 0.0f;
    float tolerance;
    float recordDepth = 0.0f;
    float recordM1 = 0.0f;
    float recordM2 = 0.0f;
    float recordM3 = 0.0f;
    float recordM4 = 0.0f;
    CatalogRecord record;
    QVector<Vertex> polygonVertices;

private:
    // Whether the record gives the magnitude of entry i, and f of entry i at it.
    bool entryGiven(int i) const;
    float functionOf(int i) const;
    // Loads recordMagnitudes; false, with passed set, when the list is empty.
    bool startFunctionTest();
    // The function test of a value combined over the entries the record gives (`combined`
    // false when it gives none: the record then passes exactly when the lower limit is 0).
    void passFunction(bool combined, float value);
    // The function test of the value `reduce` combines over the entries the record gives.
    template <class Reduce>
    void testCombined(Reduce reduce);
    void passInterval(float value, float min, float max) { passed = min <= value && value <= max; }

    // The polygon's edges as the test of every record takes them.
    PolygonEdges polygonEdges;
    // cos and sin of the circle centre's latitude, kept for the centre they were made for.
    double centreLatitude = 0.0;
    double centreCos = 1.0;
    double centreSin = 0.0;
};
