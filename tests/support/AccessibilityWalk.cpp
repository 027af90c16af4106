// Window tests of what a screen reader gets: runs the AT-SPI walker on this process and reads
// what it printed.
#include "tests/support/AccessibilityWalk.h"

#include <sys/wait.h>
#include <unistd.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Exit codes of the walker (see tests/support/atspi_walk.py).
constexpr int kNotFound = 2;
constexpr int kNoModules = 3;
constexpr int kTimeOut = 4;

/// What the walker's process reports when it ends; outlives the process object.
struct Ending {
    // Shared with the caller, so the waiting loop can still read it after the process object has
    // deleted itself. A late OnTerminate after a forced kill also still writes to live memory.
    // status stays -1 until the end is seen.
    bool ended = false;
    int status = -1;
};

/// Notes the end of the walker and deletes itself, as wxWidgets lets an asynchronous process do.
class WalkerProcess : public wxProcess {
public:
    explicit WalkerProcess(std::shared_ptr<Ending> ending) : m_ending(std::move(ending)) {}
    // Writes the status before delete this. m_ending's copy dies with the object, but the caller's
    // pointer keeps the Ending alive.
    void OnTerminate(int, int status) override {
        m_ending->ended = true;
        m_ending->status = status;
        delete this;
    }

private:
    std::shared_ptr<Ending> m_ending;
};

/// Dispatches whatever the window system and GLib have for this program (the walker's D-Bus
/// questions arrive there), waiting at most `ms` for something to come.
void DispatchFor(int ms) {
    // Uses the active loop when there is one; otherwise it uses a loop of its own that is active
    // only for this call.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    std::unique_ptr<wxGUIEventLoop> own;
    std::unique_ptr<wxEventLoopActivator> activator;
    if (!loop) {
        // A test body outside any loop: a loop of our own for the time being.
        own = std::make_unique<wxGUIEventLoop>();
        activator = std::make_unique<wxEventLoopActivator>(own.get());
        loop = own.get();
    }
    // DispatchTimeout waits up to ms for an event. A negative result means the loop is ending and
    // would return at once on every call, so sleeping keeps the caller's wait from spinning.
    if (loop->DispatchTimeout(ms) < 0) wxMilliSleep(ms);  // the loop is ending: do not spin
    // Then drains what is pending, capped at 200, so a steady stream of events cannot keep one
    // call from returning.
    for (int i = 0; i < 200 && loop->Pending(); ++i) loop->Dispatch();
}

// Reverses the walker's escapes: backslash-t gives a tab, backslash-n a newline, and any other
// escaped character gives itself, so two backslashes give one. A lone backslash at the end is
// kept.
std::string Unescape(const std::string& field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const char next = field[++i];
        text += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    }
    return text;
}

// getline drops a last empty field, so one is added back: "a,b," gives "a", "b" and "". A record
// whose details field is empty still has seven fields, and an empty line gives none.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!line.empty() && line.back() == separator) parts.emplace_back();
    return parts;
}

// Each record is a tab-separated line: depth, role, name, text, description, comma-separated
// states and space-separated key=value details. Shorter lines are skipped.
std::vector<VqAccessibleNode> Parse(std::istream& in) {
    std::vector<VqAccessibleNode> nodes;
    std::vector<int> lastAtDepth;  // index of the last node seen at each depth
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = Split(line, '\t');
        // "#truncated", depth, count: the count of children the walker left out goes to the last
        // node seen at that depth.
        if (fields.size() == 3 && fields[0] == "#truncated") {
            const size_t depth = std::strtoul(fields[1].c_str(), nullptr, 10);
            if (depth < lastAtDepth.size())
                nodes[lastAtDepth[depth]].truncatedChildren = std::atoi(fields[2].c_str());
            continue;
        }
        if (fields.size() < 7) continue;
        VqAccessibleNode node;
        node.depth = std::atoi(fields[0].c_str());
        // A node may be at most one level deeper than the deepest seen so far, so it always has a
        // parent to attach to; other depths are dropped.
        if (node.depth < 0 || static_cast<size_t>(node.depth) > lastAtDepth.size()) continue;
        // The parent is the last node seen one level up: depths 0, 1, 2, 1 give parents -1, 0, 1
        // and 0.
        node.parent = node.depth == 0 ? -1 : lastAtDepth[node.depth - 1];
        node.role = Unescape(fields[1]);
        node.name = Unescape(fields[2]);
        node.text = Unescape(fields[3]);
        node.description = Unescape(fields[4]);
        for (const std::string& state : Split(fields[5], ','))
            if (!state.empty()) node.states.push_back(state);
        for (const std::string& detail : Split(fields[6], ' ')) {
            const size_t equals = detail.find('=');
            if (equals != std::string::npos)
                node.details[detail.substr(0, equals)] = Unescape(detail.substr(equals + 1));
        }
        // Cutting the list to this depth forgets the deeper nodes of the previous subtree, so
        // later children and #truncated lines attach to this node's subtree.
        lastAtDepth.resize(node.depth + 1);
        lastAtDepth[node.depth] = static_cast<int>(nodes.size());
        nodes.push_back(std::move(node));
    }
    return nodes;
}

