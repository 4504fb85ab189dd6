"""Audits the DXF file on standard input and lists its entities, one a line, for dxf_reader.cpp."""

import io
import sys

import ezdxf
import ezdxf.path

CHORD_ERROR = 0.0002
BACKWARD = 2


def describe(entity):
    """Gives size, degrees, mirrored, points and name."""
    kind, groups = entity.dxftype(), entity.dxf
    if kind == "INSERT":
        return groups.xscale, groups.rotation, False, [groups.insert], groups.name
    if kind == "TEXT":
        text = ezdxf.decode_dxf_unicode(entity.plain_text())
        return groups.height, groups.rotation, groups.text_generation_flag == BACKWARD, [groups.insert], text
    width = groups.default_start_width if kind == "POLYLINE" else 0
    return width, 0, False, list(ezdxf.path.make_path(entity).flattening(CHORD_ERROR)), ""


def drop_spare_sequence_ends(drawing):
    """ezdxf makes a SEQEND for a polyline before it links the file's own, and its audit then finds the spare one."""
    entities = list(drawing.entitydb.values())
    linked = {id(entity.seqend) for entity in entities if entity.dxftype() == "POLYLINE"}
    for entity in entities:
        if entity.dxftype() == "SEQEND" and entity.dxf.owner is None and id(entity) not in linked:
            drawing.entitydb.delete_entity(entity)


def main():
    drawing = ezdxf.read(io.StringIO(sys.stdin.buffer.read().decode("ascii"), newline=None))
    drop_spare_sequence_ends(drawing)
    audit = drawing.audit()
    if audit.has_errors or audit.has_fixes:
        sys.exit("\n".join(finding.message for finding in audit.errors + audit.fixes))
    for entity in drawing.modelspace():
        size, degrees, mirrored, points, name = describe(entity)
        coordinates = [number for point in points for number in (point.x, point.y)]
        print(entity.dxftype(), entity.dxf.layer, size, degrees, int(mirrored), len(points), *coordinates, name)


main()
