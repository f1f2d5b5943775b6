#pragma once

// Shared by the engine's loader fuzz targets: the input is handed over as an
// in-memory file, and every loader must either load it or refuse it with an
// exception, never read past the data or crash.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "../zqslicer_core/FuzzMemoryFile.h"
#include "ZqsTriMesh.h"

namespace fuzzloader {

// Loads the bytes with Loader::load and hands what it loaded to check.
template <class Loader, class Check>
void load(const uint8_t* data, size_t size, Check check)
{
    try {
        check(Loader::load(std::make_shared<FuzzMemoryFile>(data, size)));
    } catch (const std::exception&) {
    }
}

template <class Loader>
void load(const uint8_t* data, size_t size)
{
    load<Loader>(data, size, [](const auto&) {});
}

// A loaded mesh names only its own vertices.
inline void checkFaces(const zqslicer::TriMesh& mesh)
{
    for (const auto& f : mesh.faces)
        for (int v : f.v)
            if (v < 0 || size_t(v) >= mesh.vertices.size())
                __builtin_trap();
}

} // namespace fuzzloader