// Wraps a word in single quotes for the shell command built in VqAccessibilityAvailable.
std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

/// The Python that runs the walker: VQ_ATSPI_PYTHON from the environment, else the build's.
std::string Python() {
    // An empty VQ_ATSPI_PYTHON counts as unset.
    const char* python = std::getenv("VQ_ATSPI_PYTHON");
    return python && *python ? python : VQ_ATSPI_PYTHON;
}

}  // namespace

bool VqAccessibleNode::HasState(const std::string& state) const {
    for (const std::string& s : states)
        if (s == state) return true;
    return false;
}

// A missing key and an empty value both give an empty string.
std::string VqAccessibleNode::Detail(const std::string& key) const {
    const auto found = details.find(key);
    return found == details.end() ? std::string() : found->second;
}

bool VqAccessibilityAvailable(std::string* why) {
    // Asked once per program: the answer does not change while it runs.
    static const bool available = [] {
        // Runs the walker's --check once. A result of -1, where std::system could not run the
        // command, or anything but a normal exit with 0 counts as unavailable.
        const std::string command =
            Quote(Python()) + " " + Quote(VQ_ATSPI_WALKER) + " --check >/dev/null 2>&1";
        const int raw = std::system(command.c_str());
        return raw != -1 && WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
    }();
    if (available) return true;
    // why is written only on failure and only when the caller gives it.
    if (why)
        *why = "the AT-SPI walker cannot run (" + Python() +
               " lacks gi.repository.Atspi; scripts/setup installs gir1.2-atspi-2.0 and "
               "python3-gi)";
    return false;
}

