#!/usr/bin/env python3
"""Writes the signal-descriptor file of the data tree from the bus side's own tables.

Every raw signal that the port cycle decodes (bus/raw_signals.def) becomes one Signal
record: its telegram is the port of its read (bus/port_reads.def), named after the
processor that sends most of the port's signals and ending in "-" and the port number;
its byte and bit offsets are those the decoder reads. Run from the source tree:
    python3 scripts/make_signal_descriptor.py > data/file/master/zel_descriptor.xml
"""
import collections
import re
import sys
from xml.sax.saxutils import escape

PROCESSORS = ["FLG1", "DDA1", "STB1", "HBB1", "FLG2", "DDA2", "STB2", "HBB2", "DIA1",
              "ASC1", "NSC1", "SLG1", "ASC2", "NSC2", "SLG2", "BUR1", "BUR2", "BUR3"]
# Ports whose signals name no processor: the coupled locomotive's data, sent by FLG1.
FALLBACK_SENDER = "FLG1"
TYPES = {"Flag": "BIT", "FreshFlag": "BIT", "Word": "WORD", "WordFloat": "GANZOHNE",
         "Scaled": "ANALOG", "Scaled13": "ANALOG"}


def reads():
    out = []
    for line in open("bus/port_reads.def"):
        m = re.match(r"DDU_PORT_READ\((\d+), (\d+),", line)
        if m:
            out.append(int(m.group(1)))
    return out


def signals():
    out = []
    for line in open("bus/raw_signals.def"):
        m = re.match(r"DDU_RAW\([^,]+, (\w+), (\w+), (\d+), (\d+), (\d+),", line)
        if m:
            name, kind, read, word, bit = m.groups()
            out.append((name, kind, int(read), int(word), int(bit)))
    return out


def main():
    ports = reads()
    rows = signals()
    senders = collections.defaultdict(collections.Counter)
    for name, _, read, _, _ in rows:
        unit = name.split("_")[0]
        if unit in PROCESSORS:
            senders[ports[read - 1]][unit] += 1
    w = sys.stdout.write
    w('<?xml version="1.0" encoding="UTF-8"?>\n<Signal_Descriptor>\n')
    for name, kind, read, word, bit in rows:
        port = ports[read - 1]
        sender = senders[port].most_common(1)[0][0] if senders[port] else FALLBACK_SENDER
        signal_type = TYPES[kind]
        fields = [
            ("telegram_name", f"{sender}_Tx-{port}"),
            ("src_signal_name", name),
            ("signal_type", signal_type),
            ("src_member_name", name.split("_", 1)[1] if "_" in name else name),
            ("signal_address", str(port)),
            ("byte_off", str(2 * word)),
            ("bit_off", str(bit if signal_type == "BIT" else 0)),
        ]
        w("  <Signal>\n")
        for element, text in fields:
            w(f"    <{element}>{escape(text)}</{element}>\n")
        w("  </Signal>\n")
    w("</Signal_Descriptor>\n")


main()
