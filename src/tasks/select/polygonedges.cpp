#include "polygonedges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// About two buckets an edge: a convex polygon then has about two edges in a bucket.
constexpr int bucketsPerEdge = 2;
constexpr int mostBuckets = 4096;

bool finiteVertex(const PolygonEdges::Vertex &vertex)
{
    return std::isfinite(vertex.first) && std::isfinite(vertex.second);
}

// What rounding can move an edge's latitude at a meridian beyond its two ends' latitudes.
// The latitude is a + t·(b − a) with t in [0, 1], computed in doubles: a few roundings,
// each within 2^-53 of values no larger than |a| + |b|, so well within 2^-40 of the
// largest latitude. The constant covers results in the subnormal range.
double roundingMargin(double largestLatitude)
{
    return std::ldexp(largestLatitude, -40) + 1e-300;
}

// The float nearest to value on the side of `direction`, or value itself: the rounding to
// float that ends the latitude's arithmetic cannot pass it.
double floatBeyond(double value, float direction)
{
    float f = float(value);
    if ((direction > 0) ? double(f) < value : double(f) > value)
        f = std::nextafter(f, direction);
    return double(f);
}

} // namespace

bool PolygonEdges::containsOverAllEdges(double latitude, double longitude,
                                        const QVector<Vertex> &vertices)
{
    if (vertices.isEmpty())
        return false;
    bool inside = false;
    const Vertex *previous = &vertices.last();
    for (const Vertex &vertex : vertices) {
        if (countsFor(latitude, longitude, *previous, vertex))
            inside = !inside;
        previous = &vertex;
    }
    return inside;
}

int PolygonEdges::bucketOf(double longitude) const
{
    // Rises with the longitude (each step rounds monotonically), so an edge entered in the
    // buckets of its two ends' longitudes is in the bucket of every longitude between them.
    const double b = (longitude - limits.west) * bucketsPerDegree;
    if (!(b > 0.0))
        return 0;
    if (b >= double(bucketCount))
        return bucketCount - 1;
    return int(b);
}

void PolygonEdges::build(const QVector<Vertex> &vertices)
{
    *this = PolygonEdges();
    if (vertices.isEmpty())
        return;
    if (!std::all_of(vertices.begin(), vertices.end(), finiteVertex)) {
        unboxed = vertices;
        return;
    }
    limits.west = limits.east = vertices.first().second;
    double north = vertices.first().first;
    double south = north;
    double largest = 0.0;
    for (const Vertex &vertex : vertices) {
        limits.west = std::min(limits.west, vertex.second);
        limits.east = std::max(limits.east, vertex.second);
        north = std::max(north, vertex.first);
        south = std::min(south, vertex.first);
        largest = std::max(largest, std::fabs(vertex.first));
    }
    const double margin = roundingMargin(largest);
    limits.north = floatBeyond(north + margin, INFINITY);
    limits.south = floatBeyond(south - margin, -INFINITY);
    const double span = limits.east - limits.west;
    bucketCount = std::clamp(bucketsPerEdge * vertices.size(), 1, mostBuckets);
    bucketsPerDegree = double(bucketCount) / span;
    if (!std::isfinite(bucketsPerDegree) || !(bucketsPerDegree > 0.0)) {
        bucketCount = 1;
        bucketsPerDegree = 0.0;
    }

    // Edges of constant longitude never count; the others go into the buckets from the one
    // of their western end to the one of their eastern end.
    struct Span {
        int first;
        int last;
    };
    std::vector<Span> spans(std::size_t(vertices.size()), Span{0, -1});
    bucketStart.assign(std::size_t(bucketCount) + 1, 0);
    const Vertex *previous = &vertices.last();
    for (int i = 0; i < vertices.size(); previous = &vertices[i++]) {
        const double from = previous->second;
        const double to = vertices[i].second;
        if (from == to)
            continue;
        spans[std::size_t(i)] = {bucketOf(std::min(from, to)), bucketOf(std::max(from, to))};
        for (int b = spans[std::size_t(i)].first; b <= spans[std::size_t(i)].last; ++b)
            ++bucketStart[std::size_t(b) + 1];
    }
    for (int b = 0; b < bucketCount; ++b)
        bucketStart[std::size_t(b) + 1] += bucketStart[std::size_t(b)];
    edges.resize(std::size_t(bucketStart.back()));
    std::vector<int> filled(bucketStart.begin(), bucketStart.end() - 1);
    previous = &vertices.last();
    for (int i = 0; i < vertices.size(); previous = &vertices[i++]) {
        for (int b = spans[std::size_t(i)].first; b <= spans[std::size_t(i)].last; ++b)
            edges[std::size_t(filled[std::size_t(b)]++)] = {*previous, vertices[i]};
    }
}

PolygonEdges::Shape PolygonEdges::shape() const
{
    if (!unboxed.isEmpty())
        return Shape::EveryEdge;
    return edges.empty() ? Shape::NoPoint : Shape::Boxed;
}

bool PolygonEdges::contains(double latitude, double longitude) const
{
    if (!unboxed.isEmpty())
        return containsOverAllEdges(latitude, longitude, unboxed);
    if (shape() != Shape::Boxed || !limits.holds(latitude, longitude))
        return false;
    const int b = bucketOf(longitude);
    bool inside = false;
    const Edge *edge = edges.data() + bucketStart[std::size_t(b)];
    const Edge *const last = edges.data() + bucketStart[std::size_t(b) + 1];
    for (; edge != last; ++edge) {
        if (countsFor(latitude, longitude, edge->from, edge->to))
            inside = !inside;
    }
    return inside;
}