std::vector<VqAccessibleNode> VqWalkAccessibility(wxWindow* shown, int timeoutMs,
                                                  VqAccessibilityRun* run) {
    // run may be null. Either way it starts from default values on each call, so an earlier error
    // does not carry over.
    VqAccessibilityRun own;
    if (!run) run = &own;
    *run = VqAccessibilityRun();

    // The walker writes its tree to this temporary file, which is removed on every way out.
    const wxString output = wxFileName::CreateTempFileName("vq-atspi");
    // The walker gets this process's id and its time limit in seconds; for example, 2500 ms is
    // passed as "2.5".
    std::vector<wxString> argv = {wxString::FromUTF8(Python()),
                                  VQ_ATSPI_WALKER,
                                  "--pid",
                                  wxString::Format("%ld", static_cast<long>(getpid())),
                                  "--timeout",
                                  wxString::Format("%g", timeoutMs / 1000.0),
                                  "--output",
                                  output};
    wxTopLevelWindow* top =
        shown ? wxDynamicCast(wxGetTopLevelParent(shown), wxTopLevelWindow) : nullptr;
    // The top-level window's title is passed with --window only when there is such a window and
    // its title is not empty.
    if (top && !top->GetTitle().empty()) {
        argv.push_back("--window");
        argv.push_back(top->GetTitle());
    }
    // The wide-character pointers stay valid because argv outlives the call; wxExecute reads the
    // array up to the null pointer.
    std::vector<const wchar_t*> args;
    for (const wxString& arg : argv) args.push_back(arg.wc_str());
    args.push_back(nullptr);

    auto ending = std::make_shared<Ending>();
    // Started asynchronously because the walker questions this very process over D-Bus, so this
    // thread must keep dispatching while it waits.
    const long pid = wxExecute(args.data(), wxEXEC_ASYNC, new WalkerProcess(ending));
    if (pid <= 0) {
        // wxExecute deletes the process object itself when it cannot start the program.
        run->error = "cannot start " + Python();
        wxRemoveFile(output);
        return {};
    }
    // The walker has its own time limit; a little more here before it is stopped by force.
    using Clock = std::chrono::steady_clock;
    // Waits 5000 ms beyond the walker's own limit; for example, a timeoutMs of 3000 waits up to 8
    // s.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs + 5000);
    while (!ending->ended && Clock::now() < deadline) DispatchFor(20);
    if (!ending->ended) {
        // Killed by force, then up to 2 s more of dispatching for OnTerminate to arrive. If it
        // comes even later, the shared Ending is still alive for it to write to.
        wxProcess::Kill(pid, wxSIGKILL);
        const auto grace = Clock::now() + std::chrono::seconds(2);
        while (!ending->ended && Clock::now() < grace) DispatchFor(20);
        run->error = "the AT-SPI walker did not end within " + std::to_string(timeoutMs) + " ms";
    } else {
        // The exit status is recorded, and the walker's known codes become a readable error.
        run->exitCode = ending->status;
        if (ending->status == kNotFound)
            run->error =
                "this program is not on the accessibility bus: run it through "
                "tests/support/a11y-session.sh (AT_SPI_BUS_ADDRESS must be set before the "
                "toolkit starts)";
        else if (ending->status == kNoModules)
            run->error = "the AT-SPI Python modules are missing";
        else if (ending->status == kTimeOut)
            run->error = "the AT-SPI walker ran out of time; the tree is incomplete";
        else if (ending->status != 0)
            run->error =
                "the AT-SPI walker failed with exit code " + std::to_string(ending->status);
    }
    const char* bus = std::getenv("AT_SPI_BUS_ADDRESS");
    // The bus hint is added to any error when AT_SPI_BUS_ADDRESS is missing or empty.
    if (!run->error.empty() && (!bus || !*bus))
        run->error +=
            " (AT_SPI_BUS_ADDRESS is not set: run the program through "
            "tests/support/a11y-session.sh, as vq_add_a11y_test does)";
    // The output is parsed even after an error, so a walker that ran out of time still gives the
    // part of the tree it wrote; a file that cannot be read gives an empty vector.
    std::ifstream in(output.fn_str());
    std::vector<VqAccessibleNode> nodes = Parse(in);
    in.close();
    wxRemoveFile(output);
    return nodes;
}

bool VqIsBelow(const std::vector<VqAccessibleNode>& nodes, const VqAccessibleNode& node,
               const VqAccessibleNode& ancestor) {
    // Compares addresses, so ancestor must be an element of nodes itself, not a copy. A node is
    // not below itself.
    for (int at = node.parent; at >= 0; at = nodes[at].parent)
        if (&nodes[at] == &ancestor) return true;
    return false;
}

std::vector<const VqAccessibleNode*> VqFindBelow(const std::vector<VqAccessibleNode>& nodes,
                                                 const VqAccessibleNode& ancestor,
                                                 const std::string& role) {
    std::vector<const VqAccessibleNode*> found;
    // An empty role matches every node. Each node's chain of parents is walked, so the cost grows
    // with the tree's size times its depth.
    for (const VqAccessibleNode& node : nodes)
        if ((role.empty() || node.role == role) && VqIsBelow(nodes, node, ancestor))
            found.push_back(&node);
    return found;
}

const VqAccessibleNode* VqFindTable(const std::vector<VqAccessibleNode>& nodes,
                                    const std::vector<std::string>& headers) {
    std::string joined;
    // Headers are joined with "|", so {"Name", "Size"} must equal a node's headers detail
    // "Name|Size". Only nodes with a rows detail count, and the first in walk order is returned.
    for (const std::string& header : headers) joined += (joined.empty() ? "" : "|") + header;
    for (const VqAccessibleNode& node : nodes)
        if (node.details.count("rows") && node.Detail("headers") == joined) return &node;
    return nullptr;
}

