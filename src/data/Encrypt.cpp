// The save's integrity tag. The tag draws from a generator of its own seeded with the key, so saving and
// loading leave the game's random sequence alone.
#include "data/Encrypt.h"

#include <cstdint>
#include <cstdio>

#include "base/UserIdentity.h"
#include "data/SQLFunctions.h"
#include "platform/Random.h"

namespace {

// Characters above this code cannot come back from decrypt, and would need a fourth digit in the
// stored form; they are encoded as "?".
const uint32_t kHighestCode = 254;

// The characters of a UTF-8 text as code points; a byte that is not part of a character stands alone.
std::vector<uint32_t> CodePoints(const std::string& text)
{
    std::vector<uint32_t> codes;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        if (length == 0 || end - p < length) length = 0;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) { length = 0; break; }
            code = (code << 6) | (p[i] & 0x3F);
        }
        if (length == 0) {
            codes.push_back(lead);
            ++p;
        } else {
            codes.push_back(code);
            p += length;
        }
    }
    return codes;
}

void AppendCode(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

TEncrypt TEncrypt::encrypt(int key, const std::string& text)
{
    TRandom generator(static_cast<uint64_t>(static_cast<int64_t>(key)));
    TEncrypt result;
    for (uint32_t code : CodePoints(text)) {
        if (code > kHighestCode) code = '?';
        result.enc.push_back(static_cast<int>(code) + generator.Rand(1, 255));
    }
    return result;
}

TEncrypt TEncrypt::set(const std::string& stored)
{
    TEncrypt result;
    const size_t count = stored.size() / 3;
    for (size_t i = 0; i < count; ++i) {
        // The three characters read as a number: an optional sign and the leading digits.
        size_t j = 3 * i;
        const bool negative = stored[j] == '-';
        if (stored[j] == '-' || stored[j] == '+') ++j;
        int value = 0;
        for (; j < 3 * i + 3 && stored[j] >= '0' && stored[j] <= '9'; ++j) value = value * 10 + (stored[j] - '0');
        result.enc.push_back(negative ? -value : value);
    }
    return result;
}

std::string TEncrypt::toString() const
{
    std::string stored;
    for (size_t i = 1; i < enc.size(); ++i) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%03d", enc[i]);
        stored += digits;
    }
    return stored;
}

std::string TEncrypt::decrypt(int key) const
{
    TRandom generator(static_cast<uint64_t>(static_cast<int64_t>(key)));
    std::string text;
    for (size_t i = 1; i < enc.size(); ++i) {
        const int code = enc[i] - generator.Rand(1, 255);
        if (code < 32 || code > 254 || code == 127) {
            text += '?';
        } else {
            AppendCode(text, static_cast<uint32_t>(code));
        }
    }
    return text;
}

int GetEncryptKey()
{
    const char* columns[] = {"dobmonth", "dobday", "nationality", "position", "height", "weight", "eyecol"};
    // FNV-1a over the seven values: a change to any of them gives another key.
    uint32_t key = 2166136261u;
    for (const char* column : columns) {
        key ^= static_cast<uint32_t>(GetDbInt(column, "person", gMyPersonId));
        key *= 16777619u;
    }
    return static_cast<int>(key);
}
