#!/usr/bin/env python3
"""Writes a server's type library for Linux: the tables of <quorvel_platform/dispatch_tables.h>, as C++."""

import argparse
import sys
from pathlib import Path

from idl_parser import IdlError, IdlFile

VARIANT_TYPES = {
    "void": "VT_VOID",
    "short": "VT_I2",
    "long": "VT_I4",
    "LONG": "VT_I4",
    "int": "VT_INT",
    "unsigned long": "VT_UI4",
    "ULONG": "VT_UI4",
    "OLE_COLOR": "VT_UI4",
    "float": "VT_R4",
    "double": "VT_R8",
    "CY": "VT_CY",
    "CURRENCY": "VT_CY",
    "BSTR": "VT_BSTR",
    "VARIANT_BOOL": "VT_BOOL",
    "VARIANT": "VT_VARIANT",
    "IUnknown": "VT_UNKNOWN",
    "IDispatch": "VT_DISPATCH",
}
STANDARD_DEPTHS = {"IUnknown": 0, "IDispatch": 1}

# Each of these maps an IDL attribute to its C++ counterpart.
ACCESSORS = {
    "propget": ("INVOKE_PROPERTYGET", "get_"),
    "propput": ("INVOKE_PROPERTYPUT", "put_"),
    "propputref": ("INVOKE_PROPERTYPUTREF", "putref_"),
}
TYPE_FLAGS = {
    "hidden": "TYPEFLAG_FHIDDEN",
    "restricted": "TYPEFLAG_FRESTRICTED",
    "nonextensible": "TYPEFLAG_FNONEXTENSIBLE",
    "oleautomation": "TYPEFLAG_FOLEAUTOMATION",
    "dual": "TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION",
}
MEMBER_FLAGS = {"hidden": "FUNCFLAG_FHIDDEN", "restricted": "FUNCFLAG_FRESTRICTED"}
PARAMETER_FLAGS = {
    "in": "PARAMFLAG_FIN",
    "out": "PARAMFLAG_FOUT",
    "retval": "PARAMFLAG_FRETVAL",
    "optional": "PARAMFLAG_FOPT",
    "defaultvalue": "PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT",
}


def flags(attributes, table, *more):
    return " | ".join([flag for name, flag in table.items() if name in attributes] + list(more)) or "0"


def help_text(attributes):
    return "u" + attributes["helpstring"] if "helpstring" in attributes else "nullptr"


def guid(attributes):
    digits = attributes.get("uuid", "0" * 32).strip('"').replace("-", "")
    tail = ", ".join("0x" + digits[i : i + 2] for i in range(16, 32, 2))
    return f"{{0x{digits[:8]}, 0x{digits[8:12]}, 0x{digits[12:16]}, {{{tail}}}}}"


