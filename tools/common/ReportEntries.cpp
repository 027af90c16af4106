// A validation's messages as report entries.
#include "tools/common/ReportEntries.h"

#include <string>
#include <utility>

#include "core/ValidationMessageBuffer.h"

namespace vqtool {

// Walks the buffer from head to tail, making one entry per item in the buffer's order.
std::vector<ReportEntry> ReportEntriesOf(const CValidationMessageBuffer& buffer) {
    std::vector<ReportEntry> entries;
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        std::string text = item->m_text.str();
        // An item of lines replaces its single text with its lines joined by newlines, with none
        // after the last; no lines leave the text empty.
        if (item->m_kind == CValidationItem::kLines) {
            text.clear();
            for (int i = 0; i < item->m_lines.GetSize(); ++i) {
                if (i > 0) text += "\n";
                text += item->m_lines[i].str();
            }
        }
        // The first field marks header items; the verdict and the found text go into the entry.
        entries.push_back({item->m_kind == CValidationItem::kHeader, std::move(text),
                           item->m_verdict, item->m_found.str()});
    }
    return entries;
}

}  // namespace vqtool
