"""Reads the part of IDL that this project uses, from the output of `widl -E`."""

import re
from dataclasses import dataclass, field

TOKEN = re.compile(r'"(?:\\.|[^"\\])*"|[0-9a-fA-F]{8}(?:-[0-9a-fA-F]+){4}|[\w.]+|<<|\S')
CLOSERS = {"(": ")", "[": "]", "{": "}"}


class IdlError(Exception):
    pass


@dataclass
class Declaration:
    """A parameter, a method, or an interface as a class lists it."""

    attributes: dict
    name: str
    type: str = ""
    pointers: int = 0
    parameters: list = field(default_factory=list)


@dataclass
class Definition:
    """A library, interface, coclass or enum. The members of a library are plain names, those of an enum Declarations
    without a type."""

    kind: str
    attributes: dict
    name: str
    members: list
    base: str = None


def split(tokens, separator):
    """Splits at each separator that stands outside all brackets."""
    parts, depth = [[]], 0
    for token in tokens:
        depth += (token in CLOSERS) - (token in CLOSERS.values())
        if token == separator and depth == 0:
            parts.append([])
        else:
            parts[-1].append(token)
    return [part for part in parts if part]


def group(tokens, start):
    """Returns what stands inside the bracket at `start`, and the position after its closer."""
    depth = 0
    for end in range(start, len(tokens)):
        depth += (tokens[end] in CLOSERS) - (tokens[end] in CLOSERS.values())
        if depth == 0:
            return tokens[start + 1 : end], end + 1
    raise IdlError("unclosed bracket at: " + " ".join(tokens[start : start + 10]))


def read_attributes(tokens, position):
    """Returns {name: argument text} for the attribute lists at `position`, and the position after them."""
    attributes = {}
    while tokens[position] == "[":
        inside, position = group(tokens, position)
        attributes.update((part[0], "".join(part[2:-1])) for part in split(inside, ","))
    return attributes, position


def read_declaration(tokens):
    attributes, position = read_attributes(tokens, 0)
    tokens, parameters = tokens[position:], []
    if "(" in tokens:
        inside, _ = group(tokens, tokens.index("("))
        parameters = [read_declaration(part) for part in split(inside, ",") if part != ["void"]]
        tokens = tokens[: tokens.index("(")]
    words = [token for token in tokens if token not in ("*", "const", "enum", "struct")]
    return Declaration(attributes, words[-1], " ".join(words[:-1]), tokens.count("*"), parameters)


def read_enum_member(tokens):
    attributes, position = read_attributes(tokens, 0)
    return Declaration(attributes, tokens[position])


class IdlFile:
    def __init__(self, text):
        self.library = None
        self.types = {}  # name: Definition
        self.aliases = {}  # name: Declaration
        text = re.sub(r"(?m)^\s*#.*$", "", text)
        self._read_block(TOKEN.findall(text))
        if not self.library:
            raise IdlError("no library block")

    def _read_block(self, tokens):
        """Reads statements; returns the names of the types that they define or mention."""
        names, position = [], 0
        while position < len(tokens):
            attributes, start = read_attributes(tokens, position)
            keyword, end = tokens[start], start
            if keyword in ("cpp_quote", "importlib"):
                _, position = group(tokens, start + 1)
                continue
            while tokens[end] not in (";", "{"):
                end += 1
            head, body, position = tokens[start:end], None, end + 1
            if tokens[end] == "{":
                body, position = group(tokens, end)

            if keyword == "library":
                self.library = Definition(keyword, attributes, head[1], self._read_block(body))
            elif keyword in ("interface", "coclass"):
                names.append(head[1])
                if body is not None:
                    members = [read_declaration(part) for part in split(body, ";")]
                    base = head[3] if ":" in head else None
                    self.types[head[1]] = Definition(keyword, attributes, head[1], members, base)
            elif keyword == "typedef" and body is None:
                alias = read_declaration(head[1:])
                self.aliases[alias.name] = alias
            elif keyword == "typedef" and "enum" in head:
                name, position = tokens[position], position + 1
                attributes.update(read_attributes(head, 1)[0])
                members = [read_enum_member(part) for part in split(body, ",")]
                self.types[name] = Definition("enum", attributes, name, members)
                names.append(name)
            elif keyword not in (";", "import", "const"):
                raise IdlError("unsupported statement: " + " ".join(head))
        return names
