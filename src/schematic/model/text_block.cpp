/*
 * Packs one or two strings into a single allocation, which the block owns and gives back when it
 * is destroyed.
 */
#include "schematic/model/text_block.h"

#include "foundation/support/memory/memory.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

char* put_string(char* place, std::string_view text) {
    *place++ = static_cast<char>(text.size());
    place = std::copy(text.begin(), text.end(), place);
    *place++ = '\0';
    return place;
}

} // namespace

TextBlock::TextBlock(std::string_view first, std::string_view second) {
    first = first.substr(0, longest);
    second = second.substr(0, longest);
    // Both strings are cut by now, so each length fits its byte. "ab" and "c" take 2 + 1 + 4 = 7
    // bytes.
    block_ = static_cast<char*>(MEMGIVE(first.size() + second.size() + 2 * framing));
    put_string(put_string(block_, first), second);
}

TextBlock::~TextBlock() {
    if (block_)
        MEMTAKE(block_);
}

} // namespace quastell::schematic
