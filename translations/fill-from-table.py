#!/usr/bin/env python3
"""Fills a Qt Linguist .ts file from a table of translations.

usage: fill-from-table.py TABLE.tsv FILE.ts [--keep]

TABLE.tsv holds one line per source text: the English text, a tab, the translation; a line
break inside either is written as \\n (and a backslash as \\\\). Every message of FILE.ts whose
source text is in the table gets that translation and is marked finished. Messages already
translated in FILE.ts keep their translation when --keep is given. The texts the table lacks
are listed on stderr; the exit status is 1 when any is missing.
"""
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == '\\' and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({'n': '\n', 't': '\t', '\\': '\\'}.get(nxt, '\\' + nxt))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def read_table(path):
    table = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            if '\t' not in line:
                print(f'{path}:{number}: no tab, line skipped', file=sys.stderr)
                continue
            source, translation = line.split('\t', 1)
            table[unescape(source)] = unescape(translation)
    return table


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    keep = '--keep' in sys.argv
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    table = read_table(args[0])
    tree = ET.parse(args[1])
    missing = []
    filled = 0
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source')
            translation = message.find('translation')
            if translation.get('type') in ('obsolete', 'vanished'):
                continue
            if keep and translation.text and translation.get('type') != 'unfinished':
                continue
            if source in table and table[source]:
                translation.text = table[source]
                translation.attrib.pop('type', None)
                filled += 1
            else:
                missing.append((name, source))
    with open(args[1], 'wb') as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding='utf-8', xml_declaration=False)
        f.write(b'\n')
    for name, source in missing:
        print(f'missing [{name}] {source!r}', file=sys.stderr)
    print(f'{filled} filled, {len(missing)} missing', file=sys.stderr)
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
