// The MD5 check value over libcrypto's digest.
#include "shell/MD5.h"

#include <openssl/evp.h>

#include <cstdio>

// Hashes the bytes in one call and writes each digest byte as two digits, so 10 becomes "0a"; a
// failed digest gives "".
std::string MD5(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return "";
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}
