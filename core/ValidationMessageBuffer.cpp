// CValidationMessageBuffer: the ordered headers and verdict-bearing messages of one validation run.
#include "core/ValidationMessageBuffer.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "core/CheckSupport.h"
#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "platform/ResourceModule.h"

IMPLEMENT_DYNAMIC(CValidationItem, CObject)

namespace {

const CString& NoText() {
    static const CString empty;
    return empty;
}

const CStringArray& NoLines() {
    static const CStringArray empty;
    return empty;
}

// Room for a validation's entries is made at once, in one block the allocator keeps at hand.
constexpr std::size_t kFirstRoom = 1024 / sizeof(CValidationItem);

// Positions are entry numbers from 1; null after the last entry.
POSITION PositionOf(std::size_t index) {
    return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index) + 1);
}

std::size_t IndexOf(POSITION pos) {
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(pos)) - 1;
}

// A status word of the current module's string table; "" when it lacks the text.
const char* Word(UINT id) {
    const char* text = AfxLoadResourceString(AfxGetResourceHandle(), id);
    return text ? text : "";
}

}  // namespace

CValidationItem::CValidationItem() : m_text(NoText()), m_lines(NoLines()) {}

CValidationItem::CValidationItem(int kind, int verdict, const CString& text,
                                 const CStringArray& lines)
    : m_kind(kind), m_verdict(verdict), m_text(text), m_lines(lines) {}

CValidationMessageBuffer::CValidationMessageBuffer() = default;

CValidationMessageBuffer::~CValidationMessageBuffer() {
    ClearBuffer();
}

void CValidationMessageBuffer::_Append(int kind, int verdict, const CString& text) {
    if (m_items.capacity() == 0) m_items.reserve(kFirstRoom);
    m_items.emplace_back(kind, verdict, text, NoLines());
}

void CValidationMessageBuffer::_AppendLines(int verdict, const CStringArray& lines) {
    if (m_items.capacity() == 0) m_items.reserve(kFirstRoom);
    m_items.emplace_back(CValidationItem::kLines, verdict, NoText(), lines);
}

// The public calls copy their texts into texts of the entry's own.
void CValidationMessageBuffer::AddHeader(const CString& header) {
    auto text = std::make_shared<const CString>(header);
    m_own.push_back(text);
    _Append(CValidationItem::kHeader, 0, *text);
}

void CValidationMessageBuffer::AddValidationMessage(int verdict, const CString& message) {
    auto text = std::make_shared<const CString>(message);
    m_own.push_back(text);
    _Append(CValidationItem::kMessage, verdict, *text);
}

void CValidationMessageBuffer::AddValidationMessage(int verdict, CStringArray& lines) {
    auto copy = std::make_shared<CStringArray>();
    copy->Copy(lines);
    m_own.push_back(copy);
    _AppendLines(verdict, *copy);
}

void CValidationMessageBuffer::ClearBuffer() {
    m_items.clear();
    for (int i = 0; i < m_sharedCount; ++i) m_shared[i].reset();
    m_sharedCount = 0;
    m_own.clear();
}

int CValidationMessageBuffer::GetCount() const {
    return static_cast<int>(m_items.size());
}

POSITION CValidationMessageBuffer::GetHeadPosition() const {
    return m_items.empty() ? nullptr : PositionOf(0);
}

const CValidationItem* CValidationMessageBuffer::GetNext(POSITION& pos) const {
    const std::size_t index = IndexOf(pos);
    pos = index + 1 < m_items.size() ? PositionOf(index + 1) : nullptr;
    return &m_items[index];
}

HINSTANCE CValidationMessageBuffer::_SetResourceHandle(HINSTANCE module) {
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    return previous;
}

CString CValidationMessageBuffer::GetBufferAsText() {
    HINSTANCE previous = _SetResourceHandle(VqGetComponentResourceHandle());
    // Restore the caller's module on every way out.
    struct Restore {
        CValidationMessageBuffer* self;
        HINSTANCE module;
        ~Restore() { self->_SetResourceHandle(module); }
    } restore{this, previous};

    // What follows a message's text: the status word and its line end, or " and" and the line
    // end of a line that another follows.
    const std::string okTail = std::string(Word(IDS_STATUS_OK)) + "  \n";
    const std::string invalidTail = std::string(Word(IDS_STATUS_INVALID)) + "  \n";
    const std::string andTail = std::string(Word(IDS_AND)) + " \n";

    // The text is assembled once, into a string of its exact size: the sizes first, then the
    // parts copied into place.
    std::size_t size = 0;
    for (const CValidationItem& item : m_items) {
        const std::size_t status = (item.m_verdict == 1 ? okTail : invalidTail).size();
        switch (item.m_kind) {
            case CValidationItem::kHeader:
                size += item.m_text.GetLength() + 3;
                break;
            case CValidationItem::kMessage:
                size += (size > 0 ? 1 : 0) + item.m_text.GetLength() + status;
                break;
            case CValidationItem::kLines: {
                const int n = item.m_lines.GetSize();
                const CString* lines = item.m_lines.GetData();
                for (int i = 0; i < n; ++i)
                    size += 1 + lines[i].GetLength() + (i + 1 < n ? andTail.size() : status);
                break;
            }
            default:
                break;
        }
    }
    std::string text(size, '\0');
    char* out = &text[0];
    auto put = [&out](const std::string& part) {
        std::memcpy(out, part.data(), part.size());
        out += part.size();
    };
    for (const CValidationItem& item : m_items) {
        const std::string& status = item.m_verdict == 1 ? okTail : invalidTail;
        switch (item.m_kind) {
            case CValidationItem::kHeader:
                put(item.m_text.str());
                std::memcpy(out, ": \n", 3);
                out += 3;
                break;
            case CValidationItem::kMessage:
                // A message that is the very first text gets no tab.
                if (out != text.data()) *out++ = '\t';
                put(item.m_text.str());
                put(status);
                break;
            case CValidationItem::kLines: {
                const int n = item.m_lines.GetSize();
                const CString* lines = item.m_lines.GetData();
                for (int i = 0; i < n; ++i) {
                    *out++ = '\t';
                    put(lines[i].str());
                    put(i + 1 < n ? andTail : status);
                }
                break;
            }
            default:
                break;
        }
    }
    return CString(std::move(text));
}
