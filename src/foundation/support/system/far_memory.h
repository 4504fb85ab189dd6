// Copies and fills of host memory (P) and of far memory (F), and the way between pointers and far addresses.
// In a name the target comes first: MEMFP copies to a far address from a pointer.
//
// Areas may overlap. Nothing is read or written beyond the end of a segment.
#pragma once

#include "platform/interrupts.h"

#include <cstddef>
#include <cstdint>

namespace quastell {

using platform::FarAddress;

void _MEMMOVE(void* target, const void* source, std::size_t count);

void MEMPP(void* target, const void* source, std::size_t count);
void MEMFF(FarAddress target, FarAddress source, std::size_t count);
void MEMFP(FarAddress target, const void* source, std::size_t count);
void MEMPF(void* target, FarAddress source, std::size_t count);

void MEMPB(void* target, std::uint8_t byte, std::size_t count);
void MEMFB(FarAddress target, std::uint8_t byte, std::size_t count);

/// Fills `count` words, low byte first.
void MEMPW(void* target, std::uint16_t word, std::size_t count);
void MEMFW(FarAddress target, std::uint16_t word, std::size_t count);

/// Write `count` bytes into every second byte of the target: the characters of screen cells, or their attributes.
void MEMWPP(void* target, const void* source, std::size_t count);
void MEMWPB(void* target, std::uint8_t byte, std::size_t count);

/// 0 for equal areas, 1 when the first differing byte is greater (unsigned) in the first area, else -1.
int MEMCMPP(const void* first, const void* second, std::size_t count);

/// Data has a far address while it lies in a DOS block or a platform::FarMapping. Other data has 0:0.
FarAddress SYDPTRSPLIT(const void* pointer);
std::uint16_t SYDPTRSE(const void* pointer);
std::uint16_t SYDPTROF(const void* pointer);

/// Null when nothing lies at the address.
std::uint8_t* SYDPTRJOIN(std::uint16_t segment, std::uint16_t offset);

/// A far function pointer is the address that _SYIVCALL, SYFCALL and the interrupt vectors take.
FarAddress SYFPTRSPLIT(const platform::FarRoutine& routine);
std::uint16_t SYFPTRSE(const platform::FarRoutine& routine);
std::uint16_t SYFPTROF(const platform::FarRoutine& routine);
FarAddress SYFPTRJOIN(std::uint16_t segment, std::uint16_t offset);

} // namespace quastell
