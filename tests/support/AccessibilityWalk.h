// Window tests of what a screen reader gets: the accessibility tree (AT-SPI) of the test's own
// windows, read by tests/support/atspi_walk.py while the test keeps serving the reader's
// questions. Runs only inside tests/support/a11y-session.sh (vq_add_a11y_test in CMake), which
// gives the program and the walker an accessibility bus of their own.
#pragma once

#include <wx/window.h>

#include <map>
#include <string>
#include <vector>

/// One object of the accessibility tree, as the walker printed it.
struct VqAccessibleNode {
    int depth = 0;                    ///< 0 for the application, 1 for its windows, ...
    int parent = -1;                  ///< index of the parent in the walk, -1 for the root
    std::string role;                 ///< AT-SPI role name: "table cell", "check box", ...
    std::string name;                 ///< accessible name
    std::string text;                 ///< the Text interface's content when it differs from name
    std::string description;          ///< accessible description (tooltips often land here)
    std::vector<std::string> states;  ///< "checked", "selected", "focused", "disabled", ...
    std::map<std::string, std::string> details;  ///< rows, columns, headers, row, column, actions
    int truncatedChildren = 0;                   ///< children the walker left out

    /// The name, or the text when the name is empty: what a reader announces.
    const std::string& Label() const { return name.empty() ? text : name; }
    bool HasState(const std::string& state) const;
    /// A detail's value, empty when absent.
    std::string Detail(const std::string& key) const;
};

/// The outcome of a walk, for the messages of failed tests.
struct VqAccessibilityRun {
    int exitCode = -1;  ///< the walker's exit code; -1 when it did not end in time
    std::string error;  ///< what went wrong, empty when the tree was read
};

/// Whether the walker can run here (Python with the AT-SPI bindings); `why` gets the reason
/// when not. Tests skip when it cannot.
bool VqAccessibilityAvailable(std::string* why = nullptr);

/// Reads the accessibility tree of this process's top-level window that holds `shown` (all
/// windows when `shown` is null or its window has no title). The walker runs as a separate
/// process; meanwhile this call keeps dispatching the program's events, so it may be called from
/// a test body, a CallAfter handler or inside a modal dialog's loop. Gives up after `timeoutMs`.
std::vector<VqAccessibleNode> VqWalkAccessibility(wxWindow* shown, int timeoutMs = 30000,
                                                  VqAccessibilityRun* run = nullptr);

/// Whether `node` lies below `ancestor` (both from `nodes`).
bool VqIsBelow(const std::vector<VqAccessibleNode>& nodes, const VqAccessibleNode& node,
               const VqAccessibleNode& ancestor);
/// The nodes below `ancestor` of `role` (any when empty), in walk order.
std::vector<const VqAccessibleNode*> VqFindBelow(const std::vector<VqAccessibleNode>& nodes,
                                                 const VqAccessibleNode& ancestor,
                                                 const std::string& role);
/// The table whose column headers are `headers`, left to right; null when there is none.
const VqAccessibleNode* VqFindTable(const std::vector<VqAccessibleNode>& nodes,
                                    const std::vector<std::string>& headers);
/// The cells of `table` at `row` (0: the first data row) and `column`, by the cells' own
/// positions: one, or (a column showing an icon and a text) the cell and the parts inside it.
std::vector<const VqAccessibleNode*> VqTableCells(const std::vector<VqAccessibleNode>& nodes,
                                                  const VqAccessibleNode& table, int row,
                                                  int column);
/// The first of VqTableCells; null when there is none.
const VqAccessibleNode* VqTableCell(const std::vector<VqAccessibleNode>& nodes,
                                    const VqAccessibleNode& table, int row, int column);
/// The texts of a table's walked rows: the non-empty labels of each cell joined by "/" (empty for
/// a toggle: see its "checked" state).
std::vector<std::vector<std::string>> VqTableTexts(const std::vector<VqAccessibleNode>& nodes,
                                                   const VqAccessibleNode& table);
/// The tree as indented text, one node a line, for failure messages and findings.
std::string VqDescribeAccessibility(const std::vector<VqAccessibleNode>& nodes);
