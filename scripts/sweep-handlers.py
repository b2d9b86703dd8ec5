#!/usr/bin/env python3
# A one-time move of the windows' click, key and timer handlers behind the toolkit's boundary
# (core/handlerguard.h): connect(sender, &S::signal, receiver, handler) becomes
# connectHandler(sender, &S::signal, receiver, handler), the same arguments, and the file gets
# the include. Only signals that a user's input or a timer emits are moved; a handler that is a
# Qt class's own slot (&QDialog::reject, &QWidget::close) stays a plain connect. Signals that
# code emits as well (*Changed, toggled, EnterCell, LeaveCell, the toolkit's CheckBox and
# OptionButton Click) are left for a look by hand: a failure there may have to reach the code
# that set the box. Key handlers and event filters are wrapped by hand with RunHandler.
#
# Usage: scripts/sweep-handlers.py [--write] FOLDER...   (without --write it only counts)
import pathlib
import re
import sys

USER_SIGNALS = {
    'clicked', 'triggered', 'activated', 'returnPressed', 'timeout', 'DblClick', 'KeyDown',
    'KeyPress', 'KeyUp', 'MouseUp', 'MouseDown', 'editingFinished', 'doubleClicked',
    'itemDoubleClicked', 'cellDoubleClicked', 'linkActivated', 'textEdited', 'buttonClicked',
    'tabBarClicked', 'pressed', 'released',
}
CALL = re.compile(r'(?<![\w:.>])(QObject::)?connect\(')
QT_SLOT = re.compile(r'^&Q[A-Z]\w*::\w+$')
INCLUDE = '#include "core/handlerguard.h"'


def arguments(text, start):
    """The top-level arguments of the call whose '(' ends at `start`, and the index after ')'."""
    depth, i, parts, begin = 1, start, [], start
    while depth and i < len(text):
        ch = text[i]
        if ch in '([{':
            depth += 1
        elif ch in ')]}':
            depth -= 1
        elif ch == ',' and depth == 1:
            parts.append(text[begin:i])
            begin = i + 1
        i += 1
    parts.append(text[begin:i - 1])
    return parts, i


def with_include(text):
    lines = text.split('\n')
    core = [i for i, line in enumerate(lines) if line.startswith('#include "core/')]
    later = [i for i in core if lines[i] > INCLUDE]
    if later:
        at = later[0]
    elif core:
        at = core[-1] + 1
    else:
        at = next(i for i, line in enumerate(lines) if line.startswith('#include')) + 1
    lines.insert(at, INCLUDE)
    return '\n'.join(lines)


def sweep(path, write):
    text = path.read_text()
    out, pos, moved = [], 0, 0
    for m in CALL.finditer(text):
        parts, _ = arguments(text, m.end())
        if len(parts) < 4:
            continue
        signal = re.sub(r'.*::', '', parts[1].strip())
        if signal not in USER_SIGNALS or QT_SLOT.match(parts[3].strip()):
            continue
        out.append(text[pos:m.start()])
        out.append('connectHandler(')
        pos = m.end()
        moved += 1
    if moved and write:
        out.append(text[pos:])
        new = ''.join(out)
        if INCLUDE not in new:
            new = with_include(new)
        path.write_text(new)
    return moved


def main():
    write = '--write' in sys.argv
    total = files = 0
    for folder in (a for a in sys.argv[1:] if not a.startswith('--')):
        for path in sorted(pathlib.Path(folder).rglob('*.cpp')):
            moved = sweep(path, write)
            if moved:
                print(f'{path}: {moved}')
                total += moved
                files += 1
    print(f'{total} connects in {files} files')


if __name__ == '__main__':
    main()
