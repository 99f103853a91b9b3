// Documents that are cheap to send and could cost a parser, a reader or a writer far more than their size. A road that
// is linear in its input takes as long per byte of each, whatever its size.
#pragma once

#include <span>
#include <string>

namespace quorvel::bench {

struct Pathological {
    enum class Use { kRead, kSaved };  // a document that is saved is loaded first, off the clock

    const char* key;
    std::string (*make)(std::size_t bytes);  // a document of about that size, which loads on every road
    Use use;
};

std::span<const Pathological> PathologicalDocuments();

}  // namespace quorvel::bench
