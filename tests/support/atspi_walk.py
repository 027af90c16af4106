#!/usr/bin/env python3
"""Prints the accessibility tree (AT-SPI) of a running application, one node per line.

The application is found by its process id (--pid) or its name (--name) among the applications
registered on the accessibility bus; the bus must be reachable (a session bus on which
org.a11y.Bus can be started, as under dbus-run-session).

Each line holds tab-separated fields:
    depth, role, name, text, description, states, details
where text is the content of the Text interface when it differs from the name, states the
comma-separated states that matter to a reader (checked, selected, ...), and details
space-separated key=value pairs (a space in a value written as \\_): table sizes and column
headers (|-separated) for tables, row and column of table cells, actions, a current value.
Tabs, newlines and backslashes inside a field are written as \\t, \\n and \\\\. A line
"#truncated", depth, count (tab-separated) after a node's children says that count children of
the last node of that depth were left out.

Exit codes: 0 tree printed, 2 application not found in time, 3 the AT-SPI Python modules are
missing, 4 the time limit ran out while walking (what was walked is printed).
"""

import argparse
import os
import signal
import sys
import time
import warnings

# Atspi.Action.get_action_name is marked deprecated, but its successor get_name gives GTK 3's
# actions no names.
warnings.filterwarnings("ignore", category=DeprecationWarning)

EXIT_NOT_FOUND = 2
EXIT_NO_MODULES = 3
EXIT_TIME_OUT = 4

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
except (ImportError, ValueError) as error:
    if __name__ == "__main__":
        print(f"atspi_walk: AT-SPI Python modules missing: {error}", file=sys.stderr)
        sys.exit(EXIT_NO_MODULES)
    raise

# The states worth a reader's attention; "disabled" stands for a missing "sensitive".
STATES = [
    ("checked", Atspi.StateType.CHECKED),
    ("indeterminate", Atspi.StateType.INDETERMINATE),
    ("selected", Atspi.StateType.SELECTED),
    ("focused", Atspi.StateType.FOCUSED),
    ("expanded", Atspi.StateType.EXPANDED),
    ("pressed", Atspi.StateType.PRESSED),
    ("editable", Atspi.StateType.EDITABLE),
    ("showing", Atspi.StateType.SHOWING),
]


class TimeOut(Exception):
    pass


def escape(text):
    if text is None:
        return ""
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "")


def safe(call, default=None):
    """The result of an AT-SPI call, or `default` when the object or its application fails."""
    try:
        return call()
    except TimeOut:
        raise
    except Exception:  # noqa: BLE001 - a vanished object or a D-Bus error ends only this field
        return default


def states_of(node):
    state_set = safe(node.get_state_set)
    if state_set is None:
        return []
    names = [name for name, state in STATES if state_set.contains(state)]
    if not state_set.contains(Atspi.StateType.SENSITIVE):
        names.append("disabled")
    return names


def table_position(cell, parent):
    """Row and column of a table cell, or None."""
    position = safe(lambda: Atspi.TableCell.get_position(cell))
    if position is not None:
        return tuple(position)[-2:]  # (ok, row, column)
    # GTK 3 reports the cell at row 0, column 0 as a failure; its table knows where it is.
    if parent is None or "Table" not in (safe(parent.get_interfaces, []) or []):
        return None
    index = safe(cell.get_index_in_parent, -1)
    row = safe(lambda: Atspi.Table.get_row_at_index(parent, index), -1)
    column = safe(lambda: Atspi.Table.get_column_at_index(parent, index), -1)
    return (row, column) if row >= 0 and column >= 0 else None


def details_of(node, interfaces, parent):
    details = []
    if "Table" in interfaces:
        rows = safe(lambda: Atspi.Table.get_n_rows(node), -1)
        columns = safe(lambda: Atspi.Table.get_n_columns(node), -1)
        details.append(("rows", str(rows)))
        details.append(("columns", str(columns)))
        headers = []
        for column in range(max(columns, 0)):
            header = safe(lambda: Atspi.Table.get_column_header(node, column))
            text = safe(header.get_name, "") if header is not None else ""
            if not text:
                text = safe(lambda: Atspi.Table.get_column_description(node, column), "")
            headers.append(text or "")
        if headers:
            details.append(("headers", "|".join(headers)))
    if "TableCell" in interfaces:
        position = table_position(node, parent)
        if position is not None:
            details.append(("row", str(position[0])))
            details.append(("column", str(position[1])))
    if "Action" in interfaces:
        count = safe(lambda: Atspi.Action.get_n_actions(node), 0)
        actions = [safe(lambda: Atspi.Action.get_action_name(node, i), "") for i in range(count)]
        if actions:
            details.append(("actions", "|".join(actions)))
    if "Value" in interfaces:
        value = safe(lambda: Atspi.Value.get_current_value(node))
        if value is not None:
            details.append(("value", f"{value:g}"))
    return details


