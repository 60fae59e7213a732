// The tree's and the build's paths, defined in one generated source of the test support library, so that no
// other object holds a path: a compiler cache then serves clones of the tree at other paths.
#pragma once

extern const char* const kTestSourceDir;
extern const char* const kTestBinaryDir;
extern const char* const kTestSmallWorld;
extern const char* const kTestWorldgen;
extern const char* const kTestWorldgenData;
