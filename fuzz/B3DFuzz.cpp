// A B3D model: the checker refuses it with a reason, or the reader builds a mesh whose surfaces index only
// their own vertices.
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Scene3D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFolder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TB3DSummary summary;
    const TMeshDataPtr mesh = ReadB3D(bytes, "", summary);
    if (!mesh) {
        if (summary.m_Error.empty()) __builtin_trap();
        return 0;
    }
    for (const TSurface& surface : mesh->m_Surfaces) {
        if (surface.m_Indices.size() % 3 != 0) __builtin_trap();
        for (const unsigned index : surface.m_Indices)
            if (index >= surface.m_Vertices.size()) __builtin_trap();
    }
    return 0;
}
