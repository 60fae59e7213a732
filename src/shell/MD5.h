// The MD5 check value of a byte string.
#pragma once
#include <string>

// MD5 of the bytes as 32 lower-case hexadecimal digits.
std::string MD5(const std::string& bytes);