namespace {

/// The row and column of a cell; a part of a cell (the icon and text of a column showing both)
/// that GTK gives no position of its own has its cell's.
std::pair<std::string, std::string> CellPosition(const std::vector<VqAccessibleNode>& nodes,
                                                 const VqAccessibleNode& cell) {
    // A cell with its own row, or with no parent, uses its own position; otherwise a part inside a
    // table cell takes its parent's position.
    if (!cell.Detail("row").empty() || cell.parent < 0)
        return {cell.Detail("row"), cell.Detail("column")};
    const VqAccessibleNode& parent = nodes[size_t(cell.parent)];
    if (parent.role != "table cell") return {cell.Detail("row"), cell.Detail("column")};
    return {parent.Detail("row"), parent.Detail("column")};
}

}  // namespace

std::vector<const VqAccessibleNode*> VqTableCells(const std::vector<VqAccessibleNode>& nodes,
                                                  const VqAccessibleNode& table, int row,
                                                  int column) {
    std::vector<const VqAccessibleNode*> cells;
    // Positions are compared as detail strings, so row 3, column 0 must read exactly "3" and "0".
    const std::pair<std::string, std::string> wanted{std::to_string(row), std::to_string(column)};
    for (const VqAccessibleNode* cell : VqFindBelow(nodes, table, "table cell"))
        if (CellPosition(nodes, *cell) == wanted) cells.push_back(cell);
    return cells;
}

const VqAccessibleNode* VqTableCell(const std::vector<VqAccessibleNode>& nodes,
                                    const VqAccessibleNode& table, int row, int column) {
    const std::vector<const VqAccessibleNode*> cells = VqTableCells(nodes, table, row, column);
    // Null when no cell has that position; when several parts share it, the first in walk order is
    // returned.
    return cells.empty() ? nullptr : cells.front();
}

std::vector<std::vector<std::string>> VqTableTexts(const std::vector<VqAccessibleNode>& nodes,
                                                   const VqAccessibleNode& table) {
    std::vector<std::vector<std::string>> rows;
    // Without a columns detail, atoi gives 0, every cell is skipped and no rows come back.
    const int columns = std::atoi(table.Detail("columns").c_str());
    for (const VqAccessibleNode* cell : VqFindBelow(nodes, table, "table cell")) {
        const auto [rowText, columnText] = CellPosition(nodes, *cell);
        const int row = std::atoi(rowText.c_str());
        const int column = std::atoi(columnText.c_str());
        // Cells without a row, or with a column outside 0 to columns - 1, are skipped.
        if (rowText.empty() || row < 0 || column < 0 || column >= columns) continue;
        // Rows grow on demand; a row that no cell fills stays as empty strings.
        if (static_cast<int>(rows.size()) <= row)
            rows.resize(row + 1, std::vector<std::string>(columns));
        std::string& text = rows[row][column];
        // Several labelled parts of one cell are joined with "/", in walk order.
        if (!cell->Label().empty()) text += (text.empty() ? "" : "/") + cell->Label();
    }
    return rows;
}

std::string VqDescribeAccessibility(const std::vector<VqAccessibleNode>& nodes) {
    std::string text;
    for (const VqAccessibleNode& node : nodes) {
        // One line per node, indented two spaces per level. For example, a node at depth 1 with
        // role "push button" and name "OK" starts as two spaces, then [push button] "OK".
        text += std::string(2 * node.depth, ' ') + "[" + node.role + "] \"" + node.name + "\"";
        if (!node.text.empty()) text += " text=\"" + node.text + "\"";
        if (!node.description.empty()) text += " description=\"" + node.description + "\"";
        for (const std::string& state : node.states) text += " " + state;
        for (const auto& [key, value] : node.details) text += " " + key + "=" + value;
        if (node.truncatedChildren > 0)
            text += " (+" + std::to_string(node.truncatedChildren) + " children left out)";
        text += "\n";
    }
    return text;
}
