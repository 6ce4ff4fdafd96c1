// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/SelfTest.h"

#include "crypto/Aes256.h"
#include "crypto/Bytes.h"
#include "crypto/Hmac.h"
#include "crypto/Pbkdf2.h"
#include "crypto/Sha256.h"
#include "crypto/VaultRandom.h"

namespace {

// Each case pairs a label with a function that yields lower-case hex (or "True"/"False") and the
// text it must equal; Compute is a plain function pointer, so the lambdas in Cases must capture
// nothing.
struct TSelfTestCase {
    const char* Label;
    std::string (*Compute)();
    const char* Expected;
};

// Decodes the three hex texts, runs Aes256Ctr over the data in place and encodes the result, so a
// case can be written wholly in hex.
std::string AesCtrHex(const char* keyHex, const char* ivHex, const char* dataHex) {
    TBytes data = HexToBytes(dataHex);
    Aes256Ctr(HexToBytes(keyHex), HexToBytes(ivHex), data);
    return BytesToHex(data);
}

// RunSelfTest goes through these in order and stops at the first mismatch, so a SHA-256 fault is
// reported under its own label before HMAC and PBKDF2, which use it, can fail as well.
const TSelfTestCase Cases[] = {
    {"SHA-256 empty", [] { return BytesToHex(Sha256Text("")); },
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"SHA-256 abc", [] { return BytesToHex(Sha256Text("abc")); },
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"SHA-256 two blocks",
     [] {
         // These 56 bytes leave Buffered at 56 in Sha256Final, which is not below 56, so the
         // padding takes 64 bytes and the length field lands in a second block.
         return BytesToHex(Sha256Text("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"));
     },
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"HMAC-SHA256 RFC 4231 #2",
     [] {
         return BytesToHex(
             HmacSha256(BytesOfText("Jefe"), BytesOfText("what do ya want for nothing?")));
     },
     "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    {"HMAC-SHA256 RFC 4231 #6",
     [] {
         // A 131-byte key is longer than a 64-byte block, so this case goes through the key
         // hashing in HmacSha256Init.
         return BytesToHex(
             HmacSha256(TBytes(131, 0xaa),
                        BytesOfText("Test Using Larger Than Block-Size Key - Hash Key First")));
     },
     "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    {"PBKDF2 RFC 7914",
     [] { return BytesToHex(Pbkdf2HmacSha256(BytesOfText("passwd"), BytesOfText("salt"), 1, 64)); },
     "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
     "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    // Expected value from OpenSSL 3.0:
    // openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt pass:password
    //             -kdfopt salt:salt -kdfopt iter:4096 PBKDF2
    {"PBKDF2 4096 iterations",
     [] {
         // The one-iteration case above fills 64 bytes from two blocks and never enters the
         // iteration loop; this one runs that loop 4095 times over a single block, through the
         // direct compressions in Pbkdf2HmacSha256.
         return BytesToHex(
             Pbkdf2HmacSha256(BytesOfText("password"), BytesOfText("salt"), 4096, 32));
     },
     "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    // The plaintext of the example as counter block over 16 zero bytes leaves
    // the first keystream block, which is the example's ciphertext.
    {"AES-256 FIPS-197",
     [] {
         return AesCtrHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
                          "00112233445566778899aabbccddeeff", "00000000000000000000000000000000");
     },
     "8ea2b7ca516745bfeafc49904b496089"},
    {"AES-256-CTR SP 800-38A",
     [] {
         return AesCtrHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                          "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff",
                          "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
     },
     "601ec313775789a5b7a7f504bbf3d228f443e3ca4d62b59aca84e990cacaf5c5"},
    {"Random generator",
     [] {
         // Two separate 32-byte draws; equal draws would give "True" and fail the case, while an
         // error from the source propagates out of RunSelfTest instead.
         const TBytes first = RandomByteArray(32);
         const TBytes second = RandomByteArray(32);
         return std::string(ConstantTimeEquals(first, second) ? "True" : "False");
     },
     "False"},
};

} // namespace

bool CheckVector(const std::string& label, const std::string& actual, const std::string& expected,
                 std::string& failedLabel) {
    if (actual == expected)
        return true;
    failedLabel = label;
    return false;
}

bool RunSelfTest(std::string& failedLabel) {
    // Cleared first so that a full pass leaves the string empty even when the caller reuses it.
    failedLabel.clear();
    for (const TSelfTestCase& c : Cases) {
        if (!CheckVector(c.Label, c.Compute(), c.Expected, failedLabel))
            return false;
    }
    return true;
}
