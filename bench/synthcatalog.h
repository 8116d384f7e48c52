#pragma once
// Deterministic synthetic catalogs for benchmarks and large tests: clustered in time and
// space (sequences of aftershocks around main shocks over a background), magnitudes after
// Gutenberg-Richter, some records with several magnitudes, some near-duplicate records.
// The records come sorted by time; the same size and seed give the same catalog.

#include "catalogrecord.h"

#include <vector>

std::vector<CatalogRecord> makeSyntheticCatalog(std::size_t count, quint64 seed = 20240601);
