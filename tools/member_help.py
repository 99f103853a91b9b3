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

TYPE_INFO = struct.Struct("<ii16xHH24xi44x")  # kind, block of members, functions, variables, name
BLOCK = 0x04
TKIND_ENUM = 0

RECORD_SIZE = struct.Struct("<H")  # the low half of a record's first field
VALUE_END = 0x14  # where a variable record's optional fields begin: help context, then help string
HELP_STRING = 0x18


class FormatError(Exception):
    """What is wrong with the type library, and where in the file."""

    def __init__(self, offset, problem):
        super().__init__(f"{problem}, at offset {offset:#x}")


def take(data, offset, size, what, start=0):
    """The `size` bytes at `offset` in `data`, which must all be there. `data` begins at `start` in the file."""
    if offset < 0 or size < 0 or offset + size > len(data):
        raise FormatError(start + offset, f"{what} of {size} bytes is out of bounds")
    return data[offset : offset + size]


class TypeLibrary:
    """The file as its fixed start and its movable pieces (segments and member blocks), each known by its offset."""

    def __init__(self, data):
        if len(data) < HEADER_SIZE or MAGIC.unpack_from(data) != MSFT:
            raise FormatError(0, "not a type library in the MSFT format")
        flags, type_count = (INT.unpack_from(data, field)[0] for field in (HEADER_FLAGS, HEADER_TYPE_COUNT))
        self.directory = HEADER_SIZE + (4 if flags & HAS_HELP_LIBRARY else 0) + 4 * type_count
        if type_count < 0 or self.directory + SEGMENT_COUNT * SEGMENT.size > len(data):
            raise FormatError(HEADER_TYPE_COUNT, f"a type count of {type_count} in a file of {len(data)} bytes")
        self.start = bytearray(data[: self.directory + SEGMENT_COUNT * SEGMENT.size])
        self.end = len(data)
        self.segments = [SEGMENT.unpack_from(self.start, self.entry(i).start) for i in range(SEGMENT_COUNT)]
        self.pieces = {}
        for index, (offset, size, *_) in enumerate(self.segments):
            if size:
                self.add_piece(data, offset, size, f"segment {index}")

        type_infos_start, type_infos = self.segment(TYPE_INFOS)
        if len(type_infos) % TYPE_INFO.size:
            raise FormatError(type_infos_start, "the type info segment holds a part of a type info")
        for _, block, functions, variables, _ in TYPE_INFO.iter_unpack(type_infos):
            if functions + variables:
                records_size = INT.unpack_from(take(data, block, INT.size, "a block of members"))[0]
                if records_size < 0:
                    raise FormatError(block, f"member records of {records_size} bytes")
                self.add_piece(data, block, 4 + records_size + 12 * (functions + variables), "a block of members")

        covered = len(self.start)
        for offset in sorted(self.pieces):
            if offset != covered:
                raise FormatError(covered, f"a piece ends, and the next starts at {offset:#x}")
            covered += len(self.pieces[offset])
        if covered != self.end:
            raise FormatError(covered, f"the last piece ends, and the file at {self.end:#x}")
        self.strings = self.read_strings() if self.segments[STRINGS][1] else {}

    def add_piece(self, data, offset, size, what):
        if offset in self.pieces:
            raise FormatError(offset, f"{what} starts where another piece does")
        self.pieces[offset] = bytearray(take(data, offset, size, what))

    def entry(self, index):
        """Where the directory describes a segment."""
        start = self.directory + index * SEGMENT.size
        return slice(start, start + SEGMENT.size)

    def segment(self, index):
        """The offset of the segment, and the segment."""
        offset, length, *_ = self.segments[index]
        if not length:
            raise FormatError(self.entry(index).start, f"segment {index} is empty")
        return offset, self.pieces[offset]

    def name(self, offset):
        start, names = self.segment(NAMES)
        length = take(names, offset, 12, "a name", start)[8]
        return take(names, offset + 12, length, "a name", start).decode("latin-1")

    def enumerations(self):
        """Yields the offset of the block of each enumeration that has members, with its name."""
        _, type_infos = self.segment(TYPE_INFOS)
        for kind, block, functions, variables, name in TYPE_INFO.iter_unpack(type_infos):
            if kind & 0xF == TKIND_ENUM and functions + variables:
                yield block, self.name(name)

    def read_strings(self):
        """{text: its offset in the string segment} for the strings that are there."""
        start, strings = self.segment(STRINGS)
        found, position = {}, 0
        while position < len(strings):
            length = RECORD_SIZE.unpack_from(take(strings, position, RECORD_SIZE.size, "a string", start))[0]
            found.setdefault(bytes(take(strings, position + 2, length, "a string", start)), position)
            position += (length + 5) & ~3
        if position != len(strings):
            raise FormatError(start + len(strings), "the string segment ends in a string's padding")
        return found

    def add_string(self, text):
        """Returns the offset of the text in the string segment, where it is added if it is not there yet."""
        encoded = text.encode("ascii")
        if len(encoded) > 0xFFFF:
            raise IdlError(f"the help string {text[:20]}... is too long")
        if encoded not in self.strings:
            _, strings = self.segment(STRINGS)
            entry = RECORD_SIZE.pack(len(encoded)) + encoded
            self.strings[encoded] = len(strings)
            strings += entry + b"W" * (-len(entry) % 4)
        return self.strings[encoded]

    def add_member_help(self, block, helps):
        """Gives the members that `helps` names the help string that it gives; returns the names that it lacks."""
        # The size of the records, the records, then for each member its id, its name and where its record starts.
        data = self.pieces[block]
        records_size = INT.unpack_from(data)[0]
        count = (len(data) - 4 - records_size) // 12
        ids, names, offsets = (
            struct.unpack_from(f"<{count}i", data, 4 + records_size + 4 * count * column) for column in range(3)
        )
        records, starts, missing, expected = bytearray(), [], dict(helps), 0
        for index, (name, offset) in enumerate(zip(names, offsets)):
            if offset != expected:
                where = block + 4 + records_size + 4 * (2 * count + index)
                raise FormatError(where, f"a member record at {offset:#x} where one at {expected:#x} is due")
            size = RECORD_SIZE.unpack_from(data, 4 + offset)[0]
            if not VALUE_END <= size <= records_size - offset:
                raise FormatError(block + 4 + offset, f"a member record of {size} bytes")
            record, expected = data[4 + offset : 4 + offset + size], expected + size
            text = missing.pop(self.name(name), None)
            if text is not None:
                record = record.ljust(HELP_STRING + 4, b"\0")
                record[HELP_STRING : HELP_STRING + 4] = INT.pack(self.add_string(text))
                record[0:2] = RECORD_SIZE.pack(len(record))
            starts.append(len(records))
            records += record
        if expected != records_size:
            raise FormatError(block + 4 + expected, "member records end early")
        self.pieces[block] = INT.pack(len(records)) + records + struct.pack(f"<{3 * count}i", *ids, *names, *starts)
        return missing

    def save(self):
        moved, position = {}, len(self.start)
        for offset in sorted(self.pieces):
            moved[offset], position = position, position + len(self.pieces[offset])
        moved[self.end] = position

        # A type info without members points where its block would be.
        start, type_infos = self.segment(TYPE_INFOS)
        for block in range(BLOCK, len(type_infos), TYPE_INFO.size):
            offset = INT.unpack_from(type_infos, block)[0]
            if offset not in moved:
                raise FormatError(start + block, f"a type info's members at {offset:#x}, where no piece starts")
            type_infos[block : block + 4] = INT.pack(moved[offset])
        for index, (offset, length, *constants) in enumerate(self.segments):
            if length:
                self.start[self.entry(index)] = SEGMENT.pack(moved[offset], len(self.pieces[offset]), *constants)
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
    """The type library in `data` with the help strings that member_helps gave."""
    library, unused = TypeLibrary(data), dict(helps)
    for block, name in library.enumerations():
        missing = library.add_member_help(block, unused.pop(name)) if name in unused else None
        if missing:
            raise FormatError(block, f"{name} has no member {', '.join(missing)}")
    if unused:
        raise FormatError(library.segments[TYPE_INFOS][0], f"no enumeration with members is named {', '.join(unused)}")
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