class Emitter:
    def __init__(self, own, imports):
        self.library = own.library
        self.types, self.aliases = {}, {}
        for file in [own, *imports]:
            self.types.update(file.types)
            self.aliases.update(file.aliases)
        self.arrays = {}  # (element type, rows): name. Equal arrays are written once.

        reached = []
        for name in self.library.members:
            self.reach(name, reached)
        imported = {name for file in imports for name in file.types}
        self.own = [name for name in reached if name not in imported]
        order = self.own + [name for name in reached if name in imported] + list(STANDARD_DEPTHS)
        self.index = {name: index for index, name in enumerate(order)}

    def reach(self, name, reached):
        """Lists a type and all that it refers to, in the order that widl gives them."""
        if name in reached or name in VARIANT_TYPES:
            return
        if name not in self.types:
            raise IdlError(f"unknown type {name}")
        definition = self.types[name]
        if definition.base:
            self.reach(definition.base, reached)
        if name in reached:
            return
        reached.append(name)
        if definition.kind == "coclass":
            for interface in definition.members:
                self.reach(interface.name, reached)
        elif definition.kind == "interface":
            for method in definition.members:
                for parameter in method.parameters:
                    self.reach(self.resolve(parameter)[0], reached)

    def resolve(self, declaration):
        """Returns the type behind any typedefs, and the number of pointers to it."""
        name, pointers = declaration.type, declaration.pointers
        while name in self.aliases and name not in VARIANT_TYPES:
            name, pointers = self.aliases[name].type, pointers + self.aliases[name].pointers
        return name, pointers

    def depth(self, name):
        return STANDARD_DEPTHS[name] if name in STANDARD_DEPTHS else self.depth(self.types[name].base) + 1

    def is_dispatchable(self, name):
        return name == "IDispatch" or (name in self.types and self.is_dispatchable(self.types[name].base))

    def array(self, element, rows):
        if not rows:
            return "{}"
        return self.arrays.setdefault((element, tuple(rows)), f"k{element}s{len(self.arrays)}")

    def parameter(self, parameter):
        name, pointers = self.resolve(parameter)
        if name in VARIANT_TYPES:
            vt, index = VARIANT_TYPES[name], "kNoType"
        elif self.types[name].kind == "enum":
            vt, index = "VT_I4", self.index[name]
        else:
            vt, index = "VT_DISPATCH" if self.is_dispatchable(name) else "VT_UNKNOWN", self.index[name]
        if vt in ("VT_DISPATCH", "VT_UNKNOWN"):
            pointers -= 1
        attributes = parameter.attributes
        default = attributes.get("defaultvalue", "0")
        if "defaultvalue" in attributes and (vt == "VT_BSTR" or '"' in default or "." in default):
            raise IdlError(f"the default of {parameter.name} is not a whole number")
        return f'{{u"{parameter.name}", {vt}, {index}, {pointers}, {flags(attributes, PARAMETER_FLAGS)}, {default}}}'

    def members(self, interface):
        ids, first_id = {}, 0x60000000 + (self.depth(interface.name) << 16)
        for position, method in enumerate(interface.members):
            if method.type != "HRESULT":
                raise IdlError(f"{interface.name}::{method.name} does not return HRESULT")
            attributes = method.attributes
            # The accessors of one property share the identifier of the first.
            member_id = ids.setdefault(method.name, attributes.get("id", hex(first_id + position)))
            kind, prefix = next((ACCESSORS[name] for name in attributes if name in ACCESSORS), ("INVOKE_FUNC", ""))
            parameters = self.array("Parameter", [self.parameter(parameter) for parameter in method.parameters])
            thunk = f"Thunk<&{interface.name}::{prefix}{method.name}>::Call"
            yield (
                f'{{u"{method.name}", {help_text(attributes)}, MEMBERID({member_id}), {kind}, '
                f"{flags(attributes, MEMBER_FLAGS)}, {parameters}, "
                f'{thunk if "dual" in interface.attributes else "nullptr"}}}'
            )

    def type(self, name):
        if name == "IUnknown":
            return "kUnknownType"
        if name == "IDispatch":
            return f"DispatchType({self.index['IUnknown']})"
        definition = self.types[name]
        attributes, members, more_flags = definition.attributes, definition.members, []
        if definition.kind == "enum":
            kind = "TKIND_ENUM"
            constants = [f'{{u"{m.name}", LONG(::{m.name}), {help_text(m.attributes)}}}' for m in members]
            contents = f".constants = {self.array('Constant', constants)}"
        elif definition.kind == "coclass":
            kind = "TKIND_COCLASS"
            more_flags = [] if "noncreatable" in attributes else ["TYPEFLAG_FCANCREATE"]
            default = next((member for member in members if "default" in member.attributes), members[0])
            rows = [f"{{{self.index[m.name]}, {'IMPLTYPEFLAG_FDEFAULT' if m is default else 0}}}" for m in members]
            contents = f".interfaces = {self.array('ClassInterface', rows)}"
        else:
            kind = "TKIND_DISPATCH" if "dual" in attributes else "TKIND_INTERFACE"
            more_flags = ["TYPEFLAG_FDISPATCHABLE"] if self.is_dispatchable(name) else []
            rows = list(self.members(definition))
            contents = f".base = {self.index[definition.base]}, .members = {self.array('Member', rows)}"
        return (
            f'{{.name = u"{name}", .help = {help_text(attributes)}, .guid = {guid(attributes)}, .kind = {kind}, '
            f".flags = {flags(attributes, TYPE_FLAGS, *more_flags)}, {contents}}}"
        )

    def source(self, header):
        types = self.array("Type", [self.type(name) for name in self.index])
        attributes = self.library.attributes
        major, _, minor = attributes.get("version", "0").partition(".")
        lines = [
            "// Generated by tools/dispatch_tables.py. Do not edit.",
            "#include <quorvel_platform/dispatch_tables.h>",
            f'#include "{header}"',
            "namespace quorvel::typeinfo {",
            "namespace {",
        ]
        for (element, rows), name in self.arrays.items():
            lines += [f"constexpr {element} {name}[] = {{", *(f"    {row}," for row in rows), "};"]
        lines += [
            f'constexpr Library kLibrary{{u"{self.library.name}", {help_text(attributes)}, {guid(attributes)}, '
            f"{attributes.get('lcid', 0)}, {major}, {minor or 0}, {types}, {len(self.own)}}};",
            "Announcement announcement(kLibrary);",
            "}",
            "}",
        ]
        return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--header", required=True, help="the header that widl makes from the same IDL")
    parser.add_argument("--output", required=True, type=Path)
    parser.add_argument("idl", type=Path, help="the preprocessed IDL of the library")
    parser.add_argument("imports", type=Path, nargs="*", help="the preprocessed IDL of each library that it imports")
    arguments = parser.parse_args()
    try:
        own, *imports = [IdlFile(path.read_text("utf-8")) for path in [arguments.idl, *arguments.imports]]
        arguments.output.write_text(Emitter(own, imports).source(arguments.header), "utf-8")
    except IdlError as error:
        sys.exit(f"{arguments.idl}: {error}")


if __name__ == "__main__":
    main()
