#pragma once

#include <cstdint>
#include <span>

// Where browsers read the bytes of an encoding of several bytes a character otherwise than the C
// library's converters: the few units of bytes (a byte, or the bytes of one character) that the
// Encoding Standard's indexes, which browsers follow, give another character, a character where
// the converter gives none, or none where the converter gives one.
namespace vellicor::document {

// A unit's bytes, the first the highest (0x9B7B), and the character that browsers read it as; 0
// where they read none (and show U+FFFD).
struct UnitReading {
    std::uint32_t unit;
    char32_t code;
};

// Each list is ordered by its units.
// Big5 (the C library's BIG5-HKSCS): Hong Kong characters that it lacks, a few symbols read as
// others (0xA145 as ‧ where it reads •), and 0x80, no character to a browser.
std::span<const UnitReading> big5Readings();
// The two bytes of JIS X 0208 as ISO-2022-JP writes them, each 0x21 to 0x7E (EUC-JP writes them
// with 0x80 added to each): NEC's and IBM's characters that the C library's EUC-JP and ISO-2022-JP
// lack, and six read as Windows reads them (0x2141 as ～ where it reads 〜).
std::span<const UnitReading> jis0208Readings();
// gb18030 and GBK (the C library's GB18030): 0x80 as €, 0xA3A0 as an ideographic space, six pairs
// that browsers read as private characters where it reads them as the ideographs of plane 2, and
// the four bytes of eighteen characters that it reads only as their pairs.
std::span<const UnitReading> gb18030Readings();

} // namespace vellicor::document
