// The table of embedded files that the build generates (EmbeddedFiles.cpp in the build folder).
#pragma once
#include <cstddef>

struct TEmbeddedFileEntry {
    const char* m_Name;
    const unsigned char* m_Begin;
    const unsigned char* m_End;
};

extern const TEmbeddedFileEntry gEmbeddedFiles[];
extern const size_t gEmbeddedFileCount;
