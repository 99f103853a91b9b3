#pragma once

#include <string>

#include "framework/com_ptr.h"
#include "framework/id_map.h"
#include "host/record_numbers.h"
#include "quorvel_persistence.h"

namespace quorvel::host {

// Sorts objects by what their element maps write. IsContentEqual would not do: it compares two objects at a time,
// creates their absent children, and takes null text for empty text.
class ContentIndex {
public:
    struct Content {
        LONG number = 0;          // the same for objects that write exactly the same
        bool replaceable = true;  // a copy of an equal object would lose nothing
    };

    // Ask about the root first, so that every object that is held twice is noticed.
    Content ContentOf(IUnknown* object);

    // What a fresh index files the object under: its class and its element map's calls, each child as the number of
    // its content.
    static std::string RecordOf(IUnknown* object);

private:
    class Recorder;

    struct Entry {
        ComPtr<IUnknown> object;
        Content content;
        Entry* holder = nullptr;
    };

    Entry& Visit(IUnknown* object, Entry* holder, int depth);
    bool AppendRecord(IUnknown* object, Entry& entry, int depth);  // false when the record does not tell all

    IdMap<IUnknown*, Entry> entries_;
    RecordNumbers numbers_;
    LONG lastNumber_ = 0;
    std::string record_;  // a stack: the records of the objects being visited
};

}  // namespace quorvel::host
