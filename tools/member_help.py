#!/usr/bin/env python3
"""Writes the help strings of enumeration members, which widl refuses, into the type library that widl made.

The type library is in the MSFT format: a header, a directory of segments (type infos, names, strings and others), the
segments, and then a block for each type info with members. An enumeration's members are variable records; the fields
after a record's value are optional, and the second of them is the offset of a help string in the string segment. A
record that gains a help string grows, so the blocks and segments after it move. Nothing else changes.
"""

import argparse
import struct
import sys
from pathlib import Path

from idl_parser import IdlError, IdlFile

INT = struct.Struct("<i")
MAGIC = struct.Struct("<II")
MSFT = (0x5446534D, 0x00010002)
HEADER_SIZE = 0x54
HEADER_FLAGS, HEADER_TYPE_COUNT = 0x14, 0x20
HAS_HELP_LIBRARY = 0x100  # a header flag: one more field follows the header
SEGMENT_COUNT = 15
SEGMENT = struct.Struct("<iiii")  # offset (-1 when empty), length, and two constants
TYPE_INFOS, NAMES, STRINGS = 0, 7, 8

TYPE_INFO_SIZE = 0x64
TYPE_KIND, BLOCK, COUNTS, NAME = 0x00, 0x04, 0x18, 0x34  # COUNTS: functions in the low half, variables in the high
TKIND_ENUM = 0

RECORD_SIZE = struct.Struct("<H")  # the low half of a record's first field
VALUE_END = 0x14  # where a variable record's optional fields begin: help context, then help string
HELP_STRING = 0x18


class FormatError(Exception):
    pass


def take(data, offset, size, what):
    """The `size` bytes at `offset`, which must all be there."""
    if offset < 0 or offset + size > len(data):
        raise FormatError(f"{what} at offset {offset:#x} runs past the end of its data: the file may be cut short")
    return data[offset : offset + size]


def read_int(data, offset):
    return INT.unpack_from(take(data, offset, INT.size, "a field"))[0]