def print_node(node, depth, out, parent=None):
    interfaces = safe(node.get_interfaces, []) or []
    role = safe(node.get_role_name, "") or ""
    name = safe(node.get_name, "") or ""
    text = ""
    if "Text" in interfaces:
        text = safe(lambda: Atspi.Text.get_text(node, 0, -1), "") or ""
        if text == name:
            text = ""
    description = safe(node.get_description, "") or ""
    fields = [
        str(depth),
        role,
        name,
        text,
        description,
        ",".join(states_of(node)),
    ]
    # Details are key=value words; a space inside a value is written as \_.
    details = " ".join(
        key + "=" + escape(value).replace(" ", "\\_") for key, value in details_of(node, interfaces, parent)
    )
    out.write("\t".join([escape(field) for field in fields] + [details]) + "\n")


def walk(node, depth, args, out, parent=None):
    print_node(node, depth, out, parent)
    if args.max_depth >= 0 and depth >= args.max_depth:
        return
    count = safe(node.get_child_count, 0) or 0
    shown = min(count, args.max_children) if args.max_children >= 0 else count
    for index in range(shown):
        child = safe(lambda: node.get_child_at_index(index))
        if child is not None:
            walk(child, depth + 1, args, out, node)
    if shown < count:
        out.write(f"#truncated\t{depth}\t{count - shown}\n")


def windows_named(app, name):
    count = safe(app.get_child_count, 0) or 0
    windows = [safe(lambda: app.get_child_at_index(index)) for index in range(count)]
    return [window for window in windows if window and safe(window.get_name, "") == name]


def walk_application(app, args, out):
    """Walks the application, or only its windows named --window once one shows up."""
    if not args.window:
        walk(app, 0, args, out)
        return
    # A window just shown may reach the bus a moment later.
    give_up = time.monotonic() + args.timeout / 2
    windows = windows_named(app, args.window)
    while not windows and time.monotonic() < give_up:
        time.sleep(0.1)
        windows = windows_named(app, args.window)
    if not windows:
        print(f"atspi_walk: no window named {args.window!r}; all windows follow", file=sys.stderr)
        walk(app, 0, args, out)
        return
    print_node(app, 0, out)
    for window in windows:
        walk(window, 1, args, out, app)


def find_application(args):
    desktop = Atspi.get_desktop(0)
    for index in range(safe(desktop.get_child_count, 0) or 0):
        app = safe(lambda: desktop.get_child_at_index(index))
        if app is None:
            continue
        if args.pid and safe(app.get_process_id, -1) == args.pid:
            return app
        if args.name and safe(app.get_name, "") == args.name:
            return app
    return None


def main():
    parser = argparse.ArgumentParser(description="Prints an application's accessibility tree.")
    parser.add_argument("--pid", type=int, default=0, help="process id of the application")
    parser.add_argument("--name", default="", help="accessible name of the application")
    parser.add_argument("--window", default="", help="walk only the windows of this name")
    parser.add_argument("--output", default="", help="file for the tree instead of stdout")
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds for everything")
    parser.add_argument("--max-depth", type=int, default=-1, help="deepest level (-1: all)")
    parser.add_argument("--max-children", type=int, default=500, help="children per node")
    parser.add_argument("--check", action="store_true", help="only check that AT-SPI loads")
    args = parser.parse_args()
    if args.check:
        return 0
    if not args.pid and not args.name:
        parser.error("--pid or --name is required")

    def expire(signum, frame):
        raise TimeOut()

    signal.signal(signal.SIGALRM, expire)
    signal.setitimer(signal.ITIMER_REAL, args.timeout)
    # One D-Bus call may take at most 5 s: an application that hangs cannot eat the whole limit.
    Atspi.set_timeout(5000, 15000)
    out = open(args.output, "w", encoding="utf-8") if args.output else sys.stdout
    app = None
    try:
        while app is None:
            app = find_application(args)
            if app is None:
                time.sleep(0.2)
        walk_application(app, args, out)
    except TimeOut:
        out.flush()
        if app is None:
            what = f"pid {args.pid}" if args.pid else f"name {args.name!r}"
            print(f"atspi_walk: no application with {what} on the accessibility bus "
                  f"(AT_SPI_BUS_ADDRESS={os.environ.get('AT_SPI_BUS_ADDRESS', '')}, "
                  f"DBUS_SESSION_BUS_ADDRESS={os.environ.get('DBUS_SESSION_BUS_ADDRESS', '')})",
                  file=sys.stderr)
            return EXIT_NOT_FOUND
        print(f"atspi_walk: time limit of {args.timeout:g} s reached while walking",
              file=sys.stderr)
        return EXIT_TIME_OUT
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        out.flush()
        if out is not sys.stdout:
            out.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
