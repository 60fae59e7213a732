// The save's integrity tag: the version text of a save encoded with a key made from the user's own
// person row, so a save whose person was edited reads as an old save.
#pragma once
#include <string>
#include <vector>

class TEncrypt {
public:
    // One encoded value per character; element 0 is not used.
    std::vector<int> enc{0};

    static TEncrypt encrypt(int key, const std::string& text);
    // Reads the values back from the stored form, three digits each.
    static TEncrypt set(const std::string& stored);
    // The stored form: every value as three zero-padded digits, in character order.
    std::string toString() const;
    // The decoded text; a value that decodes to no printable character reads as "?".
    std::string decrypt(int key) const;
};

// The key of the current user, made from his person row.
int GetEncryptKey();