class TypeLibrary:
    """The file as its fixed start and its movable pieces (segments and member blocks), each known by its offset."""

    def __init__(self, data):
        if len(data) < HEADER_SIZE or MAGIC.unpack_from(data) != MSFT:
            raise FormatError("not a type library in the MSFT format")
        extra = 4 if read_int(data, HEADER_FLAGS) & HAS_HELP_LIBRARY else 0
        self.directory = HEADER_SIZE + extra + 4 * read_int(data, HEADER_TYPE_COUNT)
        self.start = bytearray(take(data, 0, self.directory + SEGMENT_COUNT * SEGMENT.size, "the header"))
        self.end = len(data)
        self.segments = [SEGMENT.unpack_from(self.start, self.entry(i).start) for i in range(SEGMENT_COUNT)]
        self.pieces = {
            offset: bytearray(take(data, offset, size, f"segment {index}"))
            for index, (offset, size, *_) in enumerate(self.segments)
            if size
        }

        type_infos = self.segment(TYPE_INFOS)
        if len(type_infos) % TYPE_INFO_SIZE:
            raise FormatError("the type info segment holds a part of a type info")
        for position in range(0, len(type_infos), TYPE_INFO_SIZE):
            block, counts = read_int(type_infos, position + BLOCK), read_int(type_infos, position + COUNTS)
            member_count = (counts & 0xFFFF) + (counts >> 16)
            if member_count:
                size = 4 + read_int(data, block) + 12 * member_count
                self.pieces[block] = bytearray(take(data, block, size, "a block of members"))

        covered = len(self.start)
        for offset in sorted(self.pieces):
            if offset != covered:
                raise FormatError(f"unexpected layout at offset {covered:#x}")
            covered += len(self.pieces[offset])
        if covered != self.end:
            raise FormatError("unexpected layout at the end")

    def entry(self, index):
        """Where the directory describes a segment."""
        start = self.directory + index * SEGMENT.size
        return slice(start, start + SEGMENT.size)

    def segment(self, index):
        offset, length, *_ = self.segments[index]
        if not length:
            raise FormatError(f"segment {index} is empty")
        return self.pieces[offset]

    def name(self, offset):
        names = self.segment(NAMES)
        length = take(names, offset, 12, "a name")[8]
        return take(names, offset + 12, length, "a name").decode("ascii")

    def enumerations(self):
        """Yields the offset of each enumeration's block, with its name."""
        type_infos = self.segment(TYPE_INFOS)
        for position in range(0, len(type_infos), TYPE_INFO_SIZE):
            if read_int(type_infos, position + TYPE_KIND) & 0xF == TKIND_ENUM:
                yield read_int(type_infos, position + BLOCK), self.name(read_int(type_infos, position + NAME))

    def add_string(self, text):
        """Returns the offset of the text in the string segment, where it is added if it is not there yet."""
        strings, position = self.segment(STRINGS), 0
        encoded = text.encode("ascii")
        while position + RECORD_SIZE.size <= len(strings):
            length = RECORD_SIZE.unpack_from(strings, position)[0]
            if strings[position + 2 : position + 2 + length] == encoded:
                return position
            position += (length + 5) & ~3
        if position != len(strings) or len(encoded) > 0xFFFF:
            raise FormatError("unexpected string segment")
        entry = RECORD_SIZE.pack(len(encoded)) + encoded
        strings += entry + b"W" * (-len(entry) % 4)
        return position

    def add_member_help(self, block, helps):
        """Gives the members that `helps` names the help string that it gives; returns the names that it lacks."""
        # The size of the records, the records, then for each member its id, its name and where its record starts.
        data = self.pieces[block]
        records_size = read_int(data, 0)
        count = (len(data) - 4 - records_size) // 12
        ids, names, offsets = (
            struct.unpack_from(f"<{count}i", data, 4 + records_size + 4 * count * column) for column in range(3)
        )
        records, starts, missing, expected = bytearray(), [], dict(helps), 0
        for name, offset in zip(names, offsets):
            size = RECORD_SIZE.unpack_from(data, 4 + offset)[0]
            if offset != expected or size < VALUE_END:
                raise FormatError("unexpected member records")
            record, expected = data[4 + offset : 4 + offset + size], expected + size
            text = missing.pop(self.name(name), None)
            if text is not None:
                record = record.ljust(HELP_STRING + 4, b"\0")
                record[HELP_STRING : HELP_STRING + 4] = INT.pack(self.add_string(text))
                record[0:2] = RECORD_SIZE.pack(len(record))
            starts.append(len(records))
            records += record
        if expected != records_size:
            raise FormatError("unexpected member records")
        self.pieces[block] = INT.pack(len(records)) + records + struct.pack(f"<{3 * count}i", *ids, *names, *starts)
        return missing

    def save(self):
        moved, position = {}, len(self.start)
        for offset in sorted(self.pieces):
            moved[offset], position = position, position + len(self.pieces[offset])
        moved[self.end] = position

        def place(offset):
            if offset not in moved:
                raise FormatError(f"an offset that starts nothing: {offset:#x}")
            return moved[offset]

        # A type info without members points where its block would be.
        type_infos = self.segment(TYPE_INFOS)
        for block in range(BLOCK, len(type_infos), TYPE_INFO_SIZE):
            type_infos[block : block + 4] = INT.pack(place(read_int(type_infos, block)))
        for index, (offset, length, *constants) in enumerate(self.segments):
            if length:
                self.start[self.entry(index)] = SEGMENT.pack(place(offset), len(self.pieces[offset]), *constants)
        return bytes(self.start) + b"".join(self.pieces[offset] for offset in sorted(self.pieces))


def member_helps(idl):
    """{enumeration: {member: help string}} for the members that have one."""
    helps = {}
    for definition in idl.types.values():
        for member in definition.members if definition.kind == "enum" else []:
            text = member.attributes.get("helpstring")
            if text is not None:
                if "\\" in text:
                    raise IdlError(f"the help string of {member.name} has an escape, which this tool does not read")
                helps.setdefault(definition.name, {})[member.name] = text[1:-1]
    return helps


def with_member_helps(data, helps):
    """The type library in `data` with the help strings that member_helps gave, which this takes from `helps`."""
    library = TypeLibrary(data)
    for block, name in library.enumerations():
        missing = library.add_member_help(block, helps.pop(name)) if name in helps else None
        if missing:
            raise IdlError(f"{name} has no member {', '.join(missing)}")
    if helps:
        raise IdlError(f"the type library has no enumeration {', '.join(helps)}")
    return library.save()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True, type=Path)
    parser.add_argument("library", type=Path, help="the type library that widl made")
    parser.add_argument("idl", type=Path, help="the preprocessed IDL of the library, with its members' help strings")
    arguments = parser.parse_args()
    try:
        helps = member_helps(IdlFile(arguments.idl.read_text("utf-8")))
        arguments.output.write_bytes(with_member_helps(arguments.library.read_bytes(), helps))
    except (IdlError, FormatError, UnicodeError) as error:
        sys.exit(f"{arguments.library}: {error}")


if __name__ == "__main__":
    main()
