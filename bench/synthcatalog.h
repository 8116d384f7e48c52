#pragma once
// Deterministic synthetic catalogs for benchmarks and large tests: clustered in time and
// space (sequences of aftershocks around main shocks over a background), magnitudes after
// Gutenberg-Richter, some records with several magnitudes, some near-duplicate records.
// The records come sorted by time; the same size and seed give the same catalog.

#include "catalogrecord.h"

#include <vector>

std::vector<CatalogRecord> makeSyntheticCatalog(std::size_t count, quint64 seed = 20240601);

// A second catalog of the same events, as another agency would report them: most records
// again, many moved within the default duplicate limits (40 s, 0.008 degrees, 0.8 km,
// 0.4 in magnitude), some moved beyond them, a tenth missing and a twentieth added.
// Sorted by time like the first.
std::vector<CatalogRecord> makeDerivedCatalog(const std::vector<CatalogRecord> &first,
                                              quint64 seed = 20240602);
