#pragma once
// The edges of the selection polygon, arranged for the crossing-number test of every
// record of a catalog: a box that answers at once for the points no edge can count for, and
// the edges in buckets by longitude, so that a point meets only the edges near its own
// meridian. An edge the test counts for a point always lies in that point's bucket, and
// each edge is judged by the same arithmetic as in the test over all edges, so every point
// gets the same answer.

#include <QPair>
#include <QVector>

#include <vector>

class PolygonEdges
{
public:
    // A vertex: latitude, longitude.
    using Vertex = QPair<double, double>;

    // Whether the edge from `from` to `to` counts for the point: it crosses the point's
    // meridian, one end strictly east of it and the other not, and meets it strictly north of
    // the point. Both tests use this, so they judge an edge alike.
    static bool countsFor(double latitude, double longitude, const Vertex &from, const Vertex &to)
    {
        if ((from.second > longitude) == (to.second > longitude))
            return false;
        const float t = float((longitude - from.second) / (to.second - from.second));
        const float x = float(from.first + t * (to.first - from.first));
        return x > latitude;
    }

    // No edge counts for a point west of every vertex, at or east of every vertex, or at or
    // north of `north`, a float above every edge's latitude at any meridian, rounding
    // included. Every edge that counts for a point south of `south`, a float below every
    // such latitude, meets its meridian north of it, and an even number of edges does: the
    // ends' sides of the meridian change that often around the closed polygon.
    struct Box {
        double west = 0.0;
        double east = 0.0;
        double north = 0.0;
        double south = 0.0;
        bool notWest(double longitude) const { return !(longitude < west); }
        bool notEast(double longitude) const { return !(longitude >= east); }
        bool notNorth(double latitude) const { return !(latitude >= north); }
        bool notSouth(double latitude) const { return !(latitude < south); }
        bool holds(double latitude, double longitude) const
        {
            return notWest(longitude) && notEast(longitude) && notNorth(latitude)
                && notSouth(latitude);
        }
    };

    // The crossing-number test over every edge of the polygon.
    static bool containsOverAllEdges(double latitude, double longitude,
                                     const QVector<Vertex> &vertices);

    // The polygon closed from the last vertex back to the first.
    void build(const QVector<Vertex> &vertices);
    // The crossing-number test: an odd count of edges that count for the point.
    bool contains(double latitude, double longitude) const;

    // What contains() makes of a point before it looks at an edge: every point tested over
    // all edges (a vertex that is not a finite number), none inside (no edge ever counts),
    // or only points in the box may lie inside.
    enum class Shape { EveryEdge, NoPoint, Boxed };
    Shape shape() const;
    const Box &box() const { return limits; }

private:
    struct Edge {
        Vertex from;
        Vertex to;
    };

    int bucketOf(double longitude) const;

    Box limits;
    double bucketsPerDegree = 0.0;
    int bucketCount = 1;
    // Bucket b holds edges[bucketStart[b]] up to edges[bucketStart[b + 1]].
    std::vector<int> bucketStart;
    std::vector<Edge> edges;
    // A polygon with a vertex that is not a finite number is tested over all its edges.
    QVector<Vertex> unboxed;
};
