// The tree's and the build's paths, defined in one generated source, so that no other object holds a path: a
// compiler cache then serves clones of the tree at other paths.
#pragma once

extern const char* const kBenchSourceDir;
extern const char* const kBenchBinaryDir;
