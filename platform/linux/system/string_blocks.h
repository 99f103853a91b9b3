// The blocks that automation strings live in. A load makes and frees strings by the million, so each thread keeps a few
// freed blocks of each small size for its next strings, as the system's automation library does. OANOCACHE in the
// environment turns that off, for a program that replaces operator new and must see every allocation.
#pragma once

#include <cstddef>

namespace quorvel::platform {

// Null when memory is short. The size counts the header and the closing zero.
void* NewStringBlock(std::size_t size);

// With the size that the block was asked for. Any thread may free it.
void DeleteStringBlock(void* block, std::size_t size);

}  // namespace quorvel::platform
